/*
 * Keeps the switches that an object applies to its whole branch. A new alpha or raycast setting
 * only marks the canvas dirty, and `CanvasContent` reads it when it collects the items.
 * Interaction is also announced to the active components below, and `AllowsInteraction` answers by
 * walking up the parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/meta/Class.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void CanvasGroup::setAlpha(float alpha) {
  // Clamped before the comparison, so setting 1.5 on a group at 1 changes nothing.
  alpha = Clamp01(alpha);
  if (std::exchange(alpha_, alpha) != alpha) SetCanvasDirty();
}

void CanvasGroup::setBlocksRaycasts(bool blocks) {
  if (std::exchange(blocksRaycasts_, blocks) != blocks) SetCanvasDirty();
}

void CanvasGroup::setInteractable(bool on) {
  // The value is stored even while the group is inactive; enabling it announces the state then.
  if (std::exchange(interactable_, on) != on && isActiveAndEnabled()) Announce();
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  for (const Transform* node = &object.transform(); node; node = node->parent()) {
    const CanvasGroup* group = node->GetComponent<CanvasGroup>();
    if (group && group->enabled() && !group->interactable_) return false;
  }
  return true;
}

void CanvasGroup::Announce() {
  SetCanvasDirty();
  gameObject().ForEachComponentInChildren<UiComponent>([](UiComponent& component) {
    if (component.isActiveAndEnabled()) component.OnInteractionChanged();
  });
}

void CanvasGroup::Describe(meta::Class<CanvasGroup, UiComponent>& c) {
  c.Publish("Engine");
  c.Property<&CanvasGroup::alpha, &CanvasGroup::setAlpha>("alpha", Saved | Script);
  c.Property<&CanvasGroup::blocksRaycasts, &CanvasGroup::setBlocksRaycasts>("blocksRaycasts", Saved | Script);
  c.Property<&CanvasGroup::interactable, &CanvasGroup::setInteractable>("interactable", Saved | Script);
}

}  // namespace engine
