/*
 * Turns the scroll value into a rotation. Arrange spreads the children over the circle at a reset,
 * PlaceContent then turns the content as a whole, and GetChildOffset gives the angle between a
 * child and the place of the centred one.
 */
#include "ui/scroll/UIScrollRing.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

using engine::Vector3;

/// The unit vector of the x-y plane at an angle from the x axis.
Vector3 Direction(float degrees) {
  const float radians = degrees / 180 * std::numbers::pi_v<float>;
  return {std::cos(radians), std::sin(radians), 0};
}

}  // namespace

UIScrollBase::Limits UIScrollRing::Arrange(int childCount) {
  for (int index = 0; index < childCount; ++index) {
    // With 15 degrees per child and a start of 0, child 2 stands at 30, and the value -30 turns it
    // back to 0.
    content->GetChild(index).setLocalPosition(Direction(angleStart - ValueOf(index)) * childRadius);
  }
  // Five such children and a limitExpand of 10 give limits of -70 and 10.
  return {ValueOf(childCount - 1) - limitExpand, limitExpand};
}

void UIScrollRing::PlaceContent() {
  content->setLocalEulerAngles({0, 0, value()});
  if (!childFixed) return;
  for (const engine::SceneObject* child : content->gameObject().children()) {
    const Vector3 angles = child->transform().localEulerAngles();
    // The opposite turn cancels that of the content; x and y keep their angles.
    child->transform().setLocalEulerAngles({angles.x, angles.y, -value()});
  }
}

float UIScrollRing::GetChildOffset(const engine::Transform& child) const {
  const engine::Quaternion plane = axis ? axis->localRotation() : engine::Quaternion();
  return Vector3::Angle(child.position() - content->position(), plane * Direction(angleStart));
}

void UIScrollRing::Describe(meta::Class<UIScrollRing, UIScrollBase>& c) {
  c.Field<&UIScrollRing::axis>("axis", Saved);
  c.Field<&UIScrollRing::angleStart>("angleStart", Saved);
  c.Field<&UIScrollRing::anglePerChild>("anglePerChild", Saved);
  c.Field<&UIScrollRing::childRadius>("childRadius", Saved);
  c.Field<&UIScrollRing::childFixed>("childFixed", Saved);
}

}  // namespace game
