/*
 * Drives an audio source either directly or with fades that run as routines over many frames. Play
 * asks the SoundManager whether the channel is on and then starts the clip or a fade; the
 * manager's event comes in through OnSwitchChanged. Fades and timed volume changes go through
 * Restart, which keeps one running routine of each kind. They write the source's volume, while
 * _MainVoice holds the value to return to.
 */
#include "framework/audio/AudioSourceAgent.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "framework/audio/SoundManager.h"

namespace game {

using engine::AudioClip;
using engine::NextFrame;
using engine::Routine;

engine::AudioSource* AudioSourceAgent::AudioSource() {
  if (_AudioSource) return _AudioSource;
  // Looked up on first use, and again at each call until one is found. A newly found source takes
  // the main volume at once.
  _AudioSource = GetComponent<engine::AudioSource>();
  if (_AudioSource) _AudioSource->setVolume(_MainVoice);
  return _AudioSource;
}

float AudioSourceAgent::volume() { return AudioSource() ? _AudioSource->volume() : _MainVoice; }

void AudioSourceAgent::setVolume(float volume) {
  // Clamping would hide a NaN from the source, which refuses it.
  if (AudioSource()) _AudioSource->setVolume(std::isnan(volume) ? volume : engine::Clamp01(volume));
}

void AudioSourceAgent::setMainVoice(float volume) {
  // When SetSoundNumber returns false, the source keeps the volume it has.
  if (engine::SetSoundNumber(_MainVoice, volume, "The main volume", name())) setVolume(volume);
}

void AudioSourceAgent::Play() {
  const SoundManager* manager = SoundManager::Existing();
  if (!manager || !manager->IsOn(audioType)) return;
  mode == PlayMode::Fade ? PlayFade(clip, fadeTime) : StartSource(clip);
}

void AudioSourceAgent::Stop() { mode == PlayMode::Fade ? StopFade(fadeTime) : StopSource(); }

void AudioSourceAgent::PlayFade(AudioClip* next, float length) { Restart(playFade_, PlayFadeAsync(next, length)); }

void AudioSourceAgent::StopFade(float length) { Restart(stopFade_, StopFadeAsync(length)); }

void AudioSourceAgent::SetVolume(float newVolume, float waitTime) {
  Restart(volumeChange_, SetVolumeAsync(newVolume, waitTime));
}

void AudioSourceAgent::OnSwitchChanged(AudioType type, bool isEnable) {
  if (type != audioType) return;
  if (!isEnable) return Stop();
  if (type == AudioType::BGM) Play();
}

void AudioSourceAgent::Subscribe() {
  auto& switches = SoundManager::OnSwitchChanged();
  // SoundManager clears this event in UnInit and has the agents subscribe again in Init, so this
  // call must bear repeating: the old listener goes before the new one comes.
  switches.Remove(subscription_);
  subscription_ = switches.Add(*this, [this](AudioType type, bool isEnable) { OnSwitchChanged(type, isEnable); });
}

void AudioSourceAgent::OnCreate() {
  Subscribe();
  // A source that would start by itself starts through the switch and the fade instead.
  if (!AudioSource() || !std::exchange(_AudioSource->playOnEnable, false)) return;
  Stop();
  Play();
}

void AudioSourceAgent::OnEnable() {
  if (playOnEnable) Play();
}

Routine AudioSourceAgent::PlayFadeAsync(AssetRef<AudioClip> next, float length) {
  // Taken before the fade-out, which leaves the source almost silent; the fade-in climbs back to
  // this value.
  const float curVolume = volume();
  co_await FadeOut(length);
  StartSource(next);
  float step = STEP_OFFSET;
  do {
    // With length 1 the volume climbs by 4 percent of curVolume a frame, for about 25 frames. A
    // length shorter than one step still gets one pass.
    setVolume(curVolume * step / length);
    step += STEP_OFFSET;
    co_await NextFrame{};
  } while (step <= length);
  setVolume(_MainVoice);
}

Routine AudioSourceAgent::StopFadeAsync(float length) {
  co_await FadeOut(length);
  StopSource();
  setVolume(_MainVoice);
}

Routine AudioSourceAgent::SetVolumeAsync(float newVolume, float waitTime) {
  // From a volume of 0.8, newVolume 0.5 gives 0.4 until the wait is over.
  setVolume(volume() * newVolume);
  co_await engine::Seconds{waitTime};
  setVolume(_MainVoice);
}

Routine AudioSourceAgent::FadeOut(float length) {
  const float curVolume = volume();
  float step = STEP_OFFSET;
  // The source is used unchecked because the routines that await this one are handed to Restart,
  // which starts nothing without a source. If nothing is playing, the loop is skipped.
  for (bool fading = _AudioSource->isPlaying(); fading; fading = step <= length) {
    setVolume(curVolume * (length - step) / length);
    step += STEP_OFFSET;
    co_await NextFrame{};
  }
  co_await NextFrame{};
}

void AudioSourceAgent::Restart(engine::RoutineHandle& running, Routine routine) {
  // On an inactive object nothing new starts, and the routine that `running` names is not stopped
  // here either.
  if (!gameObject().activeInHierarchy() || !AudioSource()) return;
  StopRoutine(running);
  running = StartRoutine(std::move(routine));
}

void AudioSourceAgent::StartSource(AudioClip* next) {
  if (!AudioSource()) return;
  _AudioSource->clip = next;
  _AudioSource->Play();
}

void AudioSourceAgent::StopSource() {
  if (AudioSource()) _AudioSource->Stop();
}

void AudioSourceAgent::Describe(meta::Class<AudioSourceAgent, Component>& c) {
  // The audioType field below needs its enumeration described first.
  DescribeAudioType();
  meta::Enum<PlayMode::Noraml, PlayMode::Fade>();
  c.InNamespace("Game.Audio");
  c.Field<&AudioSourceAgent::playOnEnable>("playOnEnable", Saved);
  c.Field<&AudioSourceAgent::audioType>("audioType", Saved);
  c.Field<&AudioSourceAgent::mode>("mode", Saved);
  c.Field<&AudioSourceAgent::fadeTime>("fadeTime", Saved);
  c.Field<&AudioSourceAgent::clip>("clip", Saved);
}

}  // namespace game
