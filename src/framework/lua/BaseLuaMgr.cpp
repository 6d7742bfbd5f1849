/*
 * Ties a scene component to a Lua table: creation binds the table and calls its "OnAwake", while
 * destruction calls "OnDestroy" and then drops the table and both functions.
 */
#include "framework/lua/BaseLuaMgr.h"

#include "framework/lua/LuaObjectTable.h"

namespace game {

void BaseLuaMgr::Init() {
  if (_IsInited) return;
  _cachedObj = gameObject();
  if (mMgrName.empty()) mMgrName = LuaObjectTable::NameFor(gameObject());
  _mMainTable = LuaObjectTable::Bind(mMgrName, *this);
  // Without a table `_IsInited` stays false, so a later `Init` tries again.
  if (!_mMainTable) return;
  _onAwake = _mMainTable.FindFunction("OnAwake");
  _onDestroy = _mMainTable.FindFunction("OnDestroy");
  _IsInited = true;
}

void BaseLuaMgr::Clear() {
  _onAwake = {};
  _onDestroy = {};
  _mMainTable = {};
}

void BaseLuaMgr::OnCreate() {
  Init();
  _onAwake.Call(_cachedObj);
}

void BaseLuaMgr::OnDestroy() {
  LuaObjectTable::LogDestruction(*this);
  // Guarded, so that a script error cannot keep `Dispose` from running.
  engine::Guarded([this] { _onDestroy.Call(_cachedObj); });
  Dispose();
}

void BaseLuaMgr::Describe(meta::Class<BaseLuaMgr, Component>& c) {
  c.Publish("Game.Mgr");
  c.Field<&BaseLuaMgr::mMgrName>("mMgrName", Saved | Script);
  c.Method<&BaseLuaMgr::Dispose>("Dispose");
  c.Method<&BaseLuaMgr::Clear>("Clear");
}

}  // namespace game
