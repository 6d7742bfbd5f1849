#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace game {

/// What panels and scene managers share: each is driven by the global Lua table named after its object.
class LuaObjectTable {
 public:
  /// The object's name without any "(Clone)".
  static std::string NameFor(const engine::SceneObject& object);

  /// Finds the table and gives it the component as "m_behaviour" and its object as "m_go". Empty when there is none.
  static lua::Table Bind(std::string_view name, engine::Component& component);

  /// Writes the line with which such a component leaves.
  static void LogDestruction(const engine::Component& component);
};

}  // namespace game
