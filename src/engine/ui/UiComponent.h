#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;

/// A component that lives on a rectangle. A plain transform on its object is replaced as soon as one is needed.
class UiComponent : public Component {
 public:
  RectTransform& rectTransform() const;
  /// The nearest canvas on its object or above, or null.
  Canvas* canvas() const;

  /// Says that the room which its object wants has changed.
  void SetLayoutDirty();

  static void Describe(meta::Class<UiComponent, Component>& c);

 protected:
  /// Has the root canvas look over its tree again.
  void SetCanvasDirty();

  /// The size or the pivot of the rectangle changed. It reaches enabled components in the midst of the change: mark
  /// something dirty, and do no more.
  virtual void OnRectChanged() {}
  /// What `CanvasGroup::AllowsInteraction` says of its object may have changed.
  virtual void OnInteractionChanged() {}

 private:
  friend class CanvasGroup;
  friend class RectTransform;
};

}  // namespace engine
