#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

/// The base of the components that take part in layouts: it dirties the layout whenever it changes.
class LayoutComponent : public UiComponent {
 public:
  static void Describe(meta::Class<LayoutComponent, UiComponent>& c);

 protected:
  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { MarkDirty(); }
  void OnParentChanged() override { MarkDirty(); }

  void MarkDirty() { Layout::MarkDirty(rectTransform()); }

  template <class Field>
  void Relayout(Field& field, const Field& value) {
    if (field == value) return;
    field = value;
    if (isActiveAndEnabled()) MarkDirty();
  }

  /// Gives its argument back; throws for one that is not finite.
  static float Finite(float number);
  static Vector2 Finite(Vector2 v) { return {Finite(v.x), Finite(v.y)}; }
};

}  // namespace engine
