#pragma once

#include <cstdint>

#include "core/EngineNames.h"
#include "framework/pools/CPooledObjectScript.h"

namespace game {

enum class EffectType { Normal = 1, FlyToTarget = 2 };

/// Base of the components that move an effect instance by the battle's time; see `EffectMgr`.
class BaseEffect : public Component, public IPooledBehaviour {
 public:
  std::uint32_t UniqueID = 0;
  EffectType mEffectType = EffectType::Normal;

  SceneObject& Obj() const { return gameObject(); }

  /// Seconds of battle time.
  virtual void Tick(float /*deltaTime*/) {}

  void OnEnable() override { _IsActive = true; }
  void OnDisable() override { _IsActive = false; }

  void OnPoolCreate() override { Rest(); }
  void OnGet() override { Rest(); }
  void OnRecycle() override { Rest(); }

  static void Describe(meta::Class<BaseEffect, Component>& /*c*/) {}

 protected:
  bool _IsActive = false;

 private:
  void Rest();
};

/// Flies straight to a fixed point, facing it, and stays there.
class FlyToTargetEffect : public BaseEffect {
 public:
  FlyToTargetEffect() { mEffectType = EffectType::FlyToTarget; }

  /// `moveSpeed` is in units a second; an infinite one arrives with the next tick.
  void MovingDir(float moveSpeed, Vector3 targetPos);
  void Tick(float deltaTime) override;

  static void Describe(meta::Class<FlyToTargetEffect, BaseEffect>& /*c*/) {}

 private:
  float _MoveSpeed = 10;
  Vector3 _TargetPosition;
};

/// Moves `mover` at most `step` towards `target` and turns it that way. A step that is not positive only turns it.
void StepTowards(Transform& mover, Vector3 target, float step);

}  // namespace game
