#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/singletons/MonoSingleton.h"
#include "framework/audio/AudioSourceAgent.h"

namespace game {

/// One row of the sound table.
struct AudioConfig {
  AudioType Type = AudioType::EFFECT;
  std::string AbName;
  std::string ResName;
  bool IsOverlay = false;
};

/// The six channels with their switches and players, and the sound table "audio.zqt". It is made from the built-in
/// template "SoundManager". A sound replaces what its channel plays, or as an overlay runs on a copy of the player.
///
/// What plays gives the name of the object that plays it, and an empty text when nothing does; what stops always
/// gives the empty text.
class SoundManager : public MonoSingleton<SoundManager> {
 public:
  /// Raised after a switch was set. `UnInit` drops its listeners, and `Init` brings the players back.
  static engine::Event<AudioType, bool>& OnSwitchChanged();

  /// The master factor. It reaches a channel with that channel's next `SetChannelVolume`. Neither factor takes a NaN.
  float MainVoice() const { return _MainVoice; }
  void setMainVoice(float value);
  /// The factor of `PlaySound`.
  float SoundVoice() const { return _SoundVoice; }
  void setSoundVoice(float value);

  void Init() override;
  void UnInit() override;

  const std::map<AudioType, bool>& AudioSwitches() const { return _AudioSwitches; }
  bool IsOn(AudioType type) const;
  void SetAudioSwitch(AudioType type, bool isEnable);

  std::string Play(int id);
  std::string PlayAudio(AudioType type, engine::AudioClip* audioClip) { return PlayAudioClip(type, audioClip, false); }
  /// The channel's player takes the clip even while it is off, so that switching the music on starts it.
  std::string PlayAudioClip(AudioType type, engine::AudioClip* audioClip, bool isOverlay);
  /// Plays on any source, over what it plays unless it loops.
  void PlaySound(engine::AudioSource* source, engine::AudioClip* clip, float volume) const;

  // These stop the channels' own players, and never an overlay.
  std::string Stop(int id);
  std::string StopAudio(AudioType type, engine::AudioClip* audioClip, bool isOverlay);
  void StopSound(AudioType type) { StopAudio(type, nullptr, false); }
  void StopAllSound();

  /// Multiplies a channel's volume by `newVolume` for `waitTime` seconds.
  void SetVolume(AudioType type, float newVolume, float waitTime);
  void SetChannelVolume(AudioType type, float volume);

  /// Null for what is no channel.
  AudioSourceAgent* GetSourceAgent(AudioType audioType) const;
  /// The parent of the players and the overlays.
  Ref<Transform> AudioRoot() const { return _AudioRoot; }
  /// A player or an overlay, or null.
  SceneObject* GetAudioObject(std::optional<std::string_view> name) const;

  /// A sound that fails to load is not tried again.
  engine::AudioClip* GetAudioClip(int id);
  engine::AudioClip* GetAudioClipByName(const std::string& abName, const std::string& clipName);
  void ClearNameCaches() { _NameCaches.clear(); }

  void OnDestroy() override;

  static void Describe(meta::Class<SoundManager, MonoSingleton<SoundManager>>& c);

 private:
  void SubscribePlayers() const;
  void ReadTable();
  std::string PlayOverlay(AudioSourceAgent& player);

  float _MainVoice = 1;
  float _SoundVoice = 1;
  std::map<AudioType, bool> _AudioSwitches;
  std::map<AudioType, Ref<AudioSourceAgent>> _AudioSources;
  std::map<int, AssetRef<engine::AudioClip>> _Caches;
  std::map<std::string, AssetRef<engine::AudioClip>> _NameCaches;
  std::map<int, AudioConfig> _Configs;
  Ref<Transform> _AudioRoot;
  std::int64_t lastOverlayTicks_ = 0;
};

}  // namespace game
