/*
 * Compares each drag position with the one before it, kept in `_startTouchPos`, and reports the
 * direction of that single step, not of the whole drag.
 */
#include "ui/widgets/UIDragDir.h"

namespace game {
namespace {

// The order of the tests sets the priority: a step of (2, -45) is `Right`, and only x equal to 0
// lets y decide.
E_DragDir DirectionOf(engine::Vector2 step) {
  if (step.x > 0) return E_DragDir::Right;
  if (step.x < 0) return E_DragDir::Left;
  if (step.y < 0) return E_DragDir::Down;
  return step.y > 0 ? E_DragDir::Up : E_DragDir::None;
}

}  // namespace

void UIDragDir::OnDrag(engine::PointerEventData& event) {
  const E_DragDir direction = DirectionOf(event.position - std::exchange(_startTouchPos, event.position));
  if (direction != E_DragDir::None) Report(UIEVENT::UIDRAGDIR, direction, *this);
}

void UIDragDir::Describe(meta::Class<UIDragDir, UiComponent>& c) {
  c.Publish("Game.UI");
  DescribeReporting(c);
  c.Method<&UIDragDir::OnBeginDrag>("OnBeginDrag");
  c.Method<&UIDragDir::OnDrag>("OnDrag");
  c.Method<&UIDragDir::OnEndDrag>("OnEndDrag");
}

}  // namespace game
