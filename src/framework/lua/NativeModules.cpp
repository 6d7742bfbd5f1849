#include "framework/lua/NativeModules.h"

#include <string>

#include <dlfcn.h>

#include "core/files/FileTools.h"
#include "core/text/Text.h"
#include "engine/base/Log.h"
#include "engine/lua/State.h"

// The modules' own headers lack C linkage, and one of these is in none of them.
extern "C" {
int luaopen_bit(lua_State*);
int luaopen_cjson(lua_State*);
int luaopen_cjson_safe(lua_State*);
int luaopen_lpeg(lua_State*);
int luaopen_mime_core(lua_State*);
int luaopen_socket_core(lua_State*);
}

namespace game {
namespace {

/// The library is never closed, as functions of a closing state may still point into it.
lua::State::Opener LoadOpener(const std::string& path, std::string_view module) {
  const std::string symbol = "luaopen_" + ReplaceAll(module, ".", "_");
  void* library = dlopen(path.c_str(), RTLD_NOW);
  void* opener = library ? dlsym(library, symbol.c_str()) : nullptr;
  if (opener == nullptr) throw engine::Error("The Lua module '{}' does not load: {}", module, dlerror());
  return reinterpret_cast<lua::State::Opener>(opener);
}

void OpenIfInstalled(lua::State& state, std::string_view module) {
  const auto patterns = state.FindTable("package").Get<std::string>("cpath");
  for (const std::string_view pattern : Split(patterns, ';')) {
    const std::string path = ReplaceAll(pattern, "?", ReplaceAll(module, ".", "/"));
    if (FileTools::IsFileExist(path)) return state.OpenModule(module, LoadOpener(path, module));
  }
}

}  // namespace

void OpenNativeModules(lua::State& state) {
  for (const char* module : {"pb", "sproto.core", "protobuf.c"})
    engine::Guarded([&] { OpenIfInstalled(state, module); });
  state.OpenModule("lpeg", luaopen_lpeg);
  state.OpenModule("bit", luaopen_bit);
  state.OpenModule("socket.core", luaopen_socket_core);
  state.OpenModule("cjson", luaopen_cjson);
  state.OpenModule("cjson.safe", luaopen_cjson_safe);
  state.PreloadModule("socket.core", luaopen_socket_core);
  state.PreloadModule("mime.core", luaopen_mime_core);
}

}  // namespace game
