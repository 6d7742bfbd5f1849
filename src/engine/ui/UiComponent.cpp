/*
 * Connects a component to its rectangle and canvas, and passes on its changes: layout changes go
 * to the CanvasUpdate callback, and canvas changes mark the content of the root canvas dirty.
 */
#include "engine/ui/UiComponent.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"

namespace engine {

RectTransform& UiComponent::rectTransform() const {
  RectTransform* existing = RectTransform::Of(gameObject());
  // Even a read through this const getter can add a component to the object.
  return existing ? *existing : gameObject().AddComponent<RectTransform>();
}

Canvas* UiComponent::canvas() const { return GetComponentInParent<Canvas>(true); }

void UiComponent::SetLayoutDirty() {
  RectTransform* rect = RectTransform::Of(gameObject());
  if (rect && !gameObject().isTemplate()) CanvasUpdate::onLayoutDirty()(*rect);
}

void UiComponent::SetCanvasDirty() {
  if (gameObject().isTemplate()) return;
  // Without a canvas above, the loop below marks those further down instead.
  if (const Canvas* nearest = canvas()) return nearest->rootCanvas().content().SetItemsDirty();
  // A group also fades the canvases below it.
  for (Canvas* other : CanvasUpdate::canvases()) {
    if (other->transform().IsChildOf(transform())) other->content().SetItemsDirty();
  }
}

void UiComponent::Describe(meta::Class<UiComponent, Component>& c) {
  c.Publish("Engine");
  c.Property<&UiComponent::rectTransform>("rectTransform");
  c.Property<&UiComponent::canvas>("canvas");
}

}  // namespace engine
