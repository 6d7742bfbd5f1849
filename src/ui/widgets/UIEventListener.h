/*
 * Forwards the click, enter and exit events of one object to native subscribers. The engine calls
 * the handler methods, and each raises its own event with the listener's object in place of the
 * pointer data, so one callback can serve several objects.
 */
#pragma once

#include "engine/meta/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/Handlers.h"

namespace game {

/// Click and hover callbacks for native code, each called with the listener's object.
class UIEventListener : public engine::Component,
                        public engine::PointerClickHandler,
                        public engine::PointerEnterHandler,
                        public engine::PointerExitHandler {
 public:
  using UIEventProxy = engine::Event<engine::SceneObject&>;

  UIEventProxy OnClick;
  UIEventProxy OnMouseEnter;
  UIEventProxy OnMouseExit;

  void OnPointerClick(engine::PointerEventData&) override { OnClick(gameObject()); }
  void OnPointerEnter(engine::PointerEventData&) override { OnMouseEnter(gameObject()); }
  void OnPointerExit(engine::PointerEventData&) override { OnMouseExit(gameObject()); }

  // Left empty, so no field is saved and nothing is offered to scripts.
  static void Describe(meta::Class<UIEventListener, Component>&) {}
};

}  // namespace game
