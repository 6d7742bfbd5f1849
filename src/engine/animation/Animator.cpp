/*
 * Runs a state machine on each layer: conditions on named parameters choose transitions, and a
 * transition may blend from the current state to the next. The layers hold the fixed description
 * and the progress list holds where each one stands, under the same index, so both are replaced
 * together. Advance takes each layer in order through choosing a transition, moving the blend, and
 * adding one or two states to the pose. Triggers are ordinary parameters that a transition sets
 * back when it uses them.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include <zlib.h>

namespace engine {
namespace {

/// Continues a hash with more text.
int Hash(std::string_view text, int before = 0) {
  // zlib answers a null buffer with 0, which an empty view may hold, so the hash so far is
  // returned without calling it.
  if (text.empty()) return before;
  return static_cast<int>(
      crc32_z(static_cast<uint32_t>(before), reinterpret_cast<const Bytef*>(text.data()), text.size()));
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
  // An empty name hashes to 0, so it is refused outright instead of being compared.
  return !name.empty() && (Hash(name) == fullPathHash || Hash(name) == nameHash);
}

int Animator::StringToHash(std::string_view text) { return Hash(text); }

void Animator::Check(const AnimatorLayer& layer, const std::vector<AnimatorTransition>& transitions) const {
  for (const AnimatorTransition& transition : transitions) {
    if (!layer.Find(transition.to)) throw Error("the layer \"{}\" has no state \"{}\"", layer.name, transition.to);
    // The value is not needed: GetFloat throws for an unknown parameter. Parameters must therefore
    // exist before the layers that use them are set.
    for (const AnimatorCondition& condition : transition.conditions) GetFloat(condition.parameter);
  }
}

void Animator::setLayers(std::vector<AnimatorLayer> layers) {
  for (const AnimatorLayer& layer : layers) {
    // Other methods index a layer's states without a check, so a layer needs at least one.
    if (layer.states.empty()) throw Error("the layer \"{}\" has no states", layer.name);
    Check(layer, layer.anyState);
    for (const AnimatorState& state : layer.states) Check(layer, state.transitions);
  }
  // Reached once every layer has passed, so a throw above leaves the old layers and their progress
  // untouched.
  layers_ = std::move(layers);
  progress_.assign(layers_.size(), {});
}

const Animator::Progress& Animator::ProgressOf(int layer) const {
  if (layer < 0 || layer >= layerCount()) throw Error("the animator has no layer {}", layer);
  return progress_[layer];
}

AnimatorStateInfo Animator::InfoOf(const AnimatorLayer& layer, const Playback& playback) {
  const AnimatorState& state = layer.states[playback.state];
  // The first hash is that of the joined path: layer "Base" and state "Run" give the hash of
  // "Base.Run". The time is not wrapped, so 5 seconds into a state of length 2 gives 2.5.
  return {Hash(state.name, Hash(".", Hash(layer.name))), Hash(state.name), state.length(),
          static_cast<float>(playback.time / state.length())};
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  const Progress& progress = ProgressOf(layer);
  // During a blend this is still the state being left; GetNextStateInfo tells the one being
  // entered.
  return InfoOf(layers_[layer], progress.current);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
  const Progress& progress = ProgressOf(layer);
  return progress.next ? InfoOf(layers_[layer], *progress.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const { return ProgressOf(layer).next.has_value(); }

void Animator::CrossFade(std::string_view state, float seconds) {
  for (size_t i = 0; i < layers_.size(); ++i) {
    // The first layer that has the state takes it, so a state of the same name on a later layer is
    // not reached.
    if (const auto found = layers_[i].Find(state)) return Enter(progress_[i], *found, seconds);
  }
  throw Error("the animator has no state \"{}\"", state);
}

float Animator::GetFloat(std::string_view parameter) const {
  const auto found = parameters_.find(parameter);
  if (found == parameters_.end()) throw Error("the animator has no parameter \"{}\"", parameter);
  return found->second;
}

void Animator::SetFloat(std::string_view parameter, float value) {
  // GetFloat throws for an unknown name, so setting never creates a parameter and the lookup that
  // follows always succeeds.
  if (GetFloat(parameter) != value) parameters_.find(parameter)->second = value;
}

void Animator::setTriggers(std::vector<std::string> triggers) {
  triggers_ = std::move(triggers);
  // Makes the parameter when there is none, and sets it to 0 in either case.
  for (const std::string& trigger : triggers_) parameters_[trigger] = 0;
}

void Animator::OnDisable() {
  ClipPlayer::OnDisable();
  // Drops positions and running blends, so the layers start afresh when enabled again. Parameters
  // are not touched here.
  progress_.assign(layers_.size(), {});
}

void Animator::Enter(Progress& progress, size_t state, float blendSeconds) {
  // When a blend is interrupted, its target becomes the current state at once and the new blend
  // starts from there; the state being left is dropped.
  if (progress.next) progress.current = *progress.next;
  // A blend time is stored along with a next state only when it is above 0, which AdvanceLayer
  // relies on when dividing by it.
  progress = blendSeconds > 0 ? Progress{progress.current, Playback{state}, blendSeconds} : Progress{{state}};
}

bool Animator::TakeTransition(const AnimatorLayer& layer, Progress& progress,
                              const std::vector<AnimatorTransition>& ways) {
  // Counted without its sign, because the time of a state that runs backwards falls below 0.
  const double lengthsRun = std::abs(progress.current.time) / layer.states[progress.current.state].length();
  const auto holds = [&](const AnimatorCondition& c) { return c.HoldsFor(GetFloat(c.parameter)); };
  for (const AnimatorTransition& way : ways) {
    // Without an exit time, a transition that has conditions may leave at once, and one without
    // any waits for a full run of the state.
    if (lengthsRun < way.exitTime.value_or(way.conditions.empty() ? 1 : 0)) continue;
    if (!std::all_of(way.conditions.begin(), way.conditions.end(), holds)) continue;
    const size_t target = layer.Find(way.to).value_or(0);
    // Keeps an any-state transition whose conditions go on holding from restarting its own target
    // at every step. The test compares addresses, so the caller must pass the layer's own list and
    // not a copy.
    if (&ways == &layer.anyState && target == progress.current.state) continue;

    for (const AnimatorCondition& condition : way.conditions) {
      const bool isTrigger = std::find(triggers_.begin(), triggers_.end(), condition.parameter) != triggers_.end();
      // Triggers are used up only by the transition taken. Those of a transition that was passed
      // over stay set for later.
      if (isTrigger) ResetTrigger(condition.parameter);
    }
    Enter(progress, target, way.duration);
    return true;
  }
  return false;
}

void Animator::Show(const AnimatorLayer& layer, Playback& playback, float seconds, float weight) {
  const AnimatorState& state = layer.states[playback.state];
  const double from = playback.time;
  playback.time += static_cast<double>(state.speed) * seconds;
  // The time has already moved on, so a state without a clip can still reach its exit times; it
  // just adds nothing to the pose.
  if (!state.clip) return;
  // A backward state counts down from 0 and is shifted to the clip's end: in a 2-second clip at
  // speed -1, half a second gives time -0.5 and shows 1.5.
  const double start = state.speed < 0 ? state.clip->length() : 0;
  Pass(*state.clip, state.clip->wrapMode, start + from, start + playback.time);
  AddToLayer(*state.clip, state.clip->wrapMode, start + playback.time, weight * Clamp01(layer.weight));
}

void Animator::AdvanceLayer(const AnimatorLayer& layer, Progress& progress, float seconds) {
  // No transition is looked for while a blend runs. Those from any state go before the current
  // state's own.
  if (!progress.next && !TakeTransition(layer, progress, layer.anyState)) {
    TakeTransition(layer, progress, layer.states[progress.current.state].transitions);
  }
  if (progress.next) {
    // A blend of 0.5 s moves on by 0.2 in a step of 0.1 s, beginning with the step that started
    // it. The sign is dropped so that a blend also completes at negative speed.
    progress.blended += std::abs(seconds) / progress.blendSeconds;
    if (progress.blended >= 1) progress = Progress{*progress.next};
  }
  // The two weights add up to 1: at 0.25 the old state has 0.75 and the new one 0.25. Both keep
  // running during the blend.
  Show(layer, progress.current, seconds, 1 - progress.blended);
  if (progress.next) Show(layer, *progress.next, seconds, progress.blended);
  ApplyLayer();
}

void Animator::Advance(float seconds) {
  // The speed scales blends as well as clips. At 0 both stand still, but transitions can still be
  // taken.
  for (size_t i = 0; i < layers_.size(); ++i) AdvanceLayer(layers_[i], progress_[i], seconds * speed_);
}

void AnimatorStateInfo::Describe(meta::Class<AnimatorStateInfo>& c) {
  c.Publish("Engine");
  c.Field<&AnimatorStateInfo::fullPathHash>("fullPathHash", Script | ReadOnly);
  c.Field<&AnimatorStateInfo::nameHash>("nameHash", Script | ReadOnly);
  c.Field<&AnimatorStateInfo::length>("length", Script | ReadOnly);
  c.Field<&AnimatorStateInfo::normalizedTime>("normalizedTime", Script | ReadOnly);
  c.Method<&AnimatorStateInfo::IsName>("IsName");
}

void Animator::Describe(meta::Class<Animator, ClipPlayer>& c) {
  meta::Register<AnimationClip, AnimatorStateInfo>();
  c.Publish("Engine");
  // setLayers looks up the parameter of every condition, so parameters and triggers have to be
  // loaded before the layers.
  c.Field<&Animator::parameters_>("parameters", Saved);
  c.Property<&Animator::triggers, &Animator::setTriggers>("triggers", Saved);
  c.Property<&Animator::layers, &Animator::setLayers>("layers", Saved);
  c.Property<&Animator::speed, &Animator::setSpeed>("speed", Saved | Script);
  c.Property<&Animator::layerCount>("layerCount");
  c.Static<&Animator::StringToHash>("StringToHash");
  c.Method<&Animator::GetCurrentStateInfo>("GetCurrentStateInfo");
  c.Method<&Animator::GetNextStateInfo>("GetNextStateInfo");
  c.Method<&Animator::IsInTransition>("IsInTransition");
  c.Method<&Animator::Play>("Play", Script | ByName);
  c.Method<&Animator::CrossFade>("CrossFade");
  c.Method<&Animator::GetFloat>("GetFloat");
  c.Method<&Animator::SetFloat>("SetFloat");
  c.Method<&Animator::GetBool>("GetBool");
  c.Method<&Animator::SetBool>("SetBool");
  c.Method<&Animator::SetTrigger>("SetTrigger", Script | ByName);
  c.Method<&Animator::ResetTrigger>("ResetTrigger");
}

}  // namespace engine
