/*
 * Moves the content of a scroll rect by code, to an end or to a child, and puts a temporary
 * loading row among the children. Jumps and slides are routines that wait for the end of the
 * frame, so the content moves only after the call has returned. CenterOnItem instead starts its
 * tween at once, from positions cached in _childrenPos. The loading row stays until its timeout or
 * HideLoading, and the end of a drag settles its layout.
 */
#include "ui/scroll/UIScrollRect.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayoutGroup.h"
#include "framework/resources/ResourceManager.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

constexpr int kSlideSteps = 10;
constexpr float kCentringSeconds = 1;
constexpr float kLoadingRowHeight = 100;

/// Null when there is no such child, or it is no rectangle.
const RectTransform* ChildRect(const RectTransform* parent, int index) {
  if (!parent || index < 0 || index >= parent->childCount()) return nullptr;
  return RectTransform::Of(parent->GetChild(index).gameObject());
}

Vector2 ChildSize(const RectTransform& parent, int index) {
  const RectTransform* child = ChildRect(&parent, index);
  return child ? child->sizeDelta() : Vector2{};
}

/// The way that the content moves to show later children: left, or up.
float Onwards(int axis) { return axis == 0 ? -1 : 1; }

}  // namespace

void UIScrollRect::ResetScroll() {
  clearChildrenPos();
  SetContentPosition({});
}

void UIScrollRect::SetContentPosition(Vector2 position) {
  SetContentAnchoredPosition(position);
  onValueChanged(normalizedPosition());
}

void UIScrollRect::ScrollToBottom() {
  if (isActiveAndEnabled()) StartRoutine(JumpTo(Vector2::zero()));
}

void UIScrollRect::ScrollToTop() {
  if (isActiveAndEnabled()) StartRoutine(JumpTo(Vector2::up()));
}

engine::Routine UIScrollRect::JumpTo(Vector2 normalized) {
  // This lets go of the finger and ends the coasting.
  setEnabled(false);
  setEnabled(true);
  co_await engine::EndOfFrame{};
  setNormalizedPosition(normalized);
}

void UIScrollRect::ScrollToBottom(int contentChildIndex) {
  if (isActiveAndEnabled()) StartRoutine(SlideByChild(contentChildIndex, 1));
}

void UIScrollRect::ScrollToTop(int contentChildIndex) { StartRoutine(SlideByChild(contentChildIndex, -1)); }

engine::Routine UIScrollRect::SlideByChild(int index, float direction) {
  if (!ChildRect(content, index)) co_return;
  co_await engine::EndOfFrame{};
  // Looked up again, since the child may have gone during the wait.
  const RectTransform* child = ChildRect(content, index);
  if (!child) co_return;
  float top = content->offsetMax().y;
  // How far the child reaches below the view, with its local y taken as its upper edge. A child at
  // y -500 and 100 high, with top at 0 and a view 300 high, gives 500 - 0 + 100 - 300 = 300, which
  // makes ten steps of 30. At zero or less nothing moves.
  const float hidden = -child->localPosition().y - top + child->rect().height - rectTransform().rect().height;
  if (hidden <= 0) co_return;
  for (int step = 0; step < kSlideSteps && content; ++step) {
    // The edge is summed up here and not read back, so other vertical moves during the slide are
    // overwritten.
    top += direction * hidden / kSlideSteps;
    content->setOffsetMax({content->offsetMax().x, top});
    co_await engine::EndOfFrame{};
  }
}

float UIScrollRect::GetChildItemWidth(int index, const RectTransform& parent) { return ChildSize(parent, index).x; }

float UIScrollRect::GetChildItemHeight(int index, const RectTransform& parent) { return ChildSize(parent, index).y; }

void UIScrollRect::CenterOnItem(int index, const engine::SceneObject& scroll) {
  const ScrollRect* scroller = scroll.GetComponent<ScrollRect>();
  if (!scroller || !scroller->content || (!scroller->horizontal && !scroller->vertical)) return;
  const int axis = scroller->horizontal ? 0 : 1;
  // The cache does not record its scroll rect or axis, so it has to be cleared before another one
  // is passed or after the children change.
  if (_childrenPos.empty()) MeasureChildren(*scroller, axis);
  if (index < 0 || index >= std::ssize(_childrenPos)) return;

  Vector3 target = _childrenPos[index];
  const float length = std::max(scroller->content->sizeDelta()[axis], 0.0f);
  // Flips the sign so that onward is positive, limits the shift to the content's length, and flips
  // back. A horizontal target of 100 becomes -100, is raised to 0, and the content stays at its
  // start.
  target[axis] = Onwards(axis) * engine::Clamp(Onwards(axis) * target[axis], 0, length);
  if (centring_) centring_->Kill();
  centring_ = engine::tweens::LocalMove(*scroller->content, target, kCentringSeconds);
}

void UIScrollRect::MeasureChildren(const ScrollRect& scroller, int axis) {
  const RectTransform& row = *scroller.content;
  const engine::LineLayoutGroup* layout = row.GetComponent<engine::LineLayoutGroup>();
  const float spacing = layout ? layout->spacing() : 0;
  Vector3 position(Vector2(row.localPosition()));
  // Runs along the row from half a view before its start. With a view of 300, children of 100 and
  // a spacing of 10, the horizontal positions come out as 100, -10 and -120.
  float start = -scroller.rectTransform().rect().size()[axis] / 2;
  for (int index = 0; index < row.childCount(); ++index) {
    const float size = axis == 0 ? GetChildItemWidth(index, row) : GetChildItemHeight(index, row);
    position[axis] = Onwards(axis) * (start + size / 2);
    // A child without a rectangle still gets an entry, with size zero, so the entries keep the
    // children's indices.
    _childrenPos.push_back(position);
    start += size + spacing;
  }
}

void UIScrollRect::ShowLoading(bool isTop, float waitTime) {
  if (m_LoadingItem || !content || !gameObject().activeInHierarchy()) return;
  const auto original = ResourceManager::Ins()->LoadPrefab("UIPre/Tip/", "LoadingPanel");
  if (!original) return;
  m_IsLoadingTop = isTop;
  m_LoadingItem = engine::SceneObject::Instantiate(*original, content);
  m_LoadingItem->transform().setLocalScale(Vector3::one());
  PlaceLoadingContent({0, -kLoadingRowHeight / 2, 0});
  if (isTop) {
    GiveLoadingRowItsHeight();
    m_LoadingItem->transform().SetAsFirstSibling();
  }
  // HideLoading leaves the timer running. Without this stop, a row hidden after 2 of its 5 seconds
  // and shown again at 3 would be removed at 5 by the old timer.
  StopRoutine(loadingTimeout_);
  loadingTimeout_ = StartRoutine(HideLoadingAfter(waitTime));
}

engine::Routine UIScrollRect::HideLoadingAfter(float seconds) {
  // Even a waitTime of 0 keeps the row until the next frame.
  co_await engine::NextFrame{};
  co_await engine::Seconds{seconds};
  HideLoading();
}

void UIScrollRect::HideLoading() {
  // The reference is emptied first, so IsShowLoading is false at once and a second call does
  // nothing.
  if (engine::SceneObject* row = std::exchange(m_LoadingItem, nullptr)) row->Destroy();
}

void UIScrollRect::OnEndDrag(engine::PointerEventData& event) {
  ReportingScrollRect::OnEndDrag(event);
  if (!m_LoadingItem) return;
  // A last row gets its height only now. A first row has had it since ShowLoading, and its inner
  // content moves from -50 to 0.
  GiveLoadingRowItsHeight();
  if (m_IsLoadingTop) PlaceLoadingContent({});
}

void UIScrollRect::GiveLoadingRowItsHeight() const {
  m_LoadingItem->GetOrAddComponent<engine::LayoutElement>().setPreferredHeight(kLoadingRowHeight);
}

void UIScrollRect::PlaceLoadingContent(Vector3 position) const {
  if (engine::Transform* inner = m_LoadingItem->transform().Find("Content")) inner->setLocalPosition(position);
}

void UIScrollRect::Describe(meta::Class<UIScrollRect, ReportingScrollRect>& c) {
  using Jump = void (UIScrollRect::*)();
  using Slide = void (UIScrollRect::*)(int);
  c.Method<&UIScrollRect::ResetScroll>("ResetScroll", ByName);
  c.Method<&UIScrollRect::SetContentPosition>("SetContentPosition", ByName);
  // The casts choose between the overloads, which share one registered name.
  c.Method<static_cast<Jump>(&UIScrollRect::ScrollToBottom)>("ScrollToBottom", ByName);
  c.Method<static_cast<Slide>(&UIScrollRect::ScrollToBottom)>("ScrollToBottom", ByName);
  c.Method<static_cast<Jump>(&UIScrollRect::ScrollToTop)>("ScrollToTop", ByName);
  c.Method<static_cast<Slide>(&UIScrollRect::ScrollToTop)>("ScrollToTop", ByName);
  c.Method<&UIScrollRect::CenterOnItem>("CenterOnItem", ByName);
  c.Method<&UIScrollRect::clearChildrenPos>("clearChildrenPos", ByName);
  c.Method<&UIScrollRect::ShowLoading>("ShowLoading", ByName);
  c.Method<&UIScrollRect::HideLoading>("HideLoading", ByName);
}

}  // namespace game
