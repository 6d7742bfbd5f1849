/*
 * Lets code subscribe to the UI events of a scene object without writing a component for it. Get
 * finds or adds the listener, callers add callbacks to its public lists, and each handler override
 * runs the list of the same name. The lists belong to the component, so all who call Get for one
 * object share them.
 */
#pragma once

#include "engine/meta/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventTrigger.h"

namespace game {

/// Turns the UI events of one scene object into callbacks, each called with that object and the event's data.
class EventTriggerListener : public engine::EventTrigger {
 public:
  /// The event is null only when a script has called the handler without one.
  using PointerEventDelegate = engine::Event<engine::SceneObject&, engine::PointerEventData*>;
  using BaseEventDelegate = engine::Event<engine::SceneObject&, engine::BaseEventData*>;
  using AxisEventDelegate = engine::Event<engine::SceneObject&, engine::AxisEventData*>;

  // Pointer and drag events carry PointerEventData. Each list here is paired with the override
  // below that runs it, and with a Relay line in Describe, so a new event needs all three.
  PointerEventDelegate onPointerEnter;
  PointerEventDelegate onPointerExit;
  PointerEventDelegate onPointerDown;
  PointerEventDelegate onPointerUp;
  PointerEventDelegate onPointerClick;
  PointerEventDelegate onInitializePotentialDrag;
  PointerEventDelegate onBeginDrag;
  PointerEventDelegate onDrag;
  PointerEventDelegate onEndDrag;
  PointerEventDelegate onDrop;
  PointerEventDelegate onScroll;
  // Selection, submit and cancel events carry only the base event data.
  BaseEventDelegate onUpdateSelected;
  BaseEventDelegate onSelect;
  BaseEventDelegate onDeselect;
  // Takes axis data, unlike its neighbours, so a callback written for the other lists may not fit.
  AxisEventDelegate onMove;
  BaseEventDelegate onSubmit;
  BaseEventDelegate onCancel;

  /// The object's listener, added when it has none.
  static EventTriggerListener& Get(engine::SceneObject& go) { return go.GetOrAddComponent<EventTriggerListener>(); }

  // The overrides pass the address of the event they were given, so callbacks reached this way
  // never see null. The data stays the caller's: a callback should copy what it needs instead of
  // keeping the pointer. None of them calls the EventTrigger version, so what the base class would
  // do for the event does not happen.
  void OnPointerEnter(engine::PointerEventData& eventData) override { onPointerEnter(gameObject(), &eventData); }
  void OnPointerExit(engine::PointerEventData& eventData) override { onPointerExit(gameObject(), &eventData); }
  void OnPointerDown(engine::PointerEventData& eventData) override { onPointerDown(gameObject(), &eventData); }
  void OnPointerUp(engine::PointerEventData& eventData) override { onPointerUp(gameObject(), &eventData); }
  void OnPointerClick(engine::PointerEventData& eventData) override { onPointerClick(gameObject(), &eventData); }
  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override {
    onInitializePotentialDrag(gameObject(), &eventData);
  }
  void OnBeginDrag(engine::PointerEventData& eventData) override { onBeginDrag(gameObject(), &eventData); }
  void OnDrag(engine::PointerEventData& eventData) override { onDrag(gameObject(), &eventData); }
  void OnEndDrag(engine::PointerEventData& eventData) override { onEndDrag(gameObject(), &eventData); }
  void OnDrop(engine::PointerEventData& eventData) override { onDrop(gameObject(), &eventData); }
  void OnScroll(engine::PointerEventData& eventData) override { onScroll(gameObject(), &eventData); }
  // From here on the handlers get base data, except for OnMove.
  void OnUpdateSelected(engine::BaseEventData& eventData) override { onUpdateSelected(gameObject(), &eventData); }
  void OnSelect(engine::BaseEventData& eventData) override { onSelect(gameObject(), &eventData); }
  void OnDeselect(engine::BaseEventData& eventData) override { onDeselect(gameObject(), &eventData); }
  void OnMove(engine::AxisEventData& eventData) override { onMove(gameObject(), &eventData); }
  void OnSubmit(engine::BaseEventData& eventData) override { onSubmit(gameObject(), &eventData); }
  void OnCancel(engine::BaseEventData& eventData) override { onCancel(gameObject(), &eventData); }

  // Publishes Get, the lists and the handlers to the scripts.
  static void Describe(meta::Class<EventTriggerListener, EventTrigger>& c);
};

}  // namespace game
