/*
 * Publishes the handlers of EventTrigger under their own names, one line for each. The names are
 * written out as strings beside the member pointers, so a handler that is added or renamed in the
 * class needs the same change here to be found by its new name.
 */
#include "engine/ui/events/EventTrigger.h"

#include "engine/meta/Class.h"

namespace engine {

void EventTrigger::Describe(meta::Class<EventTrigger, Component>& c) {
  c.Publish("Engine");
  c.Method<&EventTrigger::OnPointerEnter>("OnPointerEnter");
  c.Method<&EventTrigger::OnPointerExit>("OnPointerExit");
  c.Method<&EventTrigger::OnPointerDown>("OnPointerDown");
  c.Method<&EventTrigger::OnPointerUp>("OnPointerUp");
  c.Method<&EventTrigger::OnPointerClick>("OnPointerClick");
  c.Method<&EventTrigger::OnInitializePotentialDrag>("OnInitializePotentialDrag");
  c.Method<&EventTrigger::OnBeginDrag>("OnBeginDrag");
  c.Method<&EventTrigger::OnDrag>("OnDrag");
  c.Method<&EventTrigger::OnEndDrag>("OnEndDrag");
  c.Method<&EventTrigger::OnDrop>("OnDrop");
  c.Method<&EventTrigger::OnScroll>("OnScroll");
  c.Method<&EventTrigger::OnUpdateSelected>("OnUpdateSelected");
  c.Method<&EventTrigger::OnSelect>("OnSelect");
  c.Method<&EventTrigger::OnDeselect>("OnDeselect");
  c.Method<&EventTrigger::OnMove>("OnMove");
  c.Method<&EventTrigger::OnSubmit>("OnSubmit");
  c.Method<&EventTrigger::OnCancel>("OnCancel");
}

}  // namespace engine
