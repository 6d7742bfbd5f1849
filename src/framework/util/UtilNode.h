/*
 * Lets Lua calls pass a scene object, a component or nil wherever a bound function takes a
 * Util::Node.
 */
#pragma once

#include "framework/util/Util.h"

/// Scripts pass a scene object, a component or nil.
template <>
struct lua::Convert<game::Util::Node> {
  static bool Is(lua_State* L, int index) {
    return Convert<engine::SceneObject*>::Is(L, index) || Convert<engine::Component>::Is(L, index);
  }
  static game::Util::Node Get(lua_State* L, int index) {
    // Components are tested first, because whatever fails this test is read as a scene object.
    if (Convert<engine::Component>::Is(L, index)) return &Convert<engine::Component>::Get(L, index);
    return Convert<engine::SceneObject*>::Get(L, index);
  }
  static std::string Name() { return "Engine.SceneObject|Engine.Component?"; }
};
