#pragma once

#include "core/EngineNames.h"
#include "engine/audio/AudioSource.h"
#include "engine/meta/Event.h"
#include "framework/audio/AudioType.h"

namespace game {

/// Plays one channel of the `SoundManager` on the audio source of its object, and obeys that channel's switch.
/// Fades and volume changes need an active object, and each ends by returning to `MainVoice`.
class AudioSourceAgent : public Component {
 public:
  enum class PlayMode { Noraml = 0, Fade = 1 };

  /// How far a fade advances in a frame, however long the frame is.
  static constexpr float STEP_OFFSET = 0.04f;

  bool playOnEnable = false;
  AudioType audioType = AudioType::EFFECT;
  PlayMode mode = PlayMode::Noraml;
  float fadeTime = 1;
  AssetRef<engine::AudioClip> clip;

  /// Null when its object has none.
  engine::AudioSource* AudioSource();
  /// The source's volume now.
  float volume();
  void setVolume(float volume);
  /// The normal volume; setting it applies it at once.
  float MainVoice() const { return _MainVoice; }
  void setMainVoice(float volume);

  /// Does nothing while the channel is off, or without a sound manager.
  void Play();
  void Stop();
  /// Fades out what plays, and `next` in.
  void PlayFade(engine::AudioClip* next, float length);
  void StopFade(float length);
  /// Multiplies the volume by `newVolume` for `waitTime` seconds.
  void SetVolume(float newVolume, float waitTime);

  /// Off stops the channel; on starts only the music again.
  void OnSwitchChanged(AudioType type, bool isEnable);
  /// Listens to the manager's switches, once however often it is called.
  void Subscribe();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  static void Describe(meta::Class<AudioSourceAgent, Component>& c);

 private:
  engine::Routine PlayFadeAsync(AssetRef<engine::AudioClip> next, float length);
  engine::Routine StopFadeAsync(float length);
  engine::Routine SetVolumeAsync(float newVolume, float waitTime);
  /// Fades out what plays, if anything does, and waits one frame more.
  engine::Routine FadeOut(float length);

  /// Runs `routine` in place of the one of its kind.
  void Restart(engine::RoutineHandle& running, engine::Routine routine);
  void StartSource(engine::AudioClip* next);
  void StopSource();

  float _MainVoice = 1;
  Ref<engine::AudioSource> _AudioSource;
  engine::EventBase::ListenerId subscription_ = 0;
  engine::RoutineHandle playFade_;
  engine::RoutineHandle stopFade_;
  engine::RoutineHandle volumeChange_;
};

}  // namespace game
