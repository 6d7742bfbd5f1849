#include "ui/window/EventTriggerListener.h"

#include "framework/lua/CallbackType.h"

namespace game {
namespace {

using Listener = EventTriggerListener;

/// Publishes the list "on<event>" and the handler "On<event>" that runs it.
template <auto List, auto Handler>
void Relay(meta::Class<Listener, engine::EventTrigger>& c, const std::string& event) {
  c.Field<List>("on" + event, Script);
  c.Method<Handler>("On" + event);
}

}  // namespace

void EventTriggerListener::Describe(meta::Class<EventTriggerListener, EventTrigger>& c) {
  c.Publish("ClientFramework");
  for (const char* name : {"PointerEventDelegate", "BaseEventDelegate", "AxisEventDelegate"}) {
    PublishCallbackType("ClientFramework.EventTriggerListener", name);
  }
  c.Static<&Listener::Get>("Get");
  Relay<&Listener::onPointerEnter, &Listener::OnPointerEnter>(c, "PointerEnter");
  Relay<&Listener::onPointerExit, &Listener::OnPointerExit>(c, "PointerExit");
  Relay<&Listener::onPointerDown, &Listener::OnPointerDown>(c, "PointerDown");
  Relay<&Listener::onPointerUp, &Listener::OnPointerUp>(c, "PointerUp");
  Relay<&Listener::onPointerClick, &Listener::OnPointerClick>(c, "PointerClick");
  Relay<&Listener::onInitializePotentialDrag, &Listener::OnInitializePotentialDrag>(c, "InitializePotentialDrag");
  Relay<&Listener::onBeginDrag, &Listener::OnBeginDrag>(c, "BeginDrag");
  Relay<&Listener::onDrag, &Listener::OnDrag>(c, "Drag");
  Relay<&Listener::onEndDrag, &Listener::OnEndDrag>(c, "EndDrag");
  Relay<&Listener::onDrop, &Listener::OnDrop>(c, "Drop");
  Relay<&Listener::onScroll, &Listener::OnScroll>(c, "Scroll");
  Relay<&Listener::onUpdateSelected, &Listener::OnUpdateSelected>(c, "UpdateSelected");
  Relay<&Listener::onSelect, &Listener::OnSelect>(c, "Select");
  Relay<&Listener::onDeselect, &Listener::OnDeselect>(c, "Deselect");
  Relay<&Listener::onMove, &Listener::OnMove>(c, "Move");
  Relay<&Listener::onSubmit, &Listener::OnSubmit>(c, "Submit");
  Relay<&Listener::onCancel, &Listener::OnCancel>(c, "Cancel");
}

}  // namespace game
