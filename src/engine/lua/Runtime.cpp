#include "engine/lua/Runtime.h"

#include <cstdlib>
#include <exception>

#include "engine/lua/Reference.h"

namespace lua {
namespace {

/// Free stack slots for a piece of work to start with.
constexpr int kStackRoom = 40;

// The address checks watch a block of the C library's from its end until long after, where a pool would hand it out
// again unseen: under them every state is on the C library's allocator.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kAddressChecks = true;
#else
constexpr bool kAddressChecks = false;
#endif

int KeepTable(lua_State* L, const char* weakMode = nullptr) {
  lua_newtable(L);
  if (weakMode) {
    lua_newtable(L);
    lua_pushstring(L, weakMode);
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
  }
  return luaL_ref(L, LUA_REGISTRYINDEX);
}

}  // namespace

struct Runtime::Job {
  StackWork work;
  std::exception_ptr error;
};

Runtime::Runtime(Memory memory)
    : main_(lua_newstate(memory == Memory::Pooled && !kAddressChecks ? Allocate : AllocateFromCLibrary, this)) {
  if (main_ == nullptr) throw std::bad_alloc();
  luaL_openlibs(main_);
  kept_ = {.objects = KeepTable(main_, "v"), .metatables = KeepTable(main_), .classes = KeepTable(main_)};
  lua_pushcfunction(main_, Trampoline);
  kept_.trampoline = luaL_ref(main_, LUA_REGISTRYINDEX);
  // Taken now, before a script can replace it.
  lua_getglobal(main_, "debug");
  lua_getfield(main_, -1, "traceback");
  lua_pushcclosure(main_, NoteTraceback, 1);
  kept_.errorHandler = luaL_ref(main_, LUA_REGISTRYINDEX);
  lua_settop(main_, 0);
}

void* Runtime::Allocate(void* runtime, void* block, std::size_t oldSize, std::size_t size) {
  return static_cast<Runtime*>(runtime)->memory_.Resize(block, oldSize, size);
}

void* Runtime::AllocateFromCLibrary(void*, void* block, std::size_t, std::size_t size) {
  if (size != 0) return std::realloc(block, size);
  std::free(block);
  return nullptr;
}

Runtime& Runtime::Of(lua_State* L) {
  void* runtime = nullptr;
  lua_getallocf(L, &runtime);
  return *static_cast<Runtime*>(runtime);
}

void Runtime::Protect(StackWork work) {
  if (!open_) return;
  if (!lua_checkstack(main_, 3)) throw ScriptError("stack overflow", {});
  const std::shared_ptr<Runtime> self = shared_from_this();
  const int top = lua_gettop(main_);
  Job job{work};
  lua_rawgeti(main_, LUA_REGISTRYINDEX, kept_.errorHandler);
  lua_rawgeti(main_, LUA_REGISTRYINDEX, kept_.trampoline);
  // A debug hook may come between this and the trampoline, with a job of its own.
  Job* const waiting = std::exchange(next_, &job);
  ++calls_;
  if (lua_pcall(main_, 0, 0, top + 1) != 0) {
    const char* message = lua_type(main_, -1) == LUA_TSTRING ? lua_tostring(main_, -1) : "a script failed";
    job.error = std::make_exception_ptr(ScriptError(message, std::exchange(traceback_, {})));
  }
  --calls_;
  next_ = waiting;
  lua_settop(main_, top);
  if (!open_) Close();
  if (job.error) std::rethrow_exception(job.error);
}

int Runtime::Trampoline(lua_State* L) {
  // Not an argument: scripts can reach this function through the debug library.
  Job* const job = std::exchange(Of(L).next_, nullptr);
  if (job == nullptr) return 0;
  lua_settop(L, 0);
  luaL_checkstack(L, kStackRoom, nullptr);
  try {
    job->work(L);
  } catch (const std::exception&) {
    job->error = std::current_exception();
  }
  return 0;
}

int Runtime::NoteTraceback(lua_State* L) {
  lua_settop(L, 1);
  if (luaL_callmeta(L, 1, "__tostring")) lua_replace(L, 1);
  if (lua_tostring(L, 1) == nullptr) {
    lua_pushfstring(L, "a script raised a %s as its error", luaL_typename(L, 1));
    lua_replace(L, 1);
  }
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_pushliteral(L, "");
  lua_pushinteger(L, 2);
  lua_call(L, 2, 1);
  Of(L).traceback_ = ToString(L, -1).substr(1);
  lua_settop(L, 1);
  return 1;
}

void Runtime::Release(int place) {
  if (open_ && lua_checkstack(main_, 2)) luaL_unref(main_, LUA_REGISTRYINDEX, place);
}

void Runtime::Close() {
  open_ = false;
  if (calls_ == 0 && main_ != nullptr) lua_close(std::exchange(main_, nullptr));
}

}  // namespace lua
