#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ClipPlayer.h"

namespace engine {

/// Which other clips end when one starts. Any number but 0 counts as `StopAll`.
enum class PlayMode { StopSameLayer = 0, StopAll = 1 };

/// How one `Animation` plays one of its clips. Setters throw for a value that is not finite.
class AnimationState : public Object {
 public:
  explicit AnimationState(AnimationClip& clip) : wrapMode(clip.wrapMode), clip_(clip), name_(clip.name) {}

  const std::string& name() const { return name_; }
  AnimationClip* clip() const { return clip_; }
  float length() const { return clip_ ? clip_->length() : 0; }
  bool isPlaying() const { return playing_; }
  /// Its share of the pose, 0..1.
  float weight() const { return weight_; }

  /// Seconds into the clip; it goes on counting over the laps. Stopping sets it back to 0.
  float time() const { return static_cast<float>(time_); }
  void setTime(float time) { time_ = Finite(time, "a clip's time"); }
  /// The same in lengths of the clip.
  float normalizedTime() const { return length() > 0 ? time() / length() : 0; }
  void setNormalizedTime(float share) { setTime(share * length()); }
  /// 0 freezes it. Below 0 it runs backwards, and starts at its end.
  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = Finite(speed, "a clip's speed"); }

  WrapMode wrapMode;
  /// A clip on a higher layer covers those below, which go on and show again when it ends.
  int layer = 0;

  static void Describe(meta::Class<AnimationState, Object>& c);

 private:
  friend class Animation;

  void Stop();
  /// Takes the weight to 1, or to 0 and then stops.
  void Fade(bool in, float seconds);
  bool atEnd() const { return !Repeats(wrapMode) && (speed_ < 0 ? time_ <= 0 : time_ >= length()); }

  AssetRef<AnimationClip> clip_;
  std::string name_;
  double time_ = 0;
  float speed_ = 1;
  float weight_ = 0;
  float fadeLeft_ = 0;
  bool fadingOut_ = false;
  bool playing_ = false;
};

/// Plays clips by name. The operations that start one do nothing, and tell so, for a name that has no state.
/// Disabling it stops every clip.
class Animation : public ClipPlayer {
 public:
  static constexpr float kDefaultFade = 0.3F;

  /// Whether the default clip starts when it is enabled. A default clip that is named later in that frame still does.
  bool playAutomatically = true;
  /// The name of a state; empty for none.
  std::string defaultClip;

  /// Gives the clip a state of its name, in place of one that has that name already.
  void AddClip(AnimationClip& clip);
  const std::vector<AssetRef<AnimationState>>& states() const { return states_; }
  /// Null when there is none.
  AnimationState* GetState(std::string_view clip) const;

  /// Starts a clip at full weight. One that is playing goes on from where it is.
  bool Play(std::string_view clip, PlayMode mode = PlayMode::StopSameLayer);
  /// Fades a clip in and the others out over `seconds` of game time, whatever their speeds.
  bool CrossFade(std::string_view clip, float seconds = kDefaultFade, PlayMode mode = PlayMode::StopSameLayer);
  /// Plays a clip once the clips that have an end, and those queued before it, have reached it.
  bool PlayQueued(std::string_view clip, PlayMode mode = PlayMode::StopSameLayer);
  /// Stops and rewinds a clip, and takes it off the queue. The objects stay as they are.
  void Stop(std::string_view clip);
  void Stop();

  bool IsPlaying(std::string_view clip) const;
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(meta::Class<Animation, ClipPlayer>& c);

 private:
  struct Queued {
    Ref<AnimationState> state;
    PlayMode mode;
  };

  std::vector<AssetRef<AnimationClip>> clips() const;
  void AddClips(const std::vector<AssetRef<AnimationClip>>& clips);

  void Advance(float seconds) override;
  void AdvanceState(AnimationState& state, float seconds);
  void Pose();
  void Begin(AnimationState& state, float fadeSeconds, PlayMode mode);
  void BeginDefault();
  void BeginQueued();

  std::vector<AssetRef<AnimationState>> states_;
  std::vector<Queued> queue_;
  bool defaultOwed_ = false;
};

}  // namespace engine
