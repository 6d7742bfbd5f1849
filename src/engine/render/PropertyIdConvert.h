#pragma once

#include "engine/lua/Convert.h"
#include "engine/render/PropertyId.h"

/// Lets a published function take a `PropertyId`, which scripts give as a name or as its number.
template <>
struct lua::Convert<engine::PropertyId> : lua::detail::OfKind<lua::Kind::String, lua::Kind::Number> {
  static engine::PropertyId Get(lua_State* L, int index) {
    if (KindAt(L, index) == Kind::Number) return engine::PropertyId(Convert<int>::Get(L, index));
    return Convert<std::string_view>::Get(L, index);
  }
  static std::string Name() { return "string|integer"; }
};
