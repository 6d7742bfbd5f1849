#pragma once

#include <optional>

#include "engine/meta/Event.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/events/Handlers.h"

namespace engine {

/// What happens where the content ends.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// Moves a content rectangle behind a viewport by drags and the wheel. It hides nothing: a mask does that.
/// A subclass that overrides a hook or a handler calls this class's too.
class ScrollRect : public UiComponent,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  ///< Its own rectangle when none is set.
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movement = ScrollMovement::Elastic;
  float elasticity = 0.1f;  ///< About the seconds that springing back takes.
  bool inertia = true;
  float decelerationRate = 0.135f;  ///< The part of the speed that is left after a second.
  float scrollSensitivity = 40;     ///< Units per wheel notch.

  /// Raised with the normalized position, late in each frame in which the content has moved or changed its size.
  Event<Vector2> onValueChanged;

  /// From (0, 0) at the left and bottom end to (1, 1) at the right and top end. Setting it ends the movement.
  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void setNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const { return Normalized(0); }
  void setHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
  float verticalNormalizedPosition() const { return Normalized(1); }
  void setVerticalNormalizedPosition(float position) { SetNormalized(1, position); }

  /// Of the content, in units per second.
  Vector2 velocity() const { return velocity_; }
  void setVelocity(Vector2 velocity);
  void StopMovement() { velocity_ = {}; }

  /// Sets the content's anchored position along the axes that scroll. A drag goes on from there.
  void SetContentAnchoredPosition(Vector2 position);

  /// The rectangle that the content is seen through.
  RectTransform& view() const { return viewport ? *viewport : rectTransform(); }
  /// What the content covers, in the space of `view`; empty without content.
  Rect ContentArea() const;

  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;

  static void Describe(meta::Class<ScrollRect, UiComponent>& c);

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  /// The anchored positions along one axis between which the content fills the view.
  struct Range {
    float low;
    float high;
  };

  struct Grip {
    int pointerId;
    Vector2 pointerStart;
    Vector2 contentStart;
  };

  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Range RangeOf(int axis) const;
  /// The nearest anchored position at which the content may rest.
  float Confine(int axis, float position) const;
  float Normalized(int axis) const;
  void SetNormalized(int axis, float normalized);
  void MoveContent(int axis, float position);
  void Coast(int axis, float seconds);
  void ReportChange();

  Vector2 velocity_;
  std::optional<Grip> grip_;
  Vector2 lastPosition_;
  Vector2 lastContentSize_;
  Vector2 lastViewSize_;
};

}  // namespace engine
