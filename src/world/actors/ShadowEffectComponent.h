#pragma once

#include "world/actors/LogicComponent.h"

namespace game {

/// Tells an actor's materials, every tick, how to cast its flat shadow. No type of actor has one by default.
class ShadowEffectComponent : public LogicComponent {
 public:
  /// The shadow falls along its forward axis; without one nothing is set.
  Ref<Transform> mLight;

  void OnUse() override;
  void UpdateLogic(int /*delta*/) override { _UpdateShader(); }

 protected:
  virtual void _UpdateShader();
};

}  // namespace game
