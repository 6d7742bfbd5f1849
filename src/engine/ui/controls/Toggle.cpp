/*
 * Flips a two-state control and keeps a group's toggles exclusive. Clicks, submits and the setters
 * go through Set, which asks the group for leave, and then Change, which stores the state, redraws
 * the mark, switches the other members off and raises the event last. The group calls Change
 * directly, so its own switching off needs no leave. A toggle joins its group's list in OnEnable
 * and leaves it in OnDisable.
 */
#include "engine/ui/controls/Toggle.h"

namespace engine {

void Toggle::setGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowMark();
}

ToggleGroup* Toggle::group() const { return group_; }

void Toggle::setGroup(ToggleGroup* group) {
  // Has to run while group_ still names the old group, whose list would otherwise keep this
  // toggle.
  Leave();
  group_ = group;
  if (isActiveAndEnabled()) Join();
}

void Toggle::OnPointerClick(PointerEventData& event) {
  if (Accepts(event)) setIsOn(!isOn_);
}

void Toggle::OnSubmit(BaseEventData&) {
  if (IsInteractable()) setIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowMark();
  Join();
}

void Toggle::OnDisable() {
  Leave();
  Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
  const ToggleGroup* group = RulingGroup();
  if (on || !group || group->allowSwitchOff) Change(on, notify);
}

void Toggle::Change(bool on, bool notify) {
  if (isOn_ == on) return;
  // Stored before the group is told, because SwitchOffExcept stops at once when the kept toggle is
  // not on.
  isOn_ = on;
  ShowMark();
  if (ToggleGroup* group = RulingGroup(); group && on) group->SwitchOffExcept(this, notify);
  // A listener of the toggle that went off may have chosen yet another one.
  if (notify && isOn_ == on) onValueChanged(on);
}

void Toggle::ShowMark() {
  if (graphic_ && isActiveAndEnabled()) graphic_->setTint(Color::white().WithAlpha(isOn_ ? 1 : 0));
}

void Toggle::Join() {
  if (!group_) return;
  // Leaving first keeps a repeated join from listing the toggle twice.
  Leave();
  group_->members_.emplace_back(this);
  if (isOn_ && group_->enabled()) group_->SwitchOffExcept(this, true);
}

void Toggle::Leave() {
  if (group_) std::erase_if(group_->members_, [this](const Toggle* member) { return member == this; });
}

ToggleGroup* Toggle::RulingGroup() const {
  return group_ && group_->enabled() && isActiveAndEnabled() ? group() : nullptr;
}

Toggle* ToggleGroup::activeToggle() const {
  for (Toggle* member : members_) {
    if (member && member->isOn()) return member;
  }
  return nullptr;
}

void ToggleGroup::SwitchOffExcept(const Toggle* kept, bool notify) {
  // Goes over a copy, since the listeners that Change runs may join or leave the group.
  for (Toggle* member : std::vector(members_)) {
    if (kept && !kept->isOn()) return;
    if (member && member != kept) member->Change(false, notify);
  }
}

void Toggle::Describe(meta::Class<Toggle, Selectable>& c) {
  c.Publish("Engine");
  c.Property<&Toggle::isOn, &Toggle::setIsOn>("isOn", Saved | Script);
  c.Property<&Toggle::graphic, &Toggle::setGraphic>("graphic", Saved | Script);
  c.Property<&Toggle::group, &Toggle::setGroup>("group", Saved | Script);
  c.Field<&Toggle::onValueChanged>("onValueChanged", Saved | Script);
  c.Method<&Toggle::SetIsOnWithoutNotify>("SetIsOnWithoutNotify");
  c.Method<&Toggle::OnPointerClick>("OnPointerClick");
}

void ToggleGroup::Describe(meta::Class<ToggleGroup, Component>& c) {
  c.Publish("Engine");
  c.Field<&ToggleGroup::allowSwitchOff>("allowSwitchOff", Saved | Script);
  c.Property<&ToggleGroup::activeToggle>("activeToggle");
  c.Method<&ToggleGroup::SetAllTogglesOff>("SetAllTogglesOff");
}

}  // namespace engine
