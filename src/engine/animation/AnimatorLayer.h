#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// A test of one parameter of an animator.
struct AnimatorCondition {
  enum class Test { IsSet, IsClear, Greater, Less, Equal, NotEqual };

  bool HoldsFor(float actual) const;

  std::string parameter;
  Test test = Test::IsSet;
  float value = 0;

  static void Describe(meta::Class<AnimatorCondition>& c);
};

/// A way to another state of the layer, taken as soon as all that it asks for holds.
struct AnimatorTransition {
  std::string to;
  float duration = 0;  ///< Of the blend, in seconds.
  /// Not before the state has run for this many lengths of its clip. Without conditions it is 1 unless given.
  std::optional<float> exitTime;
  std::vector<AnimatorCondition> conditions;

  static void Describe(meta::Class<AnimatorTransition>& c);
};

/// A clip, and the ways on from it in order of preference. Without a clip it moves nothing and lasts a second.
struct AnimatorState {
  float length() const { return clip && clip->length() > 0 ? clip->length() : 1; }

  std::string name;
  AssetRef<AnimationClip> clip;
  float speed = 1;
  std::vector<AnimatorTransition> transitions;

  static void Describe(meta::Class<AnimatorState>& c);
};

/// One state machine of an animator. It begins in its first state, and covers the layers before it.
struct AnimatorLayer {
  /// The index of the state with that name or full path ("layer.state").
  std::optional<size_t> Find(std::string_view state) const;

  std::string name = "Base Layer";
  float weight = 1;
  std::vector<AnimatorState> states;
  /// Ways out of every state but their own target, preferred to those of the state.
  std::vector<AnimatorTransition> anyState;

  static void Describe(meta::Class<AnimatorLayer>& c);
};

}  // namespace engine
