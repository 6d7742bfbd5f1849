/*
 * Subscribes to the button's click on creation; `target` and `method` are read at the click
 * itself.
 */
#include "launch/screens/ButtonMessage.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"

namespace game {

void ButtonMessage::OnCreate() {
  GetComponent<engine::Button>()->onClick.Add(*this, [this] {
    // A missing target raises the same error as a method nobody handles.
    if (!target || !target->SendMessage(method)) throw engine::Error("Nothing receives {} from {}", method, name());
  });
}

void ButtonMessage::Describe(meta::Class<ButtonMessage, Component>& c) {
  c.Field<&ButtonMessage::target>("target", Saved);
  c.Field<&ButtonMessage::method>("method", Saved);
}

}  // namespace game
