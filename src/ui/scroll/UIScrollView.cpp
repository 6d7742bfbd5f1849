/*
 * Shows the scroll value as a straight shift of the content. Resets and turns wait for the end of
 * the frame, because the starting offset depends on the laid-out width of the view.
 */
#include "ui/scroll/UIScrollView.h"

#include <cmath>

namespace game {

engine::Routine UIScrollView::ResetAfterLayout() {
  co_await engine::EndOfFrame{};
  // The width also serves a vertical view: its templates are laid out for that.
  _OriginalValue = (view().rect().width - _ValuePerChild) / 2;
  // PlaceContent adds to _OriginalValue, so that is set before the reset. A view of 500 and
  // children of 100 give 200.
  UIScrollBase::ResetChildren();
}

engine::Routine UIScrollView::TurnAfterLayout(int childIndex) {
  co_await engine::EndOfFrame{};
  TurnToNow(childIndex);
}

void UIScrollView::PlaceContent() {
  // A falling value moves the content left, or up, towards later children; hence the opposite
  // signs.
  content->setAnchoredPosition(moveType == MovementType::Horizon ? engine::Vector2{_OriginalValue + value(), 0}
                                                                 : engine::Vector2{0, _OriginalValue - value()});
}

float UIScrollView::GetChildOffset(const engine::Transform& child) const {
  return std::abs((child.position() - view().position())[dragAxis()]);
}

void UIScrollView::Describe(meta::Class<UIScrollView, UIScrollBase>& c) {
  c.Field<&UIScrollView::valuePerChild>("valuePerChild", Saved);
}

}  // namespace game
