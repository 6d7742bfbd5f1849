#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/ui/LayoutSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutComponent.h"

namespace engine {

/// The room that a group leaves free inside its edges.
struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  /// Layouts run from the left and from the top.
  float Before(int axis) const { return axis == 0 ? left : top; }
  float Total(int axis) const { return axis == 0 ? left + right : top + bottom; }
  bool operator==(const Padding&) const = default;

  static void Describe(meta::Class<Padding>& c);
};

/// Places its active children, anchoring them to its upper left corner, and asks for the room that they need.
class LayoutGroup : public LayoutComponent, public LayoutSource {
 public:
  const Padding& padding() const { return padding_; }
  void setPadding(const Padding& padding);
  /// Where the children go when they do not fill the group.
  TextAnchor childAlignment() const { return childAlignment_; }
  void setChildAlignment(TextAnchor alignment) { Relayout(childAlignment_, alignment); }

  /// For the layout pass: works out the group's demand, once those of its children are known.
  void Measure(int axis);
  /// For the layout pass: places the children, once the group's own size is known.
  virtual void Arrange(int axis) = 0;

  float MinSize(int axis) override { return demand_[axis].min; }
  float PreferredSize(int axis) override { return demand_[axis].preferred; }
  float FlexibleSize(int axis) override { return demand_[axis].flexible; }

  static void Describe(meta::Class<LayoutGroup, LayoutComponent>& c);

 protected:
  void OnChildrenChanged() override { MarkDirty(); }
  void OnDisable() override;

  /// What the members need together, without the padding.
  virtual Demand MeasureMembers(int axis) = 0;

  /// The children that it places; good during the layout pass.
  std::span<RectTransform* const> members() const { return members_; }
  /// Its size inside the padding.
  float Room(int axis) const;
  /// 0 for the left or the top, 1 for the right or the bottom.
  float Alignment(int axis) const;
  /// Where something of that size begins when it is aligned inside the padding.
  float AlignedStart(int axis, float size) const;
  /// `start` is the distance from the group's left or top edge.
  static void Place(RectTransform& member, int axis, float start, float size);

 private:
  Padding padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  std::array<Demand, 2> demand_;
  std::vector<RectTransform*> members_;
};

}  // namespace engine
