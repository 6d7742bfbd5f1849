#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Keys.h"
#include "engine/assets/Asset.h"

namespace engine {

/// What happens when a clip's time passes its end.
enum class WrapMode {
  Once,  ///< It stops.
  Loop,
  PingPong,
  ClampForever,  ///< It goes on showing its last pose.
};

constexpr bool Repeats(WrapMode mode) { return mode == WrapMode::Loop || mode == WrapMode::PingPong; }

/// The keys of one node's local placement. What has no keys is left alone.
struct ClipTrack {
  std::string path;  ///< From the player's object; empty for that object itself.
  std::vector<Key<Vector3>> position;
  std::vector<Key<Quaternion>> rotation;
  /// Serves without `rotation`, and can turn more than half a circle between two keys.
  std::vector<Key<Vector3>> eulerAngles;
  std::vector<Key<Vector3>> scale;

  static void Describe(meta::Class<ClipTrack>& c);
};

/// Calls a method by name on the components of the player's object, with whichever argument is given.
struct ClipEvent {
  float time = 0;
  std::string method;
  std::optional<std::string> text;
  std::optional<int> integer;
  std::optional<float> number;

  meta::Argument argument() const;

  static void Describe(meta::Class<ClipEvent>& c);
};

/// Keyed movement of a tree of objects, with events along the way. Times are in seconds.
class AnimationClip : public Asset {
 public:
  const std::vector<ClipTrack>& tracks() const { return tracks_; }
  /// Only before the clip is played.
  void setTracks(std::vector<ClipTrack> tracks);
  const std::vector<ClipEvent>& events() const { return events_; }
  void setEvents(std::vector<ClipEvent> events);

  /// Up to the last key or event.
  float length() const { return std::max(lastKey_, EndTime(events_)); }
  /// Where in the clip a player is that has run for `time`.
  float Wrap(double time, WrapMode mode) const;

  /// What its states begin with.
  WrapMode wrapMode = WrapMode::Once;

  static void Describe(meta::Class<AnimationClip, Asset>& c);

 private:
  std::vector<ClipTrack> tracks_;
  std::vector<ClipEvent> events_;
  float lastKey_ = 0;
};

}  // namespace engine

/// Data names a clip as an asset or writes it out in place, where "from" may name a clip to begin with.
template <>
struct meta::Codec<engine::AssetRef<engine::AnimationClip>> {
  static void Read(engine::AssetRef<engine::AnimationClip>& clip, const Source& source);
  static void Redirect(engine::AssetRef<engine::AnimationClip>&, const Remap&) {}
};
