#include "framework/lua/NativeModules.h"

#include <optional>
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

/// The first file that a pattern of Lua's C module path gives for `name`.
std::optional<std::string> FindOnPath(const std::string& patterns, std::string_view name) {
  for (const std::string_view pattern : Split(patterns, ';')) {
    std::string path = ReplaceAll(pattern, "?", name);
    if (FileTools::IsFileExist(path)) return path;
  }
  return std::nullopt;
}

/// Null when the library lacks the opener. The library is never closed, as functions of a closing state may still
/// point into it.
lua::State::Opener LoadOpener(const std::string& path, std::string_view module, const std::string& symbol) {
  void* library = dlopen(path.c_str(), RTLD_NOW);
  if (library == nullptr) throw engine::Error("The Lua module '{}' does not load: {}", module, dlerror());
  return reinterpret_cast<lua::State::Opener>(dlsym(library, symbol.c_str()));
}

/// Looks where Lua's C searchers do: the module's own file, where the opener must be, and then for "a.b" the file
/// of the root "a", which may hold it beside others.
void OpenIfInstalled(lua::State& state, std::string_view module) {
  const std::string symbol = "luaopen_" + ReplaceAll(module, ".", "_");
  const auto patterns = state.FindTable("package").Get<std::string>("cpath");
  if (const auto own = FindOnPath(patterns, ReplaceAll(module, ".", "/"))) {
    const lua::State::Opener opener = LoadOpener(*own, module, symbol);
    if (opener == nullptr) throw engine::Error("The Lua module '{}' does not load: {} has no {}", module, *own, symbol);
    return state.OpenModule(module, opener);
  }
  const std::size_t dot = module.find('.');
  if (dot == std::string_view::npos) return;
  if (const auto root = FindOnPath(patterns, module.substr(0, dot))) {
    if (const lua::State::Opener opener = LoadOpener(*root, module, symbol)) state.OpenModule(module, opener);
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
