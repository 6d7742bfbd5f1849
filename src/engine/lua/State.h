#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/meta/Class.h"

namespace engine {
class Component;
}

namespace lua {

class Runtime;

/// Where a state's memory comes from.
enum class Memory {
  /// Small blocks kept by size (see `BlockPool`). Under the address checks the C library's allocator serves instead,
  /// so that they see every block.
  Pooled,
  /// The C library's allocator alone, as Lua's own states have it.
  CLibrary,
};

/// One Lua state with the standard libraries. Whatever runs script code throws `ScriptError` when that fails.
///
/// A script may destroy its own `State`: references into it are empty at once, and the memory goes when the last
/// running call has returned.
class State {
 public:
  using Opener = int (*)(lua_State*);
  /// Gives the source of a chunk named as in `DoFile` or `require`, with "/" between folders; or nothing.
  using ChunkLoader = std::function<std::optional<std::string>(const std::string& name)>;

  explicit State(Memory memory = Memory::Pooled);
  ~State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  /// Runs a native module's opener now and records its result as the loaded module `name`.
  void OpenModule(std::string_view name, Opener opener);
  /// Leaves a native module for `require` to open.
  void PreloadModule(std::string_view name, Opener opener);
  /// Lets `require` also look for files under `folder`.
  void AddSearchPath(std::string_view folder);
  /// Serves `DoFile`, and `require` ahead of the search path.
  void SetChunkLoader(ChunkLoader loader);

  /// Makes the tables of all published classes and enumerations.
  void PublishClasses();
  /// Runs the start-up script, which defines the beat tables and the coroutine waits. The waits end with `host`.
  void Start(engine::Component& host);

  /// Runs source text and gives its first result.
  Value Run(std::string_view source, std::string_view chunkName = "script");
  /// Runs a chunk of the loader; throws when there is none of that name.
  void DoFile(std::string_view name);

  /// The value under a dotted name such as "GameApp.Update"; nil when any step is missing.
  Value Find(std::string_view name);
  Function FindFunction(std::string_view name) { return Find(name).As<Function>().value_or(Function()); }
  Table FindTable(std::string_view name) { return Find(name).As<Table>().value_or(Table()); }
  Table globals();
  Table NewTable();

  /// Each runs the functions of its beat table; nothing before `Start`. One that fails is logged and the rest run.
  void Update(float deltaTime, float unscaledDeltaTime) const { update_.Call(deltaTime, unscaledDeltaTime); }
  void LateUpdate() const { lateUpdate_.Call(); }
  void FixedUpdate(float fixedDeltaTime) const { fixedUpdate_.Call(fixedDeltaTime); }

  void CollectGarbage();

  /// Runs `work` where it may use Lua's C interface, and restores the stack afterwards.
  void Protect(StackWork work);

 private:
  std::shared_ptr<Runtime> runtime_;
  Function update_;
  Function lateUpdate_;
  Function fixedUpdate_;
};

}  // namespace lua
