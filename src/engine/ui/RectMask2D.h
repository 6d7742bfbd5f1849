#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Cuts the graphics on and below its object to its rectangle, for drawing and for hit tests.
/// A turned mask cuts to the upright box around it.
class RectMask2D : public UiComponent {
 public:
  static void Describe(meta::Class<RectMask2D, UiComponent>& c);

 protected:
  void OnEnable() override { SetCanvasDirty(); }
  void OnParentChanged() override { SetCanvasDirty(); }
  void OnDisable() override { SetCanvasDirty(); }
  void OnRectChanged() override { SetCanvasDirty(); }
};

}  // namespace engine
