#pragma once

#include "engine/ui/LayoutSource.h"
#include "engine/ui/layout/LayoutComponent.h"

namespace engine {

/// Overrides the room that its object's graphic or group asks for. A negative number overrides nothing.
class LayoutElement : public LayoutComponent, public LayoutSource {
 public:
  /// Whether the group above leaves the object alone.
  bool ignoreLayout() const { return ignoreLayout_; }
  void setIgnoreLayout(bool on) { Relayout(ignoreLayout_, on); }

  float minWidth() const { return min_.x; }
  void setMinWidth(float width) { Relayout(min_.x, Finite(width)); }
  float minHeight() const { return min_.y; }
  void setMinHeight(float height) { Relayout(min_.y, Finite(height)); }
  float preferredWidth() const { return preferred_.x; }
  void setPreferredWidth(float width) { Relayout(preferred_.x, Finite(width)); }
  float preferredHeight() const { return preferred_.y; }
  void setPreferredHeight(float height) { Relayout(preferred_.y, Finite(height)); }
  float flexibleWidth() const { return flexible_.x; }
  void setFlexibleWidth(float share) { Relayout(flexible_.x, Finite(share)); }
  float flexibleHeight() const { return flexible_.y; }
  void setFlexibleHeight(float share) { Relayout(flexible_.y, Finite(share)); }

  float MinSize(int axis) override { return min_[axis]; }
  float PreferredSize(int axis) override { return preferred_[axis]; }
  float FlexibleSize(int axis) override { return flexible_[axis]; }
  int layoutPriority() const override { return 1; }

  static void Describe(meta::Class<LayoutElement, LayoutComponent>& c);

 private:
  bool ignoreLayout_ = false;
  Vector2 min_{-1, -1};
  Vector2 preferred_{-1, -1};
  Vector2 flexible_{-1, -1};
};

}  // namespace engine
