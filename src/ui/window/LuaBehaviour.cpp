/*
 * Runs a window's logic from a Lua table. Init binds the table, writes the injected objects and
 * texts into it and then looks up its functions once; the life-cycle methods afterwards call these
 * stored functions. A function replaced in the table later is therefore not noticed. OnDestroy
 * runs the script's last function, lets go of the table and releases the panel's bundle, in that
 * order.
 */
#include "ui/window/LuaBehaviour.h"

#include "core/log/DebugLog.h"
#include "core/settings/AppConst.h"
#include "core/text/Text.h"
#include "framework/lua/LuaObjectTable.h"
#include "framework/resources/ResourceManager.h"
#include "framework/util/Util.h"

namespace game {
namespace {

void ReleaseBundle(std::string_view abName) {
  // A panel without a bundle has nothing to release, and the manager may no longer exist when the
  // panel is destroyed.
  if (abName.empty() || !ResourceManager::HasInstance()) return;
  // The name is lowercased before the extension is added: "MainPanel" becomes "mainpanel" plus
  // ExtName.
  ResourceManager::Ins()->UnloadAssetBundle(ToLower(abName) + AppConst::ExtName, false);
}

template <class Injection>
void DescribeInjection(meta::Class<Injection>& c) {
  c.Publish("ClientFramework");
  c.template Constructor<>();
  c.template Field<&Injection::name>("name", Saved | Script);
  c.template Field<&Injection::value>("value", Saved | Script);
}

}  // namespace

void LuaBehaviour::Init() {
  if (_IsInited) return;
  UIWindowBase::Init();
  _mMainTable = LuaObjectTable::Bind(mPanelName, *this);
  // Leaves _IsInited false, so a later OnEvent or Init tries to bind again.
  if (!_mMainTable) return;
  // Over copies: a table with metamethods runs script code at each write.
  for (const LuaInjectionObj& entry : std::vector(m_injectionObjs)) _mMainTable.Set(entry.name, entry.value);
  // Written after the objects, so in a plain table a text replaces an object of the same name.
  for (const LuaInjectionString& entry : std::vector(m_injectionStrings)) _mMainTable.Set(entry.name, entry.value);
  TakeFunctions();
  _IsInited = true;
}

void LuaBehaviour::TakeFunctions() {
  _onAwake = _mMainTable.FindFunction("OnAwake");
  _onStart = _mMainTable.FindFunction("OnStart");
  _onEnable = _mMainTable.FindFunction("OnEnable");
  _onDisable = _mMainTable.FindFunction("OnDisable");
  _onDestroy = _mMainTable.FindFunction("OnDestroy");
  _onUpdate = _mMainTable.FindFunction("OnUpdate");
  _onEvent = _mMainTable.FindFunction("OnEvent");
}

void LuaBehaviour::Dispose() {
  // Emptied first, so that the lookups below find nothing and every stored function is dropped.
  // _IsInited stays true, which keeps Init from binding again.
  _mMainTable = {};
  TakeFunctions();
}

void LuaBehaviour::OnEvent(WindowEvent param) {
  if (!_IsInited) {
    DebugLog::Warning("LuaBehaviour _IsInited == false");
    Init();
  }
  if (!_onEvent) return;
  std::vector<lua::Value> event(param.begin(), param.end());
  // The panel's object goes last: an event of three values reaches the script as four arguments.
  event.emplace_back(_cachedObj);
  _onEvent.Call(event);
}

void LuaBehaviour::PlayTouchEffect(engine::Vector2 touchpos, int touchType) {
  Util::PlayTouchEffect(touchpos, touchType);
}

void LuaBehaviour::OnPointerDown(engine::PointerEventData& event) {
  if (ShowTouchEffect) PlayTouchEffect(event.position, kPanelTouch);
}

void LuaBehaviour::OnCreate() {
  // OnAwake is only known once Init has taken the functions.
  Init();
  _onAwake.Call(_cachedObj);
}

void LuaBehaviour::Update() {
  if (enableUpdate) _onUpdate.Call(_cachedObj);
}

void LuaBehaviour::OnDestroy() {
  LuaObjectTable::LogDestruction(*this);
  // A script that fails here must not keep the bundle open.
  engine::Guarded([this] { _onDestroy.Call(_cachedObj); });
  // Only after OnDestroy, which still needs its function.
  Dispose();
  ReleaseBundle(abName);
}

void LuaSubBehaviour::OnDestroy() {
  LuaObjectTable::LogDestruction(*this);
  ReleaseBundle(abName);
}

void LuaInjectionObj::Describe(meta::Class<LuaInjectionObj>& c) { DescribeInjection(c); }

void LuaInjectionString::Describe(meta::Class<LuaInjectionString>& c) { DescribeInjection(c); }

void LuaBehaviour::Describe(meta::Class<LuaBehaviour, UIWindowBase>& c) {
  c.Publish("ClientFramework");
  c.Field<&LuaBehaviour::m_injectionObjs>("m_injectionObjs", Saved | Script);
  c.Field<&LuaBehaviour::m_injectionStrings>("m_injectionStrings", Saved | Script);
  c.Field<&LuaBehaviour::ShowTouchEffect>("ShowTouchEffect", Saved | Script);
  c.Method("OnPointerDown", [](LuaBehaviour& panel, engine::PointerEventData* eventData) {
    // A script may call this without an event, and the C++ handler takes a reference.
    if (eventData) panel.OnPointerDown(*eventData);
  });
}

void LuaSubBehaviour::Describe(meta::Class<LuaSubBehaviour, Component>& c) {
  c.Publish("ClientFramework");
  c.Field<&LuaSubBehaviour::abName>("abName", Saved | Script);
}

}  // namespace game
