#pragma once

#include "core/EngineNames.h"
#include "engine/physics/Collider.h"

namespace game {

/// Drifts to its parent's left from `startPos`, and begins again there once past the threshold.
class CloudMove : public Component {
 public:
  int XPosThreshold = -1368;
  Vector3 startPos;
  float moveSpeed = 4;  ///< World units a second.

  void Start() override;
  void Update() override;

  static void Describe(meta::Class<CloudMove, Component>& c);
};

/// Tells "MainCityMgr.OnNpcTrigger" what enters the trigger on its object.
class NpcMoveTrigger : public Component, public engine::TriggerListener {
 public:
  bool onTrigger = true;

  void OnTriggerEnter(engine::Collider& other) override;

  static void Describe(meta::Class<NpcMoveTrigger, Component>& c);
};

}  // namespace game
