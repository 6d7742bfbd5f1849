/*
 * Makes the listener's events usable from scripts. For each event, Relay publishes the callback
 * list and a handler that runs this list directly, so a script can both subscribe and raise the
 * event itself.
 */
#include "ui/window/EventTriggerListener.h"

#include "framework/lua/CallbackType.h"

namespace game {
namespace {

using Listener = EventTriggerListener;

/// Publishes the list "on<event>" and the handler "On<event>" that runs it.
template <auto List, class Data = engine::PointerEventData>
void Relay(meta::Class<Listener, engine::EventTrigger>& c, const std::string& event) {
  c.Field<List>("on" + event, Script);
  // "PointerClick" yields "onPointerClick" and "OnPointerClick", which differ only in the first
  // letter's case. The data is passed on as a pointer, so a script's nil reaches the callbacks as
  // null.
  c.Method("On" + event, [](Listener& self, Data* eventData) { (self.*List)(self.gameObject(), eventData); });
}

}  // namespace

void EventTriggerListener::Describe(meta::Class<EventTriggerListener, EventTrigger>& c) {
  c.Publish("ClientFramework");
  for (const char* name : {"PointerEventDelegate", "BaseEventDelegate", "AxisEventDelegate"}) {
    PublishCallbackType("ClientFramework.EventTriggerListener", name);
  }
  c.Static<&Listener::Get>("Get");
  Relay<&Listener::onPointerEnter>(c, "PointerEnter");
  Relay<&Listener::onPointerExit>(c, "PointerExit");
  Relay<&Listener::onPointerDown>(c, "PointerDown");
  Relay<&Listener::onPointerUp>(c, "PointerUp");
  Relay<&Listener::onPointerClick>(c, "PointerClick");
  Relay<&Listener::onInitializePotentialDrag>(c, "InitializePotentialDrag");
  Relay<&Listener::onBeginDrag>(c, "BeginDrag");
  Relay<&Listener::onDrag>(c, "Drag");
  Relay<&Listener::onEndDrag>(c, "EndDrag");
  Relay<&Listener::onDrop>(c, "Drop");
  Relay<&Listener::onScroll>(c, "Scroll");
  // The data type is named here because Relay otherwise assumes pointer data; it has to fit what
  // the list takes.
  Relay<&Listener::onUpdateSelected, engine::BaseEventData>(c, "UpdateSelected");
  Relay<&Listener::onSelect, engine::BaseEventData>(c, "Select");
  Relay<&Listener::onDeselect, engine::BaseEventData>(c, "Deselect");
  // Move is the one event with axis data.
  Relay<&Listener::onMove, engine::AxisEventData>(c, "Move");
  Relay<&Listener::onSubmit, engine::BaseEventData>(c, "Submit");
  Relay<&Listener::onCancel, engine::BaseEventData>(c, "Cancel");
}

}  // namespace game
