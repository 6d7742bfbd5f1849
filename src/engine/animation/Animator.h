#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/ClipPlayer.h"

namespace engine {

/// Where a layer of an animator is; all zero for no state. The hashes are those of `Animator.StringToHash`.
struct AnimatorStateInfo {
  /// Whether that is the state's name or its full path.
  bool IsName(std::string_view name) const;

  int fullPathHash = 0;  ///< Of "layer.state".
  int nameHash = 0;
  float length = 0;
  float normalizedTime = 0;  ///< How many lengths it has run.

  static void Describe(meta::Class<AnimatorStateInfo>& c);
};

/// Plays clips by state machines that follow named parameters. Disabling it takes every layer back to its first state.
/// An unknown layer, state or parameter throws.
class Animator : public ClipPlayer {
 public:
  static int StringToHash(std::string_view text);

  const std::vector<AnimatorLayer>& layers() const { return layers_; }
  /// The parameters that the transitions test must be there already.
  void setLayers(std::vector<AnimatorLayer> layers);
  int layerCount() const { return static_cast<int>(layers_.size()); }

  /// Scales the time of all clips and transitions.
  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = Finite(speed, "an animator's speed"); }

  /// During a transition, the state that it leaves.
  AnimatorStateInfo GetCurrentStateInfo(int layer) const;
  /// The state that the running transition goes to.
  AnimatorStateInfo GetNextStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  /// Starts a state, given by name or full path, from its beginning, in the first layer that has it.
  void Play(std::string_view state) { CrossFade(state, 0); }
  void CrossFade(std::string_view state, float seconds);

  float GetFloat(std::string_view parameter) const;
  void SetFloat(std::string_view parameter, float value);
  bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }
  void SetBool(std::string_view parameter, bool on) { SetFloat(parameter, on ? 1 : 0); }
  /// A trigger stays set until a transition that tests it is taken.
  void SetTrigger(std::string_view trigger) { SetBool(trigger, true); }
  void ResetTrigger(std::string_view trigger) { SetBool(trigger, false); }

  void OnDisable() override;

  static void Describe(meta::Class<Animator, ClipPlayer>& c);

 private:
  struct Playback {
    size_t state = 0;
    double time = 0;
  };
  /// Where one layer is.
  struct Progress {
    Playback current;
    std::optional<Playback> next;
    float blendSeconds = 0;
    float blended = 0;  ///< 0..1
  };

  void Advance(float seconds) override;
  void AdvanceLayer(const AnimatorLayer& layer, Progress& progress, float seconds);
  void Show(const AnimatorLayer& layer, Playback& playback, float seconds, float weight);
  /// Takes the first of the transitions that is open, if any, and tells whether there was one.
  bool TakeTransition(const AnimatorLayer& layer, Progress& progress, const std::vector<AnimatorTransition>& ways);
  static void Enter(Progress& progress, size_t state, float blendSeconds);

  void Check(const AnimatorLayer& layer, const std::vector<AnimatorTransition>& transitions) const;
  const Progress& ProgressOf(int layer) const;
  static AnimatorStateInfo InfoOf(const AnimatorLayer& layer, const Playback& playback);
  const std::vector<std::string>& triggers() const { return triggers_; }
  void setTriggers(std::vector<std::string> triggers);

  std::map<std::string, float, std::less<>> parameters_;
  std::vector<std::string> triggers_;  ///< The parameters that a transition uses up.
  std::vector<AnimatorLayer> layers_;
  std::vector<Progress> progress_;
  float speed_ = 1;
};

}  // namespace engine
