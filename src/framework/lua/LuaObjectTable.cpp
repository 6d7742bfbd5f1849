/*
 * Joins a component to a global Lua table by a name that can be taken from its scene object.
 */
#include "framework/lua/LuaObjectTable.h"

#include "core/log/DebugLog.h"
#include "core/text/Text.h"
#include "framework/lua/LuaManager.h"

namespace game {

std::string LuaObjectTable::NameFor(const engine::SceneObject& object) {
  // An object named "Shop(Clone)" gives "Shop".
  return ReplaceAll(object.name, "(Clone)", "");
}

lua::Table LuaObjectTable::Bind(std::string_view name, engine::Component& component) {
  // Tested before `Ins` is used, so without a manager nothing is bound.
  if (!LuaManager::HasInstance()) return {};
  lua::Table table = LuaManager::Ins()->GetTable(name);
  table.Set("m_behaviour", component);
  table.Set("m_go", component.gameObject());
  return table;
}

void LuaObjectTable::LogDestruction(const engine::Component& component) {
  DebugLog::Log("~" + component.name() + " was destroy!");
}

}  // namespace game
