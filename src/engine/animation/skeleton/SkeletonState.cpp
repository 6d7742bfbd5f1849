/*
 * Plays a skeleton's animations on several tracks and keeps the pose they add up to. SetAnimation
 * puts an entry at the end of a track, where it fades in over those before it; Advance moves the
 * times on, drops entries that a later one fully covers, and has Pose rebuild the result when
 * something changed. Tracks are applied in order, each over the pose the earlier ones left.
 */
#include "engine/animation/skeleton/SkeletonState.h"

#include <cmath>

#include "engine/meta/Class.h"
#include "engine/platform/Time.h"

namespace engine {
namespace {

// The most entries one track mixes at a time; a ninth pushes out the oldest.
constexpr size_t kMostMixed = 8;
// In seconds, so a single step covers an hour at most.
constexpr float kLongestStep = 3600;

SkeletonData Load(const SkeletonAsset& asset) {
  if (!asset.skeleton) throw Error("the skeleton's data is missing");
  if (!asset.atlas) throw Error("the skeleton \"{}\" has no atlas", asset.skeleton->name);
  try {
    return SkeletonData::Parse(asset.skeleton->text(), asset.atlas->text());
  } catch (const Error& error) {
    // Adds the asset's name, which the parser does not know, to its message.
    throw Error("the skeleton \"{}\": {}", asset.skeleton->name, error.what());
  }
}

}  // namespace

SkeletonState::SkeletonState(const SkeletonAsset& asset)
    : data_(Load(asset)), mixes_(asset.mixes), defaultMix_(asset.defaultMix), pose_(data_.setup) {}

size_t SkeletonState::Checked(int track) {
  if (track < 0 || track >= kTrackCount) throw Error("a skeleton has no track {}", track);
  return track;
}

float SkeletonState::MixSeconds(std::string_view from, std::string_view to) const {
  for (const SkeletonMix& mix : mixes_) {
    // The direction counts, so a mix from walk to run says nothing about run to walk. The first
    // match wins.
    if (mix.from == from && mix.to == to) return mix.duration;
  }
  return defaultMix_;
}

void SkeletonState::SetAnimation(int track, std::string_view name, bool loop) {
  Track& entries = tracks_[Checked(track)];
  const auto found = data_.animations.find(name);
  if (found == data_.animations.end()) throw Error("the skeleton has no animation \"{}\"", name);

  if (!entries.empty() && entries.back().time == 0) entries.pop_back();  // Never shown, so nothing to mix from.
  if (entries.size() == kMostMixed) entries.erase(entries.begin());
  // The first entry of a track has nothing to mix from and gets no mixing time.
  entries.push_back({found->first, &found->second, loop, entries.empty() ? 0 : MixSeconds(entries.back().name, name)});
  tracksChanged_ = true;
}

void SkeletonState::ClearTrack(int track) {
  tracks_[Checked(track)].clear();
  tracksChanged_ = true;
}

std::string_view SkeletonState::GetAnimation(int track) const {
  const Track& entries = tracks_[Checked(track)];
  return entries.empty() ? std::string_view() : entries.back().name;
}

bool SkeletonState::Advance(float seconds) {
  // The lower bound means that a negative scale stops the animations and does not play them
  // backwards.
  seconds = Clamp(seconds * timeScale, 0, kLongestStep);
  // Takes the mark and clears it, so a changed track is posed once even if no time passes.
  bool moved = std::exchange(tracksChanged_, false);
  for (Track& entries : tracks_) {
    for (Entry& entry : entries) {
      // Tested before the time is added, so the step that crosses the end still poses the last
      // frame. With a duration of 1, a step of 0.1 from 0.95 counts as movement and the one after
      // it does not.
      moved |= seconds > 0 && (entry.loop || entries.size() > 1 || entry.time < entry.animation->duration);
      entry.time += seconds;
    }
    while (entries.size() > 1 && entries[1].share() >= 1) entries.erase(entries.begin());
  }
  if (moved) Pose();
  return moved;
}

void SkeletonState::Apply(const Entry& entry, SkeletonPose& pose) const {
  const double duration = entry.animation->duration;
  // At 5 seconds into an animation of 2, a loop shows second 1 and a single run stays at 2. A loop
  // without length takes the other branch, as the remainder of a division by 0 is not a number.
  const double time = entry.loop && duration > 0 ? std::fmod(entry.time, duration) : std::min(entry.time, duration);
  data_.Apply(*entry.animation, static_cast<float>(time), pose);
}

void SkeletonState::Pose() {
  pose_ = data_.setup;
  for (const Track& entries : tracks_) {
    if (entries.empty()) continue;
    // Each entry of a track starts from this pose of the tracks before it. A bone that only the
    // outgoing animation moves therefore glides back to it as the next one fades in.
    below_ = pose_;
    Apply(entries.front(), pose_);
    for (const Entry& entry : std::span(entries).subspan(1)) {
      incoming_ = below_;
      Apply(entry, incoming_);
      pose_.BlendTo(incoming_, entry.share());
    }
  }
}

void SkeletonState::Describe(meta::Class<SkeletonState, Object>& c) {
  c.Publish("Engine");
  c.Field<&SkeletonState::timeScale, &Time::CheckedFreezableScale>("timeScale", Script);
  c.Method<&SkeletonState::SetAnimation>("SetAnimation");
  c.Method<&SkeletonState::ClearTrack>("ClearTrack");
  c.Method<&SkeletonState::GetAnimation>("GetAnimation");
}

}  // namespace engine
