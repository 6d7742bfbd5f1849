#pragma once

#include "engine/platform/Time.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// Each time it is enabled, hides its target and shows it again after a delay.
class UIDelayPlayer : public engine::Component {
 public:
  /// In seconds of game time, which `TimeScale` speeds up or holds.
  float delay = 0;
  engine::Ref<engine::Transform> target;
  float TimeScale = 1;
  /// Makes the next frame start over.
  bool reset = false;

  /// From 0 to 100, as every time scale.
  void SetTimeScale(float timeScale) { TimeScale = engine::Time::CheckedScale(timeScale); }

  void OnEnable() override { StartOver(); }
  void Update() override;

  static void Describe(meta::Class<UIDelayPlayer, Component>& c);

 private:
  void StartOver();

  int _playCount = 1;
  float _timeCount = 0;
};

}  // namespace game
