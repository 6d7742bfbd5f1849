#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "world/actors/LogicComponent.h"

namespace game {

/// An actor's voice: the audio source on its root object, which is added when it is missing.
class SoundComponent : public LogicComponent {
 public:
  void OnUse() override;
  /// The source takes the mixer group and the present volume of the actors' channel.
  void Born(ActorRoot& owner) override;

  /// Plays at `MainVoice` times `volume`; a clip that does not load is passed over.
  void PlaySound(std::string_view abName, std::string_view clipName, float volume) const;
  void StopSound() const;

  Ref<engine::AudioSource> SoundSource() const { return _AudioSource; }
  /// The source's volume now.
  float volume() const { return _AudioSource ? _AudioSource->volume() : _MainVoice; }
  void setVolume(float volume) const;
  /// The actor's normal volume; setting it applies it at once.
  float MainVoice() const { return _MainVoice; }
  void setMainVoice(float volume);

 private:
  float _MainVoice = 1;
  Ref<engine::AudioSource> _AudioSource;
};

}  // namespace game
