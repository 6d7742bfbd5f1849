#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/skeleton/SkeletonAsset.h"
#include "engine/animation/skeleton/SkeletonData.h"

namespace engine {

/// One skeleton in motion. Each track plays one animation, and covers the lower tracks where that has keys.
class SkeletonState : public Object {
 public:
  static constexpr int kTrackCount = 16;

  /// Throws, naming the skeleton, when one of the two texts is missing or unusable.
  explicit SkeletonState(const SkeletonAsset& asset);
  SkeletonState(const SkeletonState&) = delete;

  /// 0, or less, freezes it. NaN and one above 100 are errors, as for every time scale.
  float timeScale = 1;

  /// Starts an animation, mixing from the track's last. Without `loop` it stays at its end.
  /// Throws for an unknown animation, and for a track outside 0 to `kTrackCount` - 1.
  void SetAnimation(int track, std::string_view name, bool loop);
  void ClearTrack(int track);
  /// The name of a track's animation; empty for none.
  std::string_view GetAnimation(int track) const;

  /// Moves on, and tells whether the pose may have changed.
  bool Advance(float seconds);
  const SkeletonData& data() const { return data_; }
  const SkeletonPose& pose() const { return pose_; }

  static void Describe(meta::Class<SkeletonState, Object>& c);

 private:
  struct Entry {
    /// How far it has taken over from the entries before it, 0..1.
    float share() const { return time < mixSeconds ? static_cast<float>(time) / mixSeconds : 1; }

    std::string_view name;
    const SkeletonAnimation* animation;
    bool loop;
    float mixSeconds;
    double time = 0;
  };
  /// The current animation is the last; those before it are being mixed out.
  using Track = std::vector<Entry>;

  static size_t Checked(int track);
  float MixSeconds(std::string_view from, std::string_view to) const;
  void Apply(const Entry& entry, SkeletonPose& pose) const;
  void Pose();

  SkeletonData data_;
  std::vector<SkeletonMix> mixes_;
  float defaultMix_;
  std::array<Track, kTrackCount> tracks_;
  bool tracksChanged_ = false;
  SkeletonPose pose_;
  SkeletonPose below_;
  SkeletonPose incoming_;
};

}  // namespace engine
