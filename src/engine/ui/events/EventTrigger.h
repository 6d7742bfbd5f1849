/*
 * Gives every UI handler interface an empty body in one component. Dispatch finds a handler by its
 * type and not by what it does, so an empty body is enough to end the search upwards at this
 * object.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/Handlers.h"

namespace engine {

/// Takes every UI event that reaches its object, so that none goes on to the objects above.
/// A subclass overrides the handlers that it cares for.
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler,
                     public ScrollHandler,
                     public UpdateSelectedHandler,
                     public SelectHandler,
                     public DeselectHandler,
                     public MoveHandler,
                     public SubmitHandler,
                     public CancelHandler {
 public:
  // Enter and exit are not searched for upwards: Pointer sends them to each object in the chain,
  // so the parents hear them as well.
  void OnPointerEnter(PointerEventData&) override {}
  void OnPointerExit(PointerEventData&) override {}
  void OnPointerDown(PointerEventData&) override {}
  void OnPointerUp(PointerEventData&) override {}
  void OnPointerClick(PointerEventData&) override {}
  void OnInitializePotentialDrag(PointerEventData&) override {}
  void OnBeginDrag(PointerEventData&) override {}
  // Makes this object the drag target of a press on it, so a scrolling list above gets no drag
  // from there.
  void OnDrag(PointerEventData&) override {}
  void OnEndDrag(PointerEventData&) override {}
  void OnDrop(PointerEventData&) override {}
  void OnScroll(PointerEventData&) override {}
  // Leaves `used` unset, so move, submit and cancel still follow.
  void OnUpdateSelected(BaseEventData&) override {}
  void OnSelect(BaseEventData&) override {}
  void OnDeselect(BaseEventData&) override {}
  void OnMove(AxisEventData&) override {}
  void OnSubmit(BaseEventData&) override {}
  void OnCancel(BaseEventData&) override {}

  static void Describe(meta::Class<EventTrigger, Component>& c);
};

}  // namespace engine
