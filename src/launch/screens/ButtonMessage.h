#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

/// Lets scene data bind the button on its object to an operation: a click calls `method` on the components of `target`.
class ButtonMessage : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;
  std::string method;

  void OnCreate() override;

  static void Describe(meta::Class<ButtonMessage, Component>& c);
};

}  // namespace game
