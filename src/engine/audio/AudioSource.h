#pragma once

#include <list>
#include <optional>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/math/Vector.h"
#include "engine/scene/Roster.h"

namespace engine {

/// Plays its clip, and any number of one-shots over it, while it is active and enabled. Sound runs on unscaled time.
/// A change to a field is heard from the end of the frame on; a change of `clip` with the next `Play`.
class AudioSource : public Component {
 public:
  AssetRef<AudioClip> clip;
  Ref<AudioMixerGroup> mixerGroup;
  bool playOnEnable = false;
  bool loop = false;  ///< One-shots never loop.
  bool mute = false;

  /// Whether a mono clip is heard from the object's place, and not just as it is.
  bool spatial = false;
  /// Beyond this distance a spatial source fades, to half the volume at twice the distance.
  float minDistance = 1;
  /// How strongly its motion relative to the listener bends a spatial source's pitch.
  float dopplerLevel = 1;

  /// 0 to 1. A NaN is refused with a warning, as it is for the pitch.
  float volume() const { return volume_; }
  void setVolume(float volume);
  /// A factor on the speed.
  float pitch() const { return pitch_; }
  void setPitch(float pitch);

  /// Plays `clip` from its start; without one it only ends the last.
  void Play();
  /// `volumeScale` multiplies `volume`. Does nothing for a null clip; a NaN scale is refused, and 1 taken.
  void PlayOneShot(AudioClip* shot, std::optional<float> volumeScale = {});
  /// Ends the one-shots too.
  void Stop();
  /// Holds everything that it plays until `Resume`, `Play` or `PlayOneShot`.
  void Pause();
  void Resume();
  /// Whether the clip or a one-shot is running.
  bool isPlaying() const;

  static void Describe(meta::Class<AudioSource, Component>& c);

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnPause(bool /*paused*/) override { ApplySettings(); }

 private:
  class Playing;

  struct Sound {
    Sound(const AudioClip& clip, std::optional<float> scale, const VoiceSettings& settings);

    std::optional<float> oneShotScale;  ///< None for the source's own clip.
    Voice voice;
  };

  void Begin(const AudioClip& played, std::optional<float> oneShotScale);
  void Advance();
  void TrackMotion();
  void ApplySettings();
  VoiceSettings Settings(std::optional<float> oneShotScale) const;
  Vector3 PlaceHeard() const;

  float volume_ = 1;
  float pitch_ = 1;
  std::list<Sound> sounds_;
  Roster<AudioSource>::Seat seat_;
  bool paused_ = false;
  Vector3 place_;  ///< In the listener's space, as is the velocity.
  Vector3 velocity_;
};

/// Sets `number` to `value` unless that is NaN, which is refused with a warning that names `what` ("The volume") and
/// its `owner`. Tells whether it was set.
bool SetSoundNumber(float& number, float value, std::string_view what, std::string_view owner);

}  // namespace engine
