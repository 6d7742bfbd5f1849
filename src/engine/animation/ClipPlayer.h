#pragma once

#include <vector>

#include "engine/animation/PoseMixer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace engine {

/// Base of the components that play clips on their object's tree, in the frame's animation phase.
/// The events that a step passes are called after it, with the pose in place.
class ClipPlayer : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  static void Describe(meta::Class<ClipPlayer, Component>& c);

 protected:
  /// Moves on by `seconds` of game time and poses the tree. It must not call out.
  virtual void Advance(float seconds) = 0;

  /// Notes the events from `from` up to but without `to`, in either direction; each once, however many laps that is.
  void Pass(AnimationClip& clip, WrapMode mode, double from, double to);
  void AddToLayer(AnimationClip& clip, WrapMode mode, double time, float weight);
  void ApplyLayer() { mixer_.ApplyLayer(); }

 private:
  struct Players;
  struct DueEvent {
    AssetRef<AnimationClip> clip;
    size_t index;
    double distance;  ///< From the beginning of the step.
    bool endsLap;     ///< Comes before the events that begin the next lap.
  };

  void Step();

  PoseMixer mixer_;
  std::vector<DueEvent> due_;
  Roster<ClipPlayer>::Seat seat_;
};

/// Gives `value` back; throws, naming `what`, when it is not finite.
float Finite(float value, std::string_view what);

}  // namespace engine
