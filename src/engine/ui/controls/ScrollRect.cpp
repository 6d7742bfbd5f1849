/*
 * Moves the content by setting its anchored position, one axis at a time, from a drag, the wheel,
 * a normalized position or leftover velocity. A drag is held in `grip_`: `OnDrag` places the
 * content by it, and `LateUpdate` derives the velocity from the distance covered. Without a grip,
 * `LateUpdate` lets the content coast or spring back instead. The limits come from `RangeOf`,
 * which works them out anew from the current rectangles, so nothing has to be updated when the
 * content or the view changes size.
 */
#include "engine/ui/controls/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

/// Below this many units per second the content stops.
constexpr float kSlowest = 1;
/// How quickly, per second, the velocity follows that of the finger.
constexpr float kVelocityResponse = 10;
constexpr float kRubberStiffness = 0.55f;
/// Content that is closer than this to its place is there.
constexpr float kNear = 0.1f;

/// How far the content follows a pull beyond its end: ever less, and never as far as the view is long.
float Stretch(float pull, float viewSize) {
  // The formula below divides by the view's length.
  if (viewSize <= 0) return 0;
  // With a view of 100, a pull of 100 moves the content by about 35 and a pull of 1000 by about
  // 85.
  return Sign(pull) * viewSize * (1 - 1 / (std::abs(pull) * kRubberStiffness / viewSize + 1));
}

}  // namespace

void ScrollRect::setNormalizedPosition(Vector2 position) {
  SetNormalized(0, position.x);
  SetNormalized(1, position.y);
}

void ScrollRect::setVelocity(Vector2 velocity) {
  // `Coast` multiplies the velocity into the content's position, where a NaN would stay.
  if (!velocity.IsFinite()) throw Error("a scroll velocity must be finite");
  velocity_ = velocity;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  for (const int axis : {0, 1}) {
    if (!content || !Scrolls(axis)) continue;
    const float shift = position[axis] - content->anchoredPosition()[axis];
    MoveContent(axis, position[axis]);
    // Both the grip and the last position shift along, so the next `OnDrag` does not undo the jump
    // and `LateUpdate` does not take it for speed of the finger.
    if (!grip_) continue;
    grip_->contentStart[axis] += shift;
    lastPosition_[axis] += shift;
  }
}

Rect ScrollRect::ContentArea() const {
  if (!content) return {};
  // Going up the tree, and not through the world, is exact however the canvas is scaled or placed.
  Vector3 low(content->rect().min());
  Vector3 high(content->rect().max());
  const Transform* node = content;
  for (; node && node != &view(); node = node->parent()) {
    for (Vector3* corner : {&low, &high}) {
      *corner = node->localPosition() + node->localRotation() * Vector3::Scale(*corner, node->localScale());
    }
  }
  // The content is not below the view: the walk ended above the root, so the corners are in world
  // space and still have to be brought into the view's.
  if (!node) {
    low = view().InverseTransformPoint(low);
    high = view().InverseTransformPoint(high);
  }
  // A rotation or a negative scale on the way can swap the corners, so they are sorted again.
  return Rect::MinMax(Vector2(Vector3::Min(low, high)), Vector2(Vector3::Max(low, high)));
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& event) {
  if (event.button == PointerButton::Left) StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
  if (event.button != PointerButton::Left || !content || !isActiveAndEnabled()) return;
  if (const auto point = view().ScreenPointToLocal(event.position, event.pressCamera)) {
    // The velocity is measured from here, so movement before the drag does not count.
    lastPosition_ = content->anchoredPosition();
    grip_ = Grip{event.pointerId, *point, lastPosition_};
  }
}

void ScrollRect::OnDrag(PointerEventData& event) {
  if (!grip_ || grip_->pointerId != event.pointerId || !content) return;
  const auto point = view().ScreenPointToLocal(event.position, event.pressCamera);
  if (!point) return;
  // Measured from the start of the drag and not from the last event, so a pull beyond the end and
  // back retraces its way. If the content began at 50 and the pointer went from 10 to 35, 75 is
  // wanted; where the range ends at 60 and the view is 100 long, an elastic content stands at
  // about 67.6.
  const Vector2 wanted = grip_->contentStart + *point - grip_->pointerStart;
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    const float confined = Confine(axis, wanted[axis]);
    const bool elastic = movement == ScrollMovement::Elastic;
    MoveContent(axis, confined + (elastic ? Stretch(wanted[axis] - confined, view().rect().size()[axis]) : 0));
  }
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
  // The velocity stays, and `Coast` carries the content on from the next `LateUpdate`.
  if (grip_ && grip_->pointerId == event.pointerId) grip_.reset();
}

void ScrollRect::OnScroll(PointerEventData& event) {
  if (!content || grip_ || (!vertical && !horizontal)) return;
  // The wheel works the vertical axis if that scrolls, and the horizontal one only otherwise.
  const int axis = vertical ? 1 : 0;
  const float step = event.scrollDelta.y * scrollSensitivity * (vertical ? -1.0f : 1.0f);
  // Confined even when elastic, so the wheel does not pull the content past its end.
  MoveContent(axis, Confine(axis, content->anchoredPosition()[axis] + step));
  StopMovement();
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  Layout::Flush();
  const float seconds = Time::unscaledDeltaTime();
  // Without time passing there is no speed to measure, and the division would fail.
  if (seconds > 0 && grip_) {
    const Vector2 current = (content->anchoredPosition() - lastPosition_) / seconds;
    velocity_ = inertia ? Vector2::Lerp(velocity_, current, seconds * kVelocityResponse) : Vector2{};
  } else if (seconds > 0) {
    Coast(0, seconds);
    Coast(1, seconds);
  }
  // Comes last, because it overwrites `lastPosition_`, from which the velocity above is measured.
  ReportChange();
}

void ScrollRect::OnDisable() {
  // A drag that was under way does not resume on enabling; `OnDrag` does nothing until the next
  // `OnBeginDrag`.
  grip_.reset();
  StopMovement();
}

// Needs `content`; the callers check it. Take a view from 0 to 100 and content that covers -50 to
// 250 at anchored position 20: 200 units are hidden, the low edges meet at 70, and the range is
// -130 to 70.
ScrollRect::Range ScrollRect::RangeOf(int axis) const {
  const Rect area = ContentArea();
  const Rect seen = view().rect();
  const float hidden = area.size()[axis] - seen.size()[axis];
  const float lowEdgesMeet = content->anchoredPosition()[axis] + seen.min()[axis] - area.min()[axis];
  if (hidden > 0) return {lowEdgesMeet - hidden, lowEdgesMeet};
  // Content that is smaller than the view rests where its pivot says.
  const float rest = lowEdgesMeet - hidden * content->pivot()[axis];
  return {rest, rest};
}

float ScrollRect::Confine(int axis, float position) const {
  if (movement == ScrollMovement::Unrestricted) return position;
  const Range range = RangeOf(axis);
  return Clamp(position, range.low, range.high);
}

// Runs against the anchored position: 0 is the high end of the range, where the low edges meet. In
// a range from -130 to 70, position 20 gives 50 / 200 = 0.25. Content that fits has no range, and
// gives 0 unless it is pulled more than `kNear` below its rest.
float ScrollRect::Normalized(int axis) const {
  if (!content) return 0;
  Layout::Flush();
  const Range range = RangeOf(axis);
  const float travelled = range.high - content->anchoredPosition()[axis];
  if (range.high > range.low) return travelled / (range.high - range.low);
  return travelled > kNear ? 1 : 0;
}

void ScrollRect::SetNormalized(int axis, float normalized) {
  if (!content) return;
  Layout::Flush();
  const Range range = RangeOf(axis);
  // Not clamped: a value outside 0 to 1 puts the content beyond its end.
  MoveContent(axis, LerpUnclamped(range.high, range.low, normalized));
  velocity_[axis] = 0;
}

void ScrollRect::MoveContent(int axis, float position) {
  Vector2 whole = content->anchoredPosition();
  if (std::exchange(whole[axis], position) != position) content->setAnchoredPosition(whole);
}

// One frame of free movement. Elastic content outside its range springs back; otherwise the speed
// decays, and the content moves on until it is slow or meets an end.
void ScrollRect::Coast(int axis, float seconds) {
  float& speed = velocity_[axis];
  if (!Scrolls(axis)) {
    speed = 0;
    return;
  }
  const float position = content->anchoredPosition()[axis];
  const float rest = Confine(axis, position);
  // Far down a long list a float cannot hold small steps, so "near" grows with the distance.
  const float near = std::max(kNear, std::abs(position) * 1e-6f);
  if (movement == ScrollMovement::Elastic && std::abs(position - rest) > near) {
    // `SmoothDamp` updates `speed` through the reference, so the spring takes over the speed that
    // carried the content out.
    const float next = SmoothDamp(position, rest, speed, Clamp(elasticity, 0.001f, 100), kInfinity, seconds);
    const bool arrived = std::abs(next - rest) <= near;
    if (arrived) speed = 0;
    // Snapping to `rest` ends an approach that would otherwise go on in ever smaller steps.
    return MoveContent(axis, arrived ? rest : next);
  }

  // The power makes the decay independent of the frame rate: at a rate of 0.135, a speed of 1000
  // is 135 after one second, however many frames that took.
  speed *= inertia ? std::pow(Clamp01(decelerationRate), seconds) : 0;
  if (std::abs(speed) < kSlowest) speed = 0;
  const bool mayOvershoot = movement == ScrollMovement::Elastic && speed != 0;
  const float free = position + speed * seconds;
  const float next = mayOvershoot ? free : Confine(axis, free);
  // The content was held at its end, so the speed is spent.
  if (next != free) speed = 0;
  // The ends are rounded anew with each move; following that would never let the canvas rest.
  if (speed != 0 || std::abs(next - position) > near / 10) MoveContent(axis, next);
}

void ScrollRect::ReportChange() {
  const auto changed = [](Vector2& last, Vector2 now) { return std::exchange(last, now) != now; };
  // Three separate variables, so that each last value is updated. Joined directly by `||`, the
  // first change would skip the other comparisons, and those would raise the event again a frame
  // later.
  const bool moved = changed(lastPosition_, content->anchoredPosition());
  const bool grew = changed(lastContentSize_, content->rect().size());
  const bool viewGrew = changed(lastViewSize_, view().rect().size());
  if (moved || grew || viewGrew) onValueChanged(normalizedPosition());
}

void ScrollRect::Describe(meta::Class<ScrollRect, UiComponent>& c) {
  using enum ScrollMovement;
  meta::Enum<Unrestricted, Elastic, Clamped>().Publish("Engine");
  c.Publish("Engine");
  c.Field<&ScrollRect::content>("content", Saved | Script);
  c.Field<&ScrollRect::viewport>("viewport", Saved | Script);
  c.Field<&ScrollRect::horizontal>("horizontal", Saved | Script);
  c.Field<&ScrollRect::vertical>("vertical", Saved | Script);
  c.Field<&ScrollRect::movement>("movement", Saved | Script);
  c.Field<&ScrollRect::elasticity>("elasticity", Saved | Script);
  c.Field<&ScrollRect::inertia>("inertia", Saved | Script);
  c.Field<&ScrollRect::decelerationRate>("decelerationRate", Saved | Script);
  c.Field<&ScrollRect::scrollSensitivity>("scrollSensitivity", Saved | Script);
  c.Field<&ScrollRect::onValueChanged>("onValueChanged", Saved | Script);
  // The normalized positions and the velocity lack `Saved`: the former are worked out from the
  // content's position, and the latter is passing movement.
  c.Property<&ScrollRect::normalizedPosition, &ScrollRect::setNormalizedPosition>("normalizedPosition", Script);
  c.Property<&ScrollRect::horizontalNormalizedPosition, &ScrollRect::setHorizontalNormalizedPosition>(
      "horizontalNormalizedPosition", Script);
  c.Property<&ScrollRect::verticalNormalizedPosition, &ScrollRect::setVerticalNormalizedPosition>(
      "verticalNormalizedPosition", Script);
  c.Property<&ScrollRect::velocity, &ScrollRect::setVelocity>("velocity", Script);
  c.Method<&ScrollRect::StopMovement>("StopMovement");
  c.Method<&ScrollRect::OnBeginDrag>("OnBeginDrag");
  c.Method<&ScrollRect::OnDrag>("OnDrag");
  c.Method<&ScrollRect::OnEndDrag>("OnEndDrag");
}

}  // namespace engine
