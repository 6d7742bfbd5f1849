/*
 * Names a window when it is initialised, switches its object on and off, and describes the class
 * to the scripts.
 */
#include "ui/window/UIWindowBase.h"

#include "framework/lua/LuaObjectTable.h"

namespace game {

void UIWindowBase::Init() {
  _cachedObj = gameObject();
  // A name that is already set stays. `UIWindowMgr` assigns its own after adding the component,
  // whatever was chosen here.
  if (mPanelName.empty()) mPanelName = LuaObjectTable::NameFor(gameObject());
}

void UIWindowBase::setVisible(bool visible) {
  // Before the hooks, so the show hook finds the object switched on and the hide hook finds it off
  // already.
  gameObject().SetActive(visible);
  visible ? _OnShow() : _OnHide();
}

void UIWindowBase::Describe(meta::Class<UIWindowBase, Component>& c) {
  c.Publish("Game.UI");
  c.Field<&UIWindowBase::id>("id", Saved | Script);
  c.Field<&UIWindowBase::mPanelName>("mPanelName", Saved | Script);
  c.Field<&UIWindowBase::enableUpdate>("enableUpdate", Saved | Script);
  c.Field<&UIWindowBase::abName>("abName", Saved | Script);
  c.Property<&UIWindowBase::Visible, &UIWindowBase::setVisible>("Visible", Script);
  c.Method<&UIWindowBase::Init>("Init");
  c.Method<&UIWindowBase::OnEvent>("OnEvent");
  c.Method<&UIWindowBase::Dispose>("Dispose");
  c.Method<&UIWindowBase::PlayTouchEffect>("PlayTouchEffect");
}

}  // namespace game
