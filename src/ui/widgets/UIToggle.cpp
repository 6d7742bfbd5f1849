/*
 * Reports each change of the toggle to its window, and adds a touch effect on press and a sound on
 * click. Both need a window in uiMod.
 */
#include "ui/widgets/UIToggle.h"

#include "core/log/DebugLog.h"
#include "ui/widgets/ClickSound.h"

namespace game {

void UIToggle::Start() {
  FindWindow(*this);
  onValueChanged.Add(*this, [this](bool on) { ValueChanged(on); });
}

void UIToggle::ValueChanged(bool on) {
  FindWindow(*this);
  Report(UIEVENT::TOGGLEVALUECHANGE, on);
}

void UIToggle::OnPointerDown(engine::PointerEventData& event) {
  Toggle::OnPointerDown(event);
  if (ShowTouchEffect && uiMod) uiMod->PlayTouchEffect(event.position, UIWindowBase::kToggleTouch);
}

void UIToggle::OnPointerClick(engine::PointerEventData& event) {
  // Judged before the base class handles the click, while interactable() is read afterwards and so
  // reflects what the change listeners did.
  const bool accepted = Accepts(event);
  Toggle::OnPointerClick(event);
  if (accepted && interactable() && uiMod) PlayClickSound(audioID);
}

void UIToggle::OnGuideClick() {
  DebugLog::Log("OnGuideClick()");
  // Goes round the toggle's state, so one that is already on reports "on" again.
  ValueChanged(true);
}

void UIToggle::Describe(meta::Class<UIToggle, Toggle>& c) {
  c.Publish("Game.UI");
  DescribeReporting(c);
  c.Field<&UIToggle::audioID>("audioID", Saved | Script);
  c.Field<&UIToggle::ShowTouchEffect>("ShowTouchEffect", Saved | Script);
  c.Method<&UIToggle::OnPointerDown>("OnPointerDown");
  c.Method<&UIToggle::OnPointerClick>("OnPointerClick");
  c.Method<&UIToggle::OnGuideClick>("OnGuideClick");
}

}  // namespace game
