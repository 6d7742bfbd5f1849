#pragma once

#include "ui/scroll/UIScrollBase.h"

namespace game {

/// Places its children on a circle and turns it: the value is an angle. All angles are in degrees.
class UIScrollRing : public UIScrollBase {
 public:
  /// Its local rotation gives the plane of the ring; the x-y plane when none is set.
  engine::Ref<engine::Transform> axis;
  /// Where the centred child stands.
  float angleStart = 0;
  /// Read at creation.
  float anglePerChild = 15;
  float childRadius = 200;
  /// Whether the children stay upright.
  bool childFixed = true;

  static void Describe(meta::Class<UIScrollRing, UIScrollBase>& c);

 protected:
  void OnCreate() override { _ValuePerChild = anglePerChild; }

  Limits Arrange(int childCount) override;
  void PlaceContent() override;
  float GetChildOffset(const engine::Transform& child) const override;
};

}  // namespace game
