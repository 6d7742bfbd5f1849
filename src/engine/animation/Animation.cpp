/*
 * Plays named clips on layers, with fades, a queue and a default clip. Starting one goes through
 * Begin, which fades out its rivals and marks the state as playing, but poses nothing. Advance
 * then moves times and weights, poses the objects layer by layer, stops finished clips and starts
 * queued ones. Progress lives in the states, and the queue refers to those same states, so
 * stopping or replacing one also affects what is queued.
 */
#include "engine/animation/Animation.h"

#include <cmath>
#include <optional>

namespace engine {

// Leaves the fade fields as they are, because Begin sets them anew through Fade before the state
// plays again.
void AnimationState::Stop() {
  playing_ = false;
  time_ = 0;
  weight_ = 0;
}

void AnimationState::Fade(bool in, float seconds) {
  fadingOut_ = !in;
  // A negative time counts as 0, which completes the fade within this call. With time left, the
  // weight stays put and AdvanceState moves it step by step.
  fadeLeft_ = Clamp(seconds, 0, kInfinity);
  if (fadeLeft_ > 0) return;
  weight_ = 1;
  if (fadingOut_) Stop();
}

void Animation::AddClip(AnimationClip& clip) {
  // The old state is retired first, and its reference then tests false, which is how the next line
  // finds it. Queue entries for it are skipped in the same way.
  if (AnimationState* replaced = GetState(clip.name)) replaced->Retire();
  std::erase_if(states_, [](const auto& state) { return !state; });
  states_.push_back(Make<AnimationState>(clip));
}

void Animation::AddClips(const std::vector<AssetRef<AnimationClip>>& clips) {
  for (const auto& clip : clips) {
    if (clip) AddClip(*clip);
  }
}

std::vector<AssetRef<AnimationClip>> Animation::clips() const {
  std::vector<AssetRef<AnimationClip>> clips;
  clips.reserve(states_.size());
  for (const auto& state : states_) clips.push_back(state->clip_);
  return clips;
}

AnimationState* Animation::GetState(std::string_view clip) const {
  for (const auto& state : states_) {
    // Compares with the name copied when the state was made, so renaming the clip later does not
    // change what it is found by.
    if (state->name() == clip) return state;
  }
  return nullptr;
}

bool Animation::Play(std::string_view clip, PlayMode mode) { return CrossFade(clip, 0, mode); }

bool Animation::CrossFade(std::string_view clip, float seconds, PlayMode mode) {
  AnimationState* state = GetState(clip);
  if (state == nullptr) return false;
  // Stopping everything also cancels a default clip that has yet to start. A start on one layer
  // leaves it owed, and BeginDefault checks whether its layer is free.
  if (mode != PlayMode::StopSameLayer) defaultOwed_ = false;
  // A start on one layer clears the queue for that layer alone; StopAll empties it. Entries whose
  // state is gone are dropped on the way.
  std::erase_if(queue_, [&](const Queued& queued) {
    return mode != PlayMode::StopSameLayer || !queued.state || queued.state->layer == state->layer;
  });
  Begin(*state, seconds, mode);
  return true;
}

bool Animation::PlayQueued(std::string_view clip, PlayMode mode) {
  AnimationState* state = GetState(clip);
  if (state == nullptr) return false;
  queue_.push_back({state, mode});
  // Starts the clip right away when nothing holds the queue, without waiting for the next Advance.
  BeginQueued();
  return true;
}

void Animation::Stop(std::string_view clip) {
  AnimationState* state = GetState(clip);
  if (state == nullptr) return;
  state->Stop();
  std::erase_if(queue_, [&](const Queued& queued) { return queued.state.get() == state; });
}

void Animation::Stop() {
  for (const auto& state : states_) state->Stop();
  queue_.clear();
  defaultOwed_ = false;
}

bool Animation::IsPlaying(std::string_view clip) const {
  const AnimationState* state = GetState(clip);
  return state != nullptr && state->playing_;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& state) { return state->playing_; });
}

void Animation::Begin(AnimationState& state, float fadeSeconds, PlayMode mode) {
  for (AnimationState* other : states_) {
    const bool rival = mode != PlayMode::StopSameLayer || other->layer == state.layer;
    // Without a fade time the rivals stop here. With one they go on playing, and count as playing,
    // until their weight has run out.
    if (other != &state && other->playing_ && rival) other->Fade(false, fadeSeconds);
  }
  // A 2-second clip at speed -1 starts at 2, as at 0 it would already be at its end. A time set
  // beforehand, or a clip already under way, is left alone.
  if (!state.playing_ && state.speed_ < 0 && state.time_ == 0) state.time_ = state.length();
  state.playing_ = true;
  state.Fade(true, fadeSeconds);
}

void Animation::BeginDefault() {
  // When no state has the name yet, the default stays owed, so that Advance can try once more.
  AnimationState* state = defaultOwed_ && !defaultClip.empty() ? GetState(defaultClip) : nullptr;
  if (state == nullptr) return;
  defaultOwed_ = false;
  const auto onItsLayer = [&](const auto& other) { return other->playing_ && other->layer == state->layer; };
  if (std::none_of(states_.begin(), states_.end(), onItsLayer)) Begin(*state, 0, PlayMode::StopSameLayer);
}

void Animation::BeginQueued() {
  // Looping clips never hold up the queue, nor does a ClampForever clip that has reached its end.
  // A clip on any layer can hold it, and so can one frozen at speed 0 midway.
  const auto unfinished = [](const auto& s) { return s->playing_ && !Repeats(s->wrapMode) && !s->atEnd(); };
  while (!queue_.empty() && std::none_of(states_.begin(), states_.end(), unfinished)) {
    const Queued next = queue_.front();
    queue_.erase(queue_.begin());
    if (!next.state) continue;
    // Rewinds first, so that a clip that is still playing starts over and a backward one gets its
    // start at the end from Begin.
    next.state->Stop();
    Begin(*next.state, 0, next.mode);
  }
}

void Animation::OnEnable() {
  ClipPlayer::OnEnable();
  defaultOwed_ = playAutomatically;
  BeginDefault();
}

void Animation::OnDisable() {
  ClipPlayer::OnDisable();
  Stop();
}

void Animation::Advance(float seconds) {
  BeginDefault();
  // The first step after enabling is the last chance for the default clip; a name set later starts
  // nothing.
  defaultOwed_ = false;
  for (AnimationState* state : states_) {
    if (state->playing_) AdvanceState(*state, seconds);
  }
  Pose();
  // After the pose, so that a clip's last frame is shown.
  for (AnimationState* state : states_) {
    if (state->playing_ && state->wrapMode == WrapMode::Once && state->atEnd()) state->Stop();
  }
  // Runs after the pose, so a clip started here is first shown by the next Advance.
  BeginQueued();
}

void Animation::AdvanceState(AnimationState& state, float seconds) {
  // Pose dereferences the clip of every playing state, so a state that has lost its clip must stop
  // here.
  if (!state.clip_) return state.Stop();
  if (state.fadeLeft_ > 0) {
    // Covers the share of the remaining way that this step takes of the remaining time, which
    // makes a straight line. A fade in over 0.3 s with steps of 0.1 s goes to 1/3, 2/3 and 1.
    state.weight_ = Lerp(state.weight_, state.fadingOut_ ? 0 : 1, seconds / state.fadeLeft_);
    // Stores the time left. Once that reaches 0, or a long step overshoots it, Fade sets the
    // weight to exactly 1 or stops the state.
    state.Fade(!state.fadingOut_, state.fadeLeft_ - seconds);
    if (!state.playing_) return;
  }
  const double from = state.time_;
  state.time_ += static_cast<double>(state.speed_) * seconds;
  // Both times are passed unwrapped, going on over the laps, so that a step across the clip's end
  // keeps its direction and length.
  Pass(*state.clip_, state.wrapMode, from, state.time_);
}

void Animation::Pose() {
  // Finds the lowest layer in use above the given one. Every number compares greater than an empty
  // optional, so the first call finds the lowest of all, even a negative one.
  const auto layerAbove = [&](std::optional<int> below) {
    std::optional<int> lowest;
    for (const AnimationState* state : states_) {
      if (state->playing_ && state->layer > below && (!lowest || state->layer < *lowest)) lowest = state->layer;
    }
    return lowest;
  };
  // Playing states on layers 5, 0 and 2 are applied as 0, 2, 5. A layer's states must all be added
  // before ApplyLayer, and the rising order lets higher layers cover lower ones.
  for (auto layer = layerAbove(std::nullopt); layer; layer = layerAbove(layer)) {
    for (const AnimationState* state : states_) {
      if (!state->playing_ || state->layer != *layer) continue;
      AddToLayer(*state->clip_, state->wrapMode, state->time_, state->weight_);
    }
    ApplyLayer();
  }
}

void AnimationState::Describe(meta::Class<AnimationState, Object>& c) {
  meta::Register<AnimationClip>();
  c.Publish("Engine");
  c.Property<&AnimationState::name>("name");
  c.Property<&AnimationState::clip>("clip");
  c.Property<&AnimationState::length>("length");
  c.Property<&AnimationState::isPlaying>("isPlaying");
  c.Property<&AnimationState::weight>("weight");
  c.Property<&AnimationState::time, &AnimationState::setTime>("time", Script);
  c.Property<&AnimationState::normalizedTime, &AnimationState::setNormalizedTime>("normalizedTime", Script);
  c.Property<&AnimationState::speed, &AnimationState::setSpeed>("speed", Script);
  c.Field<&AnimationState::wrapMode>("wrapMode", Script);
  c.Field<&AnimationState::layer>("layer", Script);
}

void Animation::Describe(meta::Class<Animation, ClipPlayer>& c) {
  using Mode = std::optional<PlayMode>;
  meta::Enum<PlayMode::StopSameLayer, PlayMode::StopAll>().Open().Publish("Engine");
  meta::Register<AnimationState>();
  c.Publish("Engine");
  // Loading adds, so that a template's clips join those of its model.
  c.Property<&Animation::clips, &Animation::AddClips>("clips", Saved);
  c.Field<&Animation::defaultClip>("defaultClip", Saved | Script);
  c.Field<&Animation::playAutomatically>("playAutomatically", Saved | Script);
  c.Property<&Animation::states>("states");
  c.Property<&Animation::isPlaying>("isPlaying");
  c.Method<&Animation::AddClip>("AddClip");
  c.Method<&Animation::GetState>("GetState");
  c.Method<&Animation::IsPlaying>("IsPlaying");
  c.Method("Play", [](Animation& self, std::string_view clip, Mode mode) {
    // A mode left out becomes PlayMode{}, which is StopSameLayer, the same default as in C++.
    return self.Play(clip, mode.value_or(PlayMode{}));
  });
  c.Method("CrossFade", [](Animation& self, std::string_view clip, std::optional<float> seconds, Mode mode) {
    return self.CrossFade(clip, seconds.value_or(kDefaultFade), mode.value_or(PlayMode{}));
  });
  c.Method("PlayQueued", [](Animation& self, std::string_view clip, Mode mode) {
    return self.PlayQueued(clip, mode.value_or(PlayMode{}));
  });
  // Without a name this stops every clip and clears the queue.
  c.Method("Stop", [](Animation& self, std::optional<std::string> clip) { clip ? self.Stop(*clip) : self.Stop(); });
}

}  // namespace engine
