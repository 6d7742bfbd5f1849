#pragma once

#include "engine/ui/events/EventData.h"

/// A component hears a UI event by deriving from its handler, for as long as it is active and enabled.
/// Presses, clicks, drags, drops and the wheel go to the nearest object with a handler, from the one hit upwards.
namespace engine {

struct EventHandler {
  virtual ~EventHandler() = default;
};

/// A pointer came over the object or one below it.
struct PointerEnterHandler : EventHandler {
  virtual void OnPointerEnter(PointerEventData& event) = 0;
};

/// It left them all, or the finger was lifted.
struct PointerExitHandler : EventHandler {
  virtual void OnPointerExit(PointerEventData& event) = 0;
};

struct PointerDownHandler : EventHandler {
  virtual void OnPointerDown(PointerEventData& event) = 0;
};

/// Goes to the object that took the press, wherever the pointer is; also when another object's drag takes over.
struct PointerUpHandler : EventHandler {
  virtual void OnPointerUp(PointerEventData& event) = 0;
};

/// Pressed and released over the same handler, with no other object's drag between.
struct PointerClickHandler : EventHandler {
  virtual void OnPointerClick(PointerEventData& event) = 0;
};

/// Goes to the `DragHandler`'s object at the press.
struct InitializePotentialDragHandler : EventHandler {
  virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};

/// Goes to the `DragHandler`'s object once the pointer has passed the drag threshold.
struct BeginDragHandler : EventHandler {
  virtual void OnBeginDrag(PointerEventData& event) = 0;
};

/// Once in each frame of a drag in which the pointer moved.
struct DragHandler : EventHandler {
  virtual void OnDrag(PointerEventData& event) = 0;
};

struct EndDragHandler : EventHandler {
  virtual void OnEndDrag(PointerEventData& event) = 0;
};

/// A drag was released over the object.
struct DropHandler : EventHandler {
  virtual void OnDrop(PointerEventData& event) = 0;
};

/// The wheel turned over the object.
struct ScrollHandler : EventHandler {
  virtual void OnScroll(PointerEventData& event) = 0;
};

/// Every frame, while the object is selected.
struct UpdateSelectedHandler : EventHandler {
  virtual void OnUpdateSelected(BaseEventData& event) = 0;
};

struct SelectHandler : EventHandler {
  virtual void OnSelect(BaseEventData& event) = 0;
};

struct DeselectHandler : EventHandler {
  virtual void OnDeselect(BaseEventData& event) = 0;
};

/// An arrow key, while the object is selected.
struct MoveHandler : EventHandler {
  virtual void OnMove(AxisEventData& event) = 0;
};

/// The return key, while the object is selected.
struct SubmitHandler : EventHandler {
  virtual void OnSubmit(BaseEventData& event) = 0;
};

/// The escape key, while the object is selected.
struct CancelHandler : EventHandler {
  virtual void OnCancel(BaseEventData& event) = 0;
};

}  // namespace engine
