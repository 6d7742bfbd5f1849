#pragma once

#include <string_view>

#include "engine/lua/Convert.h"

namespace game {

/// Three small services for scripts.
class LuaHelper {
 public:
  /// The registered class of that name, or null.
  static const meta::Type* GetType(std::string_view classname) { return meta::FindType(classname); }
  static void OnCallLuaFunc(std::string_view data, const lua::Function& func) { func.Call(data); }
  static void OnJsonCallFunc(std::string_view data, const lua::Function& func) { func.Call(data); }

  static void Describe(meta::Class<LuaHelper>& c);
};

}  // namespace game
