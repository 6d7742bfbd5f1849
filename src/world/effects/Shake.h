#pragma once

#include <optional>

#include "core/EngineNames.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// Throws a transform about in its local x and y, and puts it back afterwards. Disabling it leaves it where it is.
class Shake : public Component {
 public:
  Ref<Transform> target;  ///< Without one, its own.
  bool playOnEnable = false;
  /// Seconds before the first throw: none below 0, and NaN is an error, as for every delay.
  float shakeDelay = 0;
  float shakeStrength = 10;  ///< The farthest throw along each axis.
  /// Seconds between throws; 0 is every frame. None below 0, and NaN is an error, as for every delay.
  float shakeRate = 0.1F;
  float shakeTime = 0;  ///< 0 shakes until stopped.

  /// Starts a shake, also beside one that runs.
  void Play();
  void Play(float strength, float rate, float time);
  /// The target is back within one `shakeRate`.
  void Stop() { _Shake = false; }

  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

  static void Describe(meta::Class<Shake, Component>& c);

 private:
  Routine ShakeUpdate();

  bool _Shake = false;
  /// A shake that finds the target where another threw it returns to that one's origin, so that they do not drift.
  std::optional<Vector3> lastThrow_;
  Vector3 origin_;
};

}  // namespace game
