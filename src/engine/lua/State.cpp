/*
 * Sets up a Lua state and gives native code its way in: modules, search paths, chunks, the
 * start-up script and lookups by name. Work on the stack goes through `Protect`, and results are
 * moved into a `Value`, `Table` or `Function` before it ends, because the stack is restored
 * afterwards. `require` reaches the chunk loader through `FindChunk`, which the constructor
 * installs, while `DoFile` asks the loader directly and hands the source to `Run`.
 */
#include "engine/lua/State.h"

#include "engine/base/Utf8.h"
#include "engine/lua/Binding.h"
#include "engine/lua/Services.h"

namespace lua {
namespace {

/// Pushes the function of a chunk. Precompiled chunks are refused: Lua does not verify them, and trusts what they say.
void Compile(lua_State* L, std::string_view source, std::string_view name) {
  // The mark goes first, as it would hide the signature byte from the next check.
  source = engine::WithoutByteOrderMark(source);
  if (source.starts_with(LUA_SIGNATURE[0])) throw engine::Error("{} is not source text", name);
  // The `@` makes Lua treat the name as a file name, so that messages begin like
  // `startup.lua:12:`.
  if (luaL_loadbuffer(L, source.data(), source.size(), fmt::format("@{}", name).c_str()) == 0) return;
  throw ScriptError(std::string(ToString(L, -1)), {});
}

std::string FileName(std::string name) { return name.ends_with(".lua") ? name : name + ".lua"; }

/// The entry of `package.loaders` that asks the chunk loader.
int FindChunk(lua_State* L) {
  const auto find = [L] {
    std::string name(ToString(L, 1));
    // The ending goes before the dots become slashes, so `ui.menu` and `ui.menu.lua` both ask for
    // `ui/menu`.
    if (name.ends_with(".lua")) name.resize(name.size() - 4);
    std::replace(name.begin(), name.end(), '.', '/');
    const auto source = Runtime::Of(L).LoadChunk(name);
    // `require` runs a function it is given, and adds a string to the error it raises if no loader
    // finds the module.
    source ? Compile(L, *source, FileName(name)) : PushString(L, "\n\tno chunk '" + FileName(name) + "'");
    return 1;
  };
  return Raising(L, find, [](const std::exception& error) { return error.what(); });
}

/// Pushes a table or text of the `package` library.
void PushPackageField(lua_State* L, const char* name) {
  lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
  lua_getfield(L, -1, "package");
  lua_getfield(L, -1, name);
}

}  // namespace

State::State(Memory memory) : runtime_(std::make_shared<Runtime>(memory)) {
  Protect([](lua_State* L) {
    // Second in line, after the preloaded modules.
    lua_getglobal(L, "table");
    lua_getfield(L, -1, "insert");
    PushPackageField(L, "loaders");
    // Puts the list of loaders third; the next line drops what lies above. That leaves
    // `table.insert` and its first argument in place for the call `insert(loaders, 2, FindChunk)`.
    lua_replace(L, 3);
    lua_settop(L, 3);
    lua_pushinteger(L, 2);
    lua_pushcfunction(L, FindChunk);
    lua_call(L, 3, 0);
  });
}

State::~State() { runtime_->Close(); }

void State::Protect(StackWork work) { runtime_->Protect(work); }

void State::OpenModule(std::string_view name, Opener opener) {
  Protect([&](lua_State* L) {
    lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
    PushString(L, name);
    lua_pushcfunction(L, opener);
    PushString(L, name);
    lua_call(L, 1, 1);
    // An opener that gives nil may have recorded its module itself, so the entry is left alone.
    if (!lua_isnil(L, -1)) lua_settable(L, -3);
  });
}

void State::PreloadModule(std::string_view name, Opener opener) {
  Protect([&](lua_State* L) {
    PushPackageField(L, "preload");
    PushString(L, name);
    lua_pushcfunction(L, opener);
    lua_settable(L, -3);
  });
}

void State::AddSearchPath(std::string_view folder) {
  // The new folder goes in front of the old path, so the one added last is searched first.
  const Table package = FindTable("package");
  package.Set("path", fmt::format("{}/?.lua;{}", folder, package.Get<std::string>("path")));
}

void State::SetChunkLoader(ChunkLoader loader) { runtime_->chunkLoader = std::move(loader); }

void State::PublishClasses() {
  Protect([](lua_State* L) { PublishAll(L); });
}

void State::Start(engine::Component& host) {
  Function script;
  Protect([&](lua_State* L) {
    Compile(L, Services::kStartupScript, "startup.lua");
    script = Function(L, -1);
  });
  // The three beats are assigned only after the script has returned, so a start that throws here
  // leaves them as they were.
  const auto beats = script.Call<Table>(engine::Make<Services>(host, script));
  update_ = beats.FindFunction("update");
  lateUpdate_ = beats.FindFunction("lateUpdate");
  fixedUpdate_ = beats.FindFunction("fixedUpdate");
}

Value State::Run(std::string_view source, std::string_view chunkName) {
  Value result;
  Protect([&](lua_State* L) {
    Compile(L, source, chunkName);
    // Asks for exactly one result: Lua drops extras and fills in nil where the chunk returns
    // nothing.
    lua_call(L, 0, 1);
    result = Value::At(L, -1);
  });
  return result;
}

void State::DoFile(std::string_view name) {
  const std::string file = FileName(std::string(name));
  const auto source = runtime_->LoadChunk(std::string(name));
  if (!source) throw engine::Error("cannot open {}: there is no such chunk", file);
  Run(*source, file);
}

Value State::Find(std::string_view name) {
  Value found;
  Protect([&](lua_State* L) {
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    for (std::size_t begin = 0, end = 0; end != std::string_view::npos; begin = end + 1) {
      if (!lua_istable(L, -1)) return;
      // For "GameApp.Update", `end` is 7 and then `npos`, which makes `substr` take all that
      // remains.
      end = name.find('.', begin);
      PushString(L, name.substr(begin, end - begin));
      // Raw among the globals, where scripts like to make an unknown name an error.
      lua_rawequal(L, -2, LUA_GLOBALSINDEX) ? lua_rawget(L, -2) : lua_gettable(L, -2);
      lua_replace(L, -2);
    }
    found = Value::At(L, -1);
  });
  return found;
}

Table State::globals() {
  Table table;
  Protect([&](lua_State* L) { table = Table(L, LUA_GLOBALSINDEX); });
  return table;
}

// The chunk returns a table, so the optional is not empty when it is dereferenced.
Table State::NewTable() { return *Run("return {}").As<Table>(); }

void State::CollectGarbage() {
  Protect([](lua_State* L) { lua_gc(L, LUA_GCCOLLECT, 0); });
}

}  // namespace lua
