/*
 * Makes the class look-up and the two callback helpers callable from scripts, under
 * "ClientFramework".
 */
#include "framework/lua/LuaHelper.h"

#include "engine/meta/Class.h"

namespace game {

void LuaHelper::Describe(meta::Class<LuaHelper>& c) {
  c.Publish("ClientFramework");
  c.Static<&GetType>("GetType");
  c.Static<&OnCallLuaFunc>("OnCallLuaFunc");
  c.Static<&OnJsonCallFunc>("OnJsonCallFunc");
}

}  // namespace game
