/*
 * Moves a row of children by one number, _CurrValue, which falls as later children come to the
 * centre. Drags and the calls to scroll or turn change that number or its target. LateUpdate
 * carries it on after release: momentum first, then the snap to a child, then the return from
 * beyond the limits. After a change, OnScroll places the content and shades the children.
 * ResetChildren has to come first, since it counts the children and takes the limits from Arrange.
 */
#include "ui/scroll/UIScrollBase.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

using engine::Clamp;

/// Beyond a limit, movement is this many times smaller.
constexpr float kResistance = 5;
// Each frame covers one such part of the way that is left.
constexpr float kSnapParts = 3;
constexpr float kSpringParts = 10;
// The overshoot for a centerOnChildFlap of 1, as a share of the way: 400 gives 10.
constexpr float kFlapUnit = 0.025f;

}  // namespace

void UIScrollBase::Start() {
  if (!content) {
    engine::Log::Error("content is null! Set it!");
    return setEnabled(false);
  }
  if (initOnStart) ResetChildren();
}

// The target starts at 0 but the value at limitExpand, so with centerOnChild on, Snap glides from
// one to the other. Without active children the old limits stay.
void UIScrollBase::ResetChildren() {
  if (!content) return;
  const auto children = content->gameObject().children();
  _ChildCount = static_cast<int>(std::count_if(children.begin(), children.end(),
                                               [](const engine::SceneObject* child) { return child->activeSelf(); }));
  if (_ChildCount > 0) _ValueLimit = Arrange(_ChildCount);
  _ChildCenterIndex = 0;
  _Dragging = false;
  _ChildCenterValue = _FlapValue = _Momentum = 0;
  _StartValue = _CurrValue = _LastValue = limitExpand;
  OnScroll();
  OnCenterOnChild();
}

// Sets only the target. Snap makes the glide, and LateUpdate reaches it only with centerOnChild on
// and no momentum to coast on.
void UIScrollBase::ScrollTo(int childIndex) {
  if (!CanCenterOn(childIndex)) return;
  _ChildCenterValue = ValueOf(childIndex);
  // Reads the old index, so the new one is stored afterwards.
  Flap(ValueOf(childIndex) - ValueOf(_ChildCenterIndex));
  _ChildCenterIndex = childIndex;
}

void UIScrollBase::TurnTo(int childIndex) {
  if (!CanCenterOn(childIndex)) return;
  _ChildCenterIndex = childIndex;
  _CurrValue = _ChildCenterValue = ValueOf(childIndex);
  OnScroll();
  OnCenterOnChild();
}

void UIScrollBase::TurnBy(float children) {
  _CurrValue -= _ValuePerChild * children;
  OnScroll();
}

std::optional<engine::Vector2> UIScrollBase::LocalPoint(const engine::PointerEventData& event) const {
  if (event.button != engine::PointerButton::Left) return std::nullopt;
  return view().ScreenPointToLocal(event.position, event.pressCamera);
}

void UIScrollBase::OnBeginDrag(engine::PointerEventData& event) {
  const auto point = LocalPoint(event);
  if (!point || !isActiveAndEnabled()) return;
  _DragBegin = true;
  _PointerStartLocalCursor = *point;
}

void UIScrollBase::OnDrag(engine::PointerEventData& event) {
  const auto point = LocalPoint(event);
  if (!point) return;
  const float moved = (*point - _PointerStartLocalCursor)[dragAxis()];
  if (!_Dragging) {
    _DragAmount += moved;
    if (std::abs(_DragAmount) < dragThreshold) return;
    _Dragging = true;
    // Pointer and value are taken at the same moment, so that later steps are measured from a
    // matching pair.
    _PointerStartLocalCursor = *point;
    _StartValue = _CurrValue;
    Report(UIEVENT::SCROLLDRAG, ScrollPhase::Begin);
  }
  Drag(moved * (dragInverse ? -dragSpeed : dragSpeed));
  if (enableDragginEvent) Report(UIEVENT::SCROLLDRAG, ScrollPhase::Step);
}

// Starts from _StartValue each time, so the resistance does not add up over the steps. If Confined
// takes a wanted 120 back to 100, the value becomes 100 + 20 / 5 = 104.
void UIScrollBase::Drag(float volume) {
  if (volume == 0) return;
  const float wanted = _StartValue + volume;
  _CurrValue = Confined(wanted) + (wanted - Confined(wanted)) / kResistance;
  OnScroll();
}

void UIScrollBase::OnEndDrag(engine::PointerEventData&) {
  ForgetDrag();
  // With momentum left, centring waits until Coast has run down.
  if (centerOnChild && (!monentumEnable || _Momentum == 0)) ProcessCenterOnChild();
  Report(UIEVENT::SCROLLDRAG, ScrollPhase::End);
  _Momentum *= momentBoost;
}

void UIScrollBase::ForgetDrag() {
  _Dragging = _DragBegin = false;
  _DragAmount = 0;
}

void UIScrollBase::LateUpdate() {
  if (monentumEnable && _DragBegin) return TrackMomentum();
  if (!content) return;
  if (monentumEnable && _Momentum != 0) return Coast();
  if (centerOnChild && _ChildCenterValue != _CurrValue) return Snap();
  SpringBack();
}

void UIScrollBase::TrackMomentum() {
  // The exchange keeps this frame's value for the next. A move from 40 to 52 gives 12, which a
  // limit of 10 cuts to 10.
  _Momentum = Clamp(_CurrValue - std::exchange(_LastValue, _CurrValue), -momentumLimit, momentumLimit);
}

void UIScrollBase::Coast() {
  // With a decay of 0.1, a momentum of 10 falls to 9, then 8.1. Shrinking by a share takes long to
  // reach zero, so stopLimit ends it.
  _Momentum -= _Momentum * momentumDecay;
  if (std::abs(_Momentum) < stopLimit) {
    _Momentum = 0;
    if (centerOnChild) ProcessCenterOnChild();
    return;
  }
  _CurrValue += Confined(_CurrValue) == _CurrValue ? _Momentum : _Momentum / kResistance;
  OnScroll();
}

// The target may include an overshoot. For a child at -200 and a flap of -5, the value first runs
// to -205; there the flap is taken off, the value returns to -200, and only this second arrival is
// reported.
void UIScrollBase::Snap() {
  if (std::abs(_ChildCenterValue - _CurrValue) < stopLimit) {
    _CurrValue = _ChildCenterValue;
    if (_FlapValue == 0) {
      OnCenterOnChild();
    } else {
      _ChildCenterValue -= std::exchange(_FlapValue, 0.0f);
    }
  }
  _CurrValue += (_ChildCenterValue - _CurrValue) / kSnapParts;
  OnScroll();
}

void UIScrollBase::SpringBack() {
  const float limit = Confined(_CurrValue);
  const float excess = _CurrValue - limit;
  if (excess == 0) return;
  // An excess of 50 loses 5 in this frame; one below stopLimit is dropped whole, which ends the
  // redrawing.
  _CurrValue = std::abs(excess) < stopLimit ? limit : _CurrValue - excess / kSpringParts;
  OnScroll();
}

void UIScrollBase::ProcessCenterOnChild() {
  // Stays 0 without children, so that the range given to Clamp is not reversed.
  const int last = std::max(_ChildCount - 1, 0);
  if (Confined(_CurrValue) != _CurrValue) {
    _ChildCenterIndex = _CurrValue > _ValueLimit.upper ? 0 : last;
    _ChildCenterValue = Confined(_CurrValue);
  } else if (_CurrValue != _ValueLimit.lower && _CurrValue != _ValueLimit.upper) {
    // The widened limits of a ring reach past its first and last child.
    _ChildCenterIndex = Clamp(engine::RoundToInt(_CurrValue / _ValuePerChild), -last, 0);
    // At 100 per child, a value of -230 gives the index -2, and ValueOf is asked for child 2.
    _ChildCenterValue = ValueOf(-_ChildCenterIndex);
  }
  Flap(_ChildCenterValue - _CurrValue);
}

// Adds to _ChildCenterValue, which must hold the plain centre beforehand. At 100 per child and a
// centerOnChildDecay of 0.05, the overshoot is at most 5 either way.
void UIScrollBase::Flap(float way) {
  const float largest = _ValuePerChild * centerOnChildDecay;
  _FlapValue = Clamp(way * centerOnChildFlap * kFlapUnit, -largest, largest);
  _ChildCenterValue += _FlapValue;
}

// ProcessCenterOnChild can leave the index negative, hence the absolute value.
void UIScrollBase::OnCenterOnChild() const { Report(UIEVENT::CENTERCHILD, std::abs(_ChildCenterIndex)); }

void UIScrollBase::OnScroll() {
  if (!content || !alive()) return;
  PlaceContent();
  for (int index = 0; index < content->childCount(); ++index) Shade(content->GetChild(index).gameObject());
}

void UIScrollBase::Shade(engine::SceneObject& child) const {
  const float offset = GetChildOffset(child.transform());
  // An offset of 200 at a ratio of 0.002 leaves 0.6; from 500 on, the result stays 0.
  const auto remainder = [offset](float ratio) { return std::max(1 - offset * ratio, 0.0f); };
  if (fadeFromCenter) child.GetOrAddComponent<engine::CanvasGroup>().setAlpha(remainder(fadeRatio));
  if (scaleFromCenter) child.transform().setLocalScale(engine::Vector3::one() * remainder(scaleRatio));
  if (!darkFromCenter) return;
  const float grey = remainder(darkRatio);
  const auto darken = [grey](engine::Graphic& graphic) { graphic.setColor({grey, grey, grey}); };
  child.ForEachComponentInChildren<engine::Image>(darken);
  child.ForEachComponentInChildren<engine::Text>(darken);
}

// The fields are marked Saved and not Script, so a derived class has to publish those that scripts
// may use, as UIScrollRectSimple does for its own base.
void UIScrollBase::Describe(meta::Class<UIScrollBase, UiComponent>& c) {
  meta::Enum<MovementType::Horizon, MovementType::Vertical>();
  DescribeReporting(c, Saved);
  c.Field<&UIScrollBase::content>("content", Saved);
  c.Field<&UIScrollBase::viewPort>("viewPort", Saved);
  c.Field<&UIScrollBase::enableDragginEvent>("enableDragginEvent", Saved);
  c.Field<&UIScrollBase::initOnStart>("initOnStart", Saved);
  c.Field<&UIScrollBase::moveType>("moveType", Saved);
  c.Field<&UIScrollBase::limitExpand>("limitExpand", Saved);
  c.Field<&UIScrollBase::stopLimit>("stopLimit", Saved);
  c.Field<&UIScrollBase::monentumEnable>("monentumEnable", Saved);
  c.Field<&UIScrollBase::momentumDecay>("momentumDecay", Saved);
  c.Field<&UIScrollBase::momentumLimit>("momentumLimit", Saved);
  c.Field<&UIScrollBase::momentBoost>("momentBoost", Saved);
  c.Field<&UIScrollBase::dragInverse>("dragInverse", Saved);
  c.Field<&UIScrollBase::dragSpeed>("dragSpeed", Saved);
  c.Field<&UIScrollBase::dragThreshold>("dragThreshold", Saved);
  c.Field<&UIScrollBase::centerOnChild>("centerOnChild", Saved);
  c.Field<&UIScrollBase::centerOnChildDecay>("centerOnChildDecay", Saved);
  c.Field<&UIScrollBase::centerOnChildFlap>("centerOnChildFlap", Saved);
  c.Field<&UIScrollBase::fadeFromCenter>("fadeFromCenter", Saved);
  c.Field<&UIScrollBase::fadeRatio>("fadeRatio", Saved);
  c.Field<&UIScrollBase::scaleFromCenter>("scaleFromCenter", Saved);
  c.Field<&UIScrollBase::scaleRatio>("scaleRatio", Saved);
  c.Field<&UIScrollBase::darkFromCenter>("darkFromCenter", Saved);
  c.Field<&UIScrollBase::darkRatio>("darkRatio", Saved);
  c.Method<&UIScrollBase::ResetChildren>("ResetChildren", ByName);
}

}  // namespace game
