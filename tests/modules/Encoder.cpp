// Stands in for the message encoders' shared libraries. Like them it links no Lua, and uses the host's.
#include <lua.hpp>

namespace {

/// Gives `{ order = N }`, where N counts the modules of this library that the state has opened.
int Open(lua_State* L) {
  lua_getglobal(L, "encodersOpened");
  const lua_Integer order = lua_tointeger(L, -1) + 1;
  lua_pushinteger(L, order);
  lua_setglobal(L, "encodersOpened");
  lua_newtable(L);
  lua_pushinteger(L, order);
  lua_setfield(L, -2, "order");
  return 1;
}

}  // namespace

extern "C" int luaopen_pb(lua_State* L) { return Open(L); }
extern "C" int luaopen_sproto_core(lua_State* L) { return Open(L); }
extern "C" int luaopen_protobuf_c(lua_State* L) { return Open(L); }
