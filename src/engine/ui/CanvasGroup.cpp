#include "engine/ui/CanvasGroup.h"

#include "engine/meta/Class.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void CanvasGroup::setAlpha(float alpha) {
  alpha = Clamp01(alpha);
  if (std::exchange(alpha_, alpha) != alpha) SetCanvasDirty();
}

void CanvasGroup::setBlocksRaycasts(bool blocks) {
  if (std::exchange(blocksRaycasts_, blocks) != blocks) SetCanvasDirty();
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  for (const Transform* node = &object.transform(); node; node = node->parent()) {
    const CanvasGroup* group = node->GetComponent<CanvasGroup>();
    if (group && group->enabled() && !group->interactable) return false;
  }
  return true;
}

void CanvasGroup::Describe(meta::Class<CanvasGroup, UiComponent>& c) {
  c.Publish("Engine");
  c.Property<&CanvasGroup::alpha, &CanvasGroup::setAlpha>("alpha", Saved | Script);
  c.Property<&CanvasGroup::blocksRaycasts, &CanvasGroup::setBlocksRaycasts>("blocksRaycasts", Saved | Script);
  c.Field<&CanvasGroup::interactable>("interactable", Saved | Script);
}

}  // namespace engine
