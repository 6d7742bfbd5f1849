#pragma once

#include <type_traits>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/Handlers.h"

/// How an event finds the components that handle it. Every object here may be null.
namespace engine::events {

/// The nearest object with an enabled `Handler`, from `object` upwards.
template <class Handler>
SceneObject* FindHandler(SceneObject* object) {
  for (; object && object->alive(); object = object->parent()) {
    for (const auto& component : object->components()) {
      if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return object;
    }
  }
  return nullptr;
}

/// Calls the handlers on `object` itself. One that fails is logged, and the others still run.
template <class Handler, class Data>
void Send(SceneObject* object, void (Handler::*handle)(Data&), std::type_identity_t<Data>& event) {
  if (!object || !object->alive()) return;
  object->ForEachComponent<Component>([&](Component& component) {
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && component.isActiveAndEnabled()) Guarded([&] { (handler->*handle)(event); });
  });
}

/// Calls the handlers of the nearest object that has any, from `object` upwards.
template <class Handler, class Data>
void Bubble(SceneObject* object, void (Handler::*handle)(Data&), std::type_identity_t<Data>& event) {
  Send(FindHandler<Handler>(object), handle, event);
}

}  // namespace engine::events
