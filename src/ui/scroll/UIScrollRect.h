#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "ui/scroll/ReportingScrollRect.h"

namespace game {

/// A reporting scroll rect that can go to its ends and its children, and show a loading row.
class UIScrollRect : public ReportingScrollRect {
 public:
  /// Puts the content at its origin and forgets where the children are.
  void ResetScroll();
  /// Moves the content and raises `onValueChanged` at once.
  void SetContentPosition(engine::Vector2 position);

  // These jump at the end of the frame, when the layout has been made.
  void ScrollToBottom();
  void ScrollToTop();
  // In ten frames, these move the content's upper edge up or down by as much as the child reaches below the view.
  void ScrollToBottom(int contentChildIndex);
  void ScrollToTop(int contentChildIndex);

  /// Tweens the content of the scroll rect on `scroll` so that a child is centred, as far as the content's ends allow.
  /// The children are measured only once, until `clearChildrenPos`.
  void CenterOnItem(int index, const engine::SceneObject& scroll);
  void clearChildrenPos() { _childrenPos.clear(); }
  static float GetChildItemWidth(int index, const engine::RectTransform& parent);
  static float GetChildItemHeight(int index, const engine::RectTransform& parent);

  /// Adds the template "LoadingPanel" as the first or last row for `waitTime` seconds, unless it is showing.
  void ShowLoading(bool isTop, float waitTime);
  void HideLoading();
  bool IsShowLoading() const { return static_cast<bool>(m_LoadingItem); }

  void OnEndDrag(engine::PointerEventData& event) override;

  static void Describe(meta::Class<UIScrollRect, ReportingScrollRect>& c);

 private:
  engine::Routine JumpTo(engine::Vector2 normalized);
  engine::Routine SlideByChild(int index, float direction);
  void MeasureChildren(const ScrollRect& scroller, int axis);

  engine::Routine HideLoadingAfter(float seconds);
  void GiveLoadingRowItsHeight() const;
  void PlaceLoadingContent(engine::Vector3 position) const;

  engine::Ref<engine::SceneObject> m_LoadingItem;
  bool m_IsLoadingTop = false;
  engine::RoutineHandle loadingTimeout_;
  /// For each child, the content's local position that centres it.
  std::vector<engine::Vector3> _childrenPos;
  engine::Ref<engine::Tween> centring_;
};

}  // namespace game
