#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/events/Handlers.h"
#include "ui/scroll/ScrollPhase.h"
#include "ui/window/WindowReporter.h"

namespace game {

/// A scroller over one value, which a drag moves and which then coasts, springs back into its limits and snaps onto a
/// child. Child n is centred at -n times the span of a child; a derived class says what the value looks like.
/// Speeds are per frame. It reports only to a window that is set, and looks for none.
class UIScrollBase : public engine::UiComponent,
                     public WindowReporter,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
 public:
  enum class MovementType { Horizon, Vertical };

  /// What is moved; its children are the items.
  engine::Ref<engine::RectTransform> content;
  /// Drags are measured in its space; in the scroller's own when none is set.
  engine::Ref<engine::RectTransform> viewPort;
  /// Whether every step of a drag is reported.
  bool enableDragginEvent = false;
  /// Whether the first frame calls `ResetChildren`.
  bool initOnStart = false;
  MovementType moveType = MovementType::Horizon;
  /// The value after a reset; a ring also widens its limits by it.
  float limitExpand = 0;
  /// Smaller speeds and distances count as none.
  float stopLimit = 0.5f;

  bool monentumEnable = true;
  /// The part of the momentum that each frame takes.
  float momentumDecay = 0.1f;
  float momentumLimit = 15;
  /// The factor of the momentum at a release.
  float momentBoost = 1;

  bool dragInverse = false;
  /// Value per unit that the pointer moves.
  float dragSpeed = 0.5f;
  /// The dead zone at the start of a drag.
  float dragThreshold = 0.15f;

  bool centerOnChild = true;
  /// The largest overshoot of a snap, as a part of a child's span.
  float centerOnChildDecay = 0.33f;
  /// The overshoot of a snap, in fortieths of its way.
  float centerOnChildFlap = 10;

  // The ratios are what a child loses per unit of its offset from the centre.
  bool fadeFromCenter = false;
  float fadeRatio = 0.01f;
  bool scaleFromCenter = false;
  float scaleRatio = 0.5f;
  bool darkFromCenter = false;
  float darkRatio = 0.01f;

  float value() const { return _CurrValue; }

  /// Counts the active children and starts over at the first.
  virtual void ResetChildren();
  /// Glides to a child. Like `TurnTo`, it does nothing without `centerOnChild` or outside the children.
  void ScrollTo(int childIndex);
  /// Jumps to a child.
  virtual void TurnTo(int childIndex);
  /// Moves on by so many children, whatever the limits.
  void TurnBy(float children);

  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;

  static void Describe(meta::Class<UIScrollBase, UiComponent>& c);

 protected:
  struct Limits {
    float lower = 0;
    float upper = 0;
  };

  void Start() override;
  void LateUpdate() override;
  void OnDisable() override { ForgetDrag(); }

  // These three are called only while there is a content.

  /// At a reset that finds active children: places them if need be, and gives the limits of the value.
  virtual Limits Arrange(int childCount) = 0;
  /// Shows the value.
  virtual void PlaceContent() = 0;
  /// How far a child is from the centre.
  virtual float GetChildOffset(const engine::Transform& child) const = 0;

  engine::RectTransform& view() const { return viewPort ? *viewPort : rectTransform(); }
  int dragAxis() const { return moveType == MovementType::Horizon ? 0 : 1; }
  /// The value at which a child is centred.
  float ValueOf(int childIndex) const { return -static_cast<float>(childIndex) * _ValuePerChild; }

  float _ValuePerChild = 0;

 private:
  std::optional<engine::Vector2> LocalPoint(const engine::PointerEventData& event) const;
  void Drag(float volume);
  void ForgetDrag();

  void TrackMomentum();
  void Coast();
  void Snap();
  void SpringBack();

  bool CanCenterOn(int childIndex) const { return centerOnChild && childIndex >= 0 && childIndex < _ChildCount; }
  float Confined(float wanted) const { return engine::Clamp(wanted, _ValueLimit.lower, _ValueLimit.upper); }
  void ProcessCenterOnChild();
  /// Makes the snap overshoot its target in proportion to `way`.
  void Flap(float way);
  void OnCenterOnChild() const;
  void OnScroll();
  void Shade(engine::SceneObject& child) const;

  engine::Vector2 _PointerStartLocalCursor;
  float _DragAmount = 0;
  bool _DragBegin = false;
  /// Whether the drag has left the dead zone.
  bool _Dragging = false;
  float _Momentum = 0;
  float _StartValue = 0;
  float _CurrValue = 0;
  float _LastValue = 0;
  /// Where the snap goes, the overshoot `_FlapValue` included.
  float _ChildCenterValue = 0;
  float _FlapValue = 0;
  Limits _ValueLimit;
  int _ChildCount = 0;
  /// Negative when a release chose it.
  int _ChildCenterIndex = 0;
};

}  // namespace game
