#pragma once

#include <array>

#include "engine/ui/layout/LayoutComponent.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Sizes its rectangle, around the pivot, to what the object's text, image or group asks for.
class ContentSizeFitter : public LayoutComponent {
 public:
  FitMode horizontalFit() const { return fit_[0]; }
  void setHorizontalFit(FitMode mode) { Relayout(fit_[0], mode); }
  FitMode verticalFit() const { return fit_[1]; }
  void setVerticalFit(FitMode mode) { Relayout(fit_[1], mode); }

  /// For the layout pass.
  void Fit(int axis);

  static void Describe(meta::Class<ContentSizeFitter, LayoutComponent>& c);

 private:
  std::array<FitMode, 2> fit_{};
};

}  // namespace engine
