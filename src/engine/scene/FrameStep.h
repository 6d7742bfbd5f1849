#pragma once

#include <functional>

#include "engine/scene/Roster.h"

namespace engine {

/// The places in a frame where a system can work, in order.
enum class Phase {
  Input,
  UiEvents,
  /// Once per fixed step, after the components' `FixedUpdate`.
  Physics,
  /// After the first-frame hooks and updates, just before the routines that may wait for it.
  Loading,
  Tweens,
  Animation,
  /// After the late updates: sound, particles, trails.
  AfterLateUpdate,
  Layout,
  UiMeshes,
  Draw,
  Present,
};

/// Runs `work` in one phase of every frame for as long as it lives. Typically a member of a service.
class FrameStep {
 public:
  FrameStep(Phase phase, std::function<void()> work);

  /// Runs a phase's steps in the order they were made.
  static void Run(Phase phase);

 private:
  std::function<void()> work_;
  Roster<FrameStep>::Seat seat_;
};

}  // namespace engine
