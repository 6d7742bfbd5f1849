/*
 * Gives an actor an audio source on its root object, set up like the actors' channel, and plays
 * clips through the shared sound manager. `_MainVoice` scales each clip played, while `setVolume`
 * changes the source alone.
 */
#include "world/actors/SoundComponent.h"

#include "framework/audio/SoundManager.h"
#include "framework/util/Util.h"

namespace game {

// Undoes the previous user's volume, as the component comes from a pool.
void SoundComponent::OnUse() {
  LogicComponent::OnUse();
  _MainVoice = 1;
  _AudioSource = nullptr;
}

// Without a channel the source is kept as it is, and can still play.
void SoundComponent::Born(ActorRoot& owner) {
  LogicComponent::Born(owner);
  _AudioSource = Util::GetOrAdd<engine::AudioSource>(gameObject());
  const SoundManager* sounds = SoundManager::Existing();
  AudioSourceAgent* channel = sounds != nullptr ? sounds->GetSourceAgent(AudioType::ACTOR) : nullptr;
  if (!_AudioSource || channel == nullptr || channel->AudioSource() == nullptr) return;
  _AudioSource->mixerGroup = channel->AudioSource()->mixerGroup;
  _AudioSource->setVolume(channel->volume());
}

void SoundComponent::PlaySound(std::string_view abName, std::string_view clipName, float volume) const {
  SoundManager* sounds = _AudioSource ? SoundManager::Ins() : nullptr;
  if (sounds == nullptr) return;
  if (engine::AudioClip* clip = sounds->GetAudioClipByName(std::string(abName), std::string(clipName))) {
    // A main voice of 0.5 and a `volume` of 0.8 play at 0.4.
    sounds->PlaySound(_AudioSource, clip, _MainVoice * volume);
  }
}

void SoundComponent::StopSound() const {
  if (_AudioSource) _AudioSource->Stop();
}

void SoundComponent::setVolume(float volume) const {
  if (_AudioSource) _AudioSource->setVolume(volume);
}

// The source follows only if `SetSoundNumber` answers true.
void SoundComponent::setMainVoice(float volume) {
  if (engine::SetSoundNumber(_MainVoice, volume, "The main volume", "an actor's sound")) setVolume(volume);
}

}  // namespace game
