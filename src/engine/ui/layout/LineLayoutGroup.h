#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

/// Lines its children up along one axis. Where it controls their size, each gets its minimum first, then as much of
/// its preferred size as there is room for, then its flexible share of the rest; otherwise they keep their own.
class LineLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void setSpacing(float spacing) { Relayout(spacing_, Finite(spacing)); }

  bool controlChildWidth() const { return control_[0]; }
  void setControlChildWidth(bool on) { Relayout(control_[0], on); }
  bool controlChildHeight() const { return control_[1]; }
  void setControlChildHeight(bool on) { Relayout(control_[1], on); }
  /// Whether every child has a share of the spare room, even if it asks for none.
  bool expandChildWidth() const { return expand_[0]; }
  void setExpandChildWidth(bool on) { Relayout(expand_[0], on); }
  bool expandChildHeight() const { return expand_[1]; }
  void setExpandChildHeight(bool on) { Relayout(expand_[1], on); }

  void Arrange(int axis) override;

  static void Describe(meta::Class<LineLayoutGroup, LayoutGroup>& c);

 protected:
  explicit LineLayoutGroup(int lineAxis) : lineAxis_(lineAxis) {}

  Demand MeasureMembers(int axis) override;

 private:
  Demand DemandOf(const RectTransform& member, int axis) const;
  void ArrangeAlong(int axis);
  void ArrangeAcross(int axis);

  int lineAxis_;
  float spacing_ = 0;
  std::array<bool, 2> control_{};
  std::array<bool, 2> expand_{};
};

/// From left to right.
class HorizontalLayoutGroup : public LineLayoutGroup {
 public:
  HorizontalLayoutGroup() : LineLayoutGroup(0) {}

  static void Describe(meta::Class<HorizontalLayoutGroup, LineLayoutGroup>& c);
};

/// From top to bottom.
class VerticalLayoutGroup : public LineLayoutGroup {
 public:
  VerticalLayoutGroup() : LineLayoutGroup(1) {}

  static void Describe(meta::Class<VerticalLayoutGroup, LineLayoutGroup>& c);
};

}  // namespace engine
