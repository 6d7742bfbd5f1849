#pragma once

#include "engine/lua/Runtime.h"

/// Turns class descriptions into Lua tables. Internal to this folder.
namespace lua {

/// Pushes the metatable of a class's instances, made on first use.
void PushMetatable(lua_State* L, const meta::Type& type);

/// Puts every published class and enumeration into the table of its namespace.
void PublishAll(lua_State* L);

/// The `__gc` and `__tostring` of instances.
int CollectInstance(lua_State* L);
int InstanceToString(lua_State* L);

}  // namespace lua
