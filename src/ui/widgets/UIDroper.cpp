/*
 * Passes the id of a dropped item to the window of the target that was hit.
 */
#include "ui/widgets/UIDroper.h"

namespace game {

bool UIDroper::DropOn(engine::SceneObject& object, int customId) {
  UIDroper* target = object.GetComponent<UIDroper>();
  if (target) target->OnDrop(customId);
  return target != nullptr;
}

void UIDroper::OnDrop(int customId) {
  // Looked up at the drop as well, so a target works before its `Start`.
  FindWindow(*this);
  Report(UIEVENT::UIDROP, customId);
}

void UIDroper::Describe(meta::Class<UIDroper, Component>& c) {
  c.Publish("Game.UI");
  DescribeReporting(c);
  c.Method<&UIDroper::OnDrop>("OnDrop");
}

}  // namespace game
