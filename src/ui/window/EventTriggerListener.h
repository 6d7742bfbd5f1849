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
  BaseEventDelegate onUpdateSelected;
  BaseEventDelegate onSelect;
  BaseEventDelegate onDeselect;
  AxisEventDelegate onMove;
  BaseEventDelegate onSubmit;
  BaseEventDelegate onCancel;

  /// The object's listener, added when it has none.
  static EventTriggerListener& Get(engine::SceneObject& go) { return go.GetOrAddComponent<EventTriggerListener>(); }

  void OnPointerEnter(engine::PointerEventData& data) override { onPointerEnter(gameObject(), &data); }
  void OnPointerExit(engine::PointerEventData& data) override { onPointerExit(gameObject(), &data); }
  void OnPointerDown(engine::PointerEventData& data) override { onPointerDown(gameObject(), &data); }
  void OnPointerUp(engine::PointerEventData& data) override { onPointerUp(gameObject(), &data); }
  void OnPointerClick(engine::PointerEventData& data) override { onPointerClick(gameObject(), &data); }
  void OnInitializePotentialDrag(engine::PointerEventData& data) override {
    onInitializePotentialDrag(gameObject(), &data);
  }
  void OnBeginDrag(engine::PointerEventData& data) override { onBeginDrag(gameObject(), &data); }
  void OnDrag(engine::PointerEventData& data) override { onDrag(gameObject(), &data); }
  void OnEndDrag(engine::PointerEventData& data) override { onEndDrag(gameObject(), &data); }
  void OnDrop(engine::PointerEventData& data) override { onDrop(gameObject(), &data); }
  void OnScroll(engine::PointerEventData& data) override { onScroll(gameObject(), &data); }
  void OnUpdateSelected(engine::BaseEventData& data) override { onUpdateSelected(gameObject(), &data); }
  void OnSelect(engine::BaseEventData& data) override { onSelect(gameObject(), &data); }
  void OnDeselect(engine::BaseEventData& data) override { onDeselect(gameObject(), &data); }
  void OnMove(engine::AxisEventData& data) override { onMove(gameObject(), &data); }
  void OnSubmit(engine::BaseEventData& data) override { onSubmit(gameObject(), &data); }
  void OnCancel(engine::BaseEventData& data) override { onCancel(gameObject(), &data); }

  static void Describe(meta::Class<EventTriggerListener, EventTrigger>& c);
};

}  // namespace game
