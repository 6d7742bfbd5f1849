#pragma once

#include <memory>
#include <string>

#include <lua.hpp>

#include "engine/lua/BlockPool.h"
#include "engine/lua/State.h"

namespace lua {

/// Owns a `lua_State` on behalf of a `State` and the references into it. Internal to this folder.
class Runtime : public std::enable_shared_from_this<Runtime> {
 public:
  /// The tables and functions that the binding keeps, by their fixed places in Lua's registry.
  struct Kept {
    /// Slot of the object table -> the object's userdata, weakly.
    int objects;
    /// `meta::Type` -> the metatable of its instances.
    int metatables;
    /// `meta::Type` -> its class table, and back; `meta::Method` -> its function.
    int classes;
    int trampoline;
    int errorHandler;
  };

  State::ChunkLoader chunkLoader;

  explicit Runtime(Memory memory);
  ~Runtime() { Close(); }

  static Runtime& Of(lua_State* L);

  bool isOpen() const { return open_; }
  const Kept& kept() const { return kept_; }

  /// Runs `work` in protected mode, unless closed. A Lua error comes out as `ScriptError`.
  void Protect(StackWork work);
  /// Asks the chunk loader; a closed state finds nothing, since its loader's owner may be gone.
  std::optional<std::string> LoadChunk(const std::string& name) const {
    return open_ && chunkLoader ? chunkLoader(name) : std::nullopt;
  }
  /// Frees a place in the registry.
  void Release(int place);
  /// Stops serving at once, and frees the state as soon as no call is running in it.
  void Close();

 private:
  struct Job;

  static void* Allocate(void* runtime, void* block, std::size_t oldSize, std::size_t size);
  static void* AllocateFromCLibrary(void* runtime, void* block, std::size_t oldSize, std::size_t size);
  static int Trampoline(lua_State* L);
  static int NoteTraceback(lua_State* L);

  BlockPool memory_;  ///< Made before the state and freed after it.
  lua_State* main_;
  Kept kept_{};
  std::string traceback_;
  /// What the trampoline is about to run.
  Job* next_ = nullptr;
  int calls_ = 0;
  bool open_ = true;
};

/// Runs the native side of a function that Lua calls. Lua's `pcall` would swallow a native exception and lose its
/// text, so it is raised as a Lua error here, at the caller's line and worded by `describe`.
template <class Work, class Describe>
int Raising(lua_State* L, const Work& work, const Describe& describe) {
  std::string message;
  try {
    return work();
  } catch (const std::exception& error) {
    message = describe(error);
  }
  luaL_where(L, 1);
  lua_pushlstring(L, message.data(), message.size());
  lua_concat(L, 2);
  return lua_error(L);
}

}  // namespace lua
