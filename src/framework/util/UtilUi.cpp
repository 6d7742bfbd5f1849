/*
 * Positions UI elements and links them to the camera, tweens, drop events and Lua. The layout
 * functions measure a rectangle as bounds in the space of a given canvas or root, and AnchorTo and
 * SetUIArea turn those bounds into a new anchored position. Drop events go to one handler, which
 * SetDropHandler keeps in a service. DescribeUi adds "Ex" variants that return separate numbers
 * instead of vectors or bounds.
 */
#include "core/text/Parse.h"
#include "engine/base/Service.h"
#include "engine/base/Utf8.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/lua/LuaFun.h"
#include "framework/util/UISide.h"
#include "framework/util/UtilNode.h"

namespace game {
namespace {

using engine::Bounds;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// The handler receives the object under the pointer and the caller's id, and returns true once it
// has taken the drop.
struct DropTargets {
  std::function<bool(engine::SceneObject&, int)> handler;
};

RectTransform* RectOf(Util::Node node) { return node.get() ? RectTransform::Of(*node.get()) : nullptr; }

/// The direction from a side to the centre.
Vector2 Inwards(UISide side) {
  switch (side) {
    case UISide::Bottom: return {0, 1};
    case UISide::BottomLeft: return {1, 1};
    case UISide::BottomRight: return {-1, 1};
    case UISide::Left: return {1, 0};
    case UISide::Right: return {-1, 0};
    case UISide::Top: return {0, -1};
    case UISide::TopLeft: return {1, -1};
    case UISide::TopRight: return {-1, -1};
    // Other values give no direction, so GetBoundsOffset returns zero and the anchor point is the
    // centre.
    default: return {};
  }
}

/// The move that brings `low` up to `lowest`, or else `high` down to `highest`.
float MoveInside(float low, float high, float lowest, float highest) {
  // The low edge has priority; the high one is looked at only when the low one is inside. For
  // limits 0 and 100, the span -5 to 5 moves by 5, 90 to 110 moves by -10, and 20 to 40 stays,
  // because min caps the positive difference at 0.
  return lowest > low ? lowest - low : std::min(0.0F, highest - high);
}

// Accepts numeric ids only; any other text throws instead of being looked up as a target.
int TweenId(std::string_view text) {
  const std::optional<int> id = ParseInt(text);
  if (!id) throw engine::Error("\"{}\" is not a tween id", text);
  return *id;
}

}  // namespace

Vector2 Util::WorldToCanvasPosition(Node canvas, engine::Camera* camera, Vector3 position) {
  const RectTransform* area = RectOf(canvas);
  if (area == nullptr || camera == nullptr) return {};
  // Viewport coordinates run from 0 to 1 across the view, so subtracting the pivot and scaling by
  // the size gives a position relative to the canvas pivot. With pivot 0.5 and width 1000, a
  // viewport x of 0.75 becomes 250.
  return Vector2::Scale(Vector2(camera->WorldToViewportPoint(position)) - area->pivot(), area->rect().size());
}

// The box is aligned to root's axes, so a child rotated against root gets a box larger than its
// own rectangle. If either side is missing, the result is an empty Bounds.
Bounds Util::CalculateRelativeRectTransformBounds(Node root, Node child) {
  const RectTransform* area = RectOf(child);
  if (area == nullptr || root.get() == nullptr) return {};
  const engine::Transform& space = root.get()->transform();
  const auto corners = area->GetWorldCorners();
  // Starts as a point at the first corner. A default Bounds would pull the origin into the box.
  Bounds bounds(space.InverseTransformPoint(corners.front()), {});
  for (const Vector3 corner : corners) bounds.Encapsulate(space.InverseTransformPoint(corner));
  return bounds;
}

Vector2 Util::GetBoundsOffset(const Bounds& bounds, int side, float addOffset) {
  // Extents are half sizes, so the result leads from the chosen side to the centre. Extents (50,
  // 20) with an addOffset of 5 give (55, 0) for Left and (-55, 0) for Right.
  return Vector2::Scale(Inwards(static_cast<UISide>(side)), Vector2(bounds.extents) + Vector2::one() * addOffset);
}

void Util::AnchorTo(RectTransform* src, int srcSide, RectTransform* tar, int tarSide, Node canvas, float addOffset) {
  if (src == nullptr || tar == nullptr || src == tar) return;
  const Bounds source = CalculateRelativeRectTransformBounds(canvas, src);
  const Bounds target = CalculateRelativeRectTransformBounds(canvas, tar);
  // Goes from the target's centre out to its side, then from there to the source's centre. Target
  // centre 0 with half width 50, source half width 20, sides Right and Left: 0 + 50 + 20 = 70, so
  // the edges touch at 50. An addOffset of 5 is applied on both sides and leaves a gap of 10. The
  // result is a canvas position, so src must be anchored at the canvas origin with its pivot in
  // its centre.
  src->setAnchoredPosition(Vector2(target.center) - GetBoundsOffset(target, tarSide, addOffset) +
                           GetBoundsOffset(source, srcSide, addOffset));
}

// Shifts the target by the least amount that brings it into the area and returns whether it had to
// move.
bool Util::SetUIArea(RectTransform& target, engine::Rect area, Node canvas) {
  const Bounds bounds = CalculateRelativeRectTransformBounds(canvas, &target);
  // The upper limits are half the width and height, so the area must be centred on the canvas
  // origin: x -500, y -300, width 1000 and height 600 allow -500 to 500 and -300 to 300.
  const Vector2 move(MoveInside(bounds.min().x, bounds.max().x, area.x, area.width / 2),
                     MoveInside(bounds.min().y, bounds.max().y, area.y, area.height / 2));
  target.setAnchoredPosition(target.anchoredPosition() + move);
  return move != Vector2::zero();
}

void Util::SetTextWithEllipsis(engine::Text* textComponent, std::string_view value) {
  if (textComponent == nullptr) return;
  const int visible = textComponent->LayOut(value).visibleCount();
  // Compares signed with unsigned by value; a plain comparison would turn a negative count into a
  // huge one.
  if (std::cmp_greater_equal(visible, engine::Utf16Length(value))) return textComponent->setText(value);
  // Gives up one visible unit to make room for the ellipsis: eight letters with five visible keep
  // four. The max keeps the prefix length at 0 when nothing fits, leaving the ellipsis alone.
  textComponent->setText(std::string(engine::Utf16Prefix(value, std::max(visible - 1, 0))) + "…");
}

// Offers the drop to the objects under the position in raycast order and stops at the first that
// takes it. Without a handler the result is false.
bool Util::FireUIDroperEvent(Vector2 screenPos, int customId) {
  const auto& dropHandler = engine::Service<DropTargets>().handler;
  for (engine::SceneObject* object : engine::EventSystem::RaycastAll(screenPos)) {
    if (dropHandler && dropHandler(*object, customId)) return true;
  }
  return false;
}

void Util::SetDropHandler(std::function<bool(engine::SceneObject&, int)> handler) {
  engine::Service<DropTargets>().handler = std::move(handler);
}

void Util::PlayTouchEffect(Vector2 touchpos, int touchType) {
  LuaFun::GameButtonTouchEffect().Call(touchpos, touchType);
}

// The id may belong to several tweens; PlayAll and TweenPause's PauseAll act on the whole group.
void Util::TweenPlay(std::string_view targetOrId) { engine::Tween::PlayAll(TweenId(targetOrId)); }

void Util::TweenPause(std::string_view targetOrId) { engine::Tween::PauseAll(TweenId(targetOrId)); }

engine::Tween& Util::TweenTo(lua::Function callBack, lua::Function complete, float startValue, float endValue,
                             float duration) {
  // Both Lua functions are captured by copy, since the tween calls them after this function has
  // returned.
  return engine::tweens::Number([callBack](float value) { callBack.Call(value); }, startValue, endValue, duration)
      .OnComplete([complete] { complete.Call(); });
}

void Util::DescribeUi(meta::Class<Util>& c) {
  c.Static("WorldToCanvasPositionEx", [](Node canvas, engine::Camera* camera, float posX, float posY, float posZ) {
    const Vector2 point = WorldToCanvasPosition(canvas, camera, {posX, posY, posZ});
    return std::pair(point.x, point.y);
  });
  c.Static("CalculateRelativeRectTransformBoundsEx", [](Node root, Node child) {
    // Passes on the centre only; scripts that need the size use the variant without "Ex".
    const Vector3 centre = CalculateRelativeRectTransformBounds(root, child).center;
    return std::tuple(centre.x, centre.y, centre.z);
  });
  c.Static("GetBoundsOffsetEx", [](const Bounds& bounds, int side, float addOffset) {
    const Vector2 offset = GetBoundsOffset(bounds, side, addOffset);
    return std::pair(offset.x, offset.y);
  });
  c.Static<&Util::WorldToCanvasPosition>("WorldToCanvasPosition");
  c.Static<&Util::CalculateRelativeRectTransformBounds>("CalculateRelativeRectTransformBounds");
  c.Static<&Util::GetBoundsOffset>("GetBoundsOffset");
  c.Static<&Util::AnchorTo>("AnchorTo");
  c.Static<&Util::SetUIArea>("SetUIArea");
  c.Static<&Util::SetTextWithEllipsis>("SetTextWithEllipsis");
  c.Static<&Util::FireUIDroperEvent>("FireUIDroperEvent");
  // This and the next binding let scripts give the position as a three-component vector, whose z
  // is dropped, or as two numbers.
  c.Static("FireUIDroperEvent",
           [](Vector3 screenPos, int customId) { return FireUIDroperEvent(Vector2(screenPos), customId); });
  c.Static("FireUIDroperEvent", [](float x, float y, int customId) { return FireUIDroperEvent({x, y}, customId); });
  c.Static<&Util::PlayTouchEffect>("PlayTouchEffect");
  c.Static<&Util::TweenPlay>("TweenPlay");
  c.Static<&Util::TweenPause>("TweenPause");
  c.Static<&Util::TweenTo>("TweenTo");
}

}  // namespace game
