/*
 * Tests parameter values against conditions, finds states by name, and describes the fields of
 * layers, states, transitions and conditions as saved. Conditions sit in transitions, and
 * transitions in states or in a layer's list for any state.
 */
#include "engine/animation/AnimatorLayer.h"

#include "engine/meta/Class.h"

namespace engine {

// Flags are numbers here too: a set one is 1, a clear one 0, and the first two tests ignore
// `value`. Equal and NotEqual compare exactly, without tolerance.
bool AnimatorCondition::HoldsFor(float actual) const {
  switch (test) {
    case Test::IsSet: return actual != 0;
    case Test::IsClear: return actual == 0;
    case Test::Greater: return actual > value;
    case Test::Less: return actual < value;
    case Test::Equal: return actual == value;
    case Test::NotEqual: return actual != value;
  }
  // Reached only when `test` holds none of the listed values.
  return false;
}

std::optional<size_t> AnimatorLayer::Find(std::string_view state) const {
  // In the layer "Base Layer", "Base Layer.Run" loses its first 10 + 1 characters and "Run" is
  // sought. A bare "Run" stays as it is.
  if (state.starts_with(name) && state.substr(name.size()).starts_with('.')) state.remove_prefix(name.size() + 1);
  for (size_t i = 0; i < states.size(); ++i) {
    // Of states with the same name, the first is found.
    if (states[i].name == state) return i;
  }
  return std::nullopt;
}

void AnimatorCondition::Describe(meta::Class<AnimatorCondition>& c) {
  meta::Enum<Test::IsSet, Test::IsClear, Test::Greater, Test::Less, Test::Equal, Test::NotEqual>();
  c.Field<&AnimatorCondition::parameter>("parameter", Saved);
  c.Field<&AnimatorCondition::test>("test", Saved);
  c.Field<&AnimatorCondition::value>("value", Saved);
}

void AnimatorTransition::Describe(meta::Class<AnimatorTransition>& c) {
  c.Field<&AnimatorTransition::to>("to", Saved);
  c.Field<&AnimatorTransition::duration>("duration", Saved);
  c.Field<&AnimatorTransition::exitTime>("exitTime", Saved);
  c.Field<&AnimatorTransition::conditions>("conditions", Saved);
}

void AnimatorState::Describe(meta::Class<AnimatorState>& c) {
  c.Field<&AnimatorState::name>("name", Saved);
  c.Field<&AnimatorState::clip>("clip", Saved);
  c.Field<&AnimatorState::speed>("speed", Saved);
  c.Field<&AnimatorState::transitions>("transitions", Saved);
}

void AnimatorLayer::Describe(meta::Class<AnimatorLayer>& c) {
  c.Field<&AnimatorLayer::name>("name", Saved);
  c.Field<&AnimatorLayer::weight>("weight", Saved);
  c.Field<&AnimatorLayer::states>("states", Saved);
  c.Field<&AnimatorLayer::anyState>("anyState", Saved);
}

}  // namespace engine
