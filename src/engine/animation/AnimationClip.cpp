/*
 * Holds a clip's keys and events, maps running time to a place in the clip, and reads clips from
 * data. The setters keep what length() depends on up to date, and Wrap builds on that length. When
 * read from data, a clip is either a reference to an asset or a new object filled from its fields.
 */
#include "engine/animation/AnimationClip.h"

#include <cmath>

#include "engine/meta/Class.h"

namespace engine {

meta::Argument ClipEvent::argument() const {
  // The first value present wins, in the order text, integer, number. With none of them the
  // argument is empty.
  if (text) return *text;
  if (integer) return *integer;
  if (number) return *number;
  return {};
}

void AnimationClip::setTracks(std::vector<ClipTrack> tracks) {
  tracks_ = std::move(tracks);
  // Starts again from 0, so that shorter tracks also shorten the clip.
  lastKey_ = 0;
  for (const ClipTrack& track : tracks_) {
    lastKey_ = std::max(
        {lastKey_, EndTime(track.position), EndTime(track.rotation), EndTime(track.eulerAngles), EndTime(track.scale)});
  }
}

void AnimationClip::setEvents(std::vector<ClipEvent> events) {
  for (const ClipEvent& event : events) {
    // Written as a negation so that NaN is refused too. All events are checked before any are
    // stored, so a throw leaves the old ones in place.
    if (!(event.time >= 0)) throw Error("the event \"{}\" lies before the clip", event.method);
  }
  events_ = std::move(events);
  SortByTime(events_);
}

float AnimationClip::Wrap(double time, WrapMode mode) const {
  const double end = length();
  // Keeps a clip without length from being divided by below.
  if (end <= 0) return 0;
  // In a 2-second clip, time 5 gives 1. Rounding down also serves backward play: -0.5 gives 1.5.
  if (mode == WrapMode::Loop) return static_cast<float>(time - std::floor(time / end) * end);
  // The remainder to the nearest whole there-and-back trip lies between -end and end, and its size
  // is the place. In a 2-second clip, time 3 gives -1 and so 1, on the way back.
  if (mode == WrapMode::PingPong) return static_cast<float>(std::abs(std::remainder(time, 2 * end)));
  return static_cast<float>(Clamp(time, 0, end));
}

void ClipTrack::Describe(meta::Class<ClipTrack>& c) {
  c.Field<&ClipTrack::path>("path", Saved);
  c.Field<&ClipTrack::position>("position", Saved);
  c.Field<&ClipTrack::eulerAngles>("eulerAngles", Saved);
  c.Field<&ClipTrack::scale>("scale", Saved);
}

void ClipEvent::Describe(meta::Class<ClipEvent>& c) {
  c.Field<&ClipEvent::time>("time", Saved);
  c.Field<&ClipEvent::method>("method", Saved);
  c.Field<&ClipEvent::text>("text", Saved);
  c.Field<&ClipEvent::integer>("integer", Saved);
  c.Field<&ClipEvent::number>("number", Saved);
}

void AnimationClip::Describe(meta::Class<AnimationClip, Asset>& c) {
  meta::Enum<WrapMode::Once, WrapMode::Loop, WrapMode::PingPong, WrapMode::ClampForever>().Publish("Engine");
  c.Publish("Engine");
  c.Field<&AnimationClip::wrapMode>("wrapMode", Saved | Script);
  c.Property<&AnimationClip::tracks, &AnimationClip::setTracks>("tracks", Saved);
  c.Property<&AnimationClip::events, &AnimationClip::setEvents>("events", Saved);
  c.Property<&AnimationClip::length>("length");
}

}  // namespace engine

void meta::Codec<engine::AssetRef<engine::AnimationClip>>::Read(engine::AssetRef<engine::AnimationClip>& clip,
                                                                const Source& source) {
  using engine::AnimationClip;
  // Null and references to assets end here; anything else is a clip written out in place.
  if (source.isNull() || source.Has("asset")) {
    clip = static_cast<AnimationClip*>(source.Reference(TypeOf<AnimationClip>(), true).get());
    return;
  }
  clip = engine::Make<AnimationClip>();
  // Must come first, because it overwrites the whole new clip. The name and fields read afterwards
  // then replace what was copied, and the clip named by "from" stays unchanged.
  source.WithKey("from", [&](const Source& from) { *clip = *from.As<engine::AssetRef<AnimationClip>>(); });
  source.WithKey("name", [&](const Source& name) { clip->name = name.Text(); });
  source.ReadFields(TypeOf<AnimationClip>(), static_cast<engine::Object*>(clip.get()), {"from", "name"});
}
