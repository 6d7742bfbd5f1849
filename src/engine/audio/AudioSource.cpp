/*
 * Turns a source's fields into voices on the mixer and keeps them in step with the frame. Play and
 * PlayOneShot both end in Begin, which adds a sound to the source's list and seats the source in a
 * shared roster. Each frame the roster first advances the sounds' clocks and drops the finished
 * ones, then, after late update, tracks motion and sends fresh settings to the voices. A source
 * with no sounds left gives up its seat.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/base/Service.h"
#include "engine/platform/Application.h"
#include "engine/platform/Time.h"
#include "engine/scene/FrameStep.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Keeps a voice's pitch above 0, as its settings require: a pitch of 0 or -2 plays at 0.01.
constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 10;
constexpr float kFarthest = 1e6f;
/// Well below the speed of sound, so that an object that jumps does not shriek.
constexpr float kFastest = 100;

// Voice settings must be finite, so a vector with an infinite or NaN part becomes zero.
std::array<float, 3> Limited(Vector3 v, float limit) {
  v = v.IsFinite() ? Vector3::ClampMagnitude(v, limit) : Vector3{};
  return {v.x, v.y, v.z};
}

}  // namespace

/// The sources that have sounds; the others cost nothing per frame. The first sound opens the device.
class AudioSource::Playing {
 public:
  Playing() {
    if (Application::isHeadless() || Service<Mixer>().OpenDevice()) return;
    Log::Info("There is no sound device; the game runs silently");
  }

  Roster<AudioSource> sources;

 private:
  FrameStep advance_{Phase::Input, [this] { sources.ForEach([](AudioSource& source) { source.Advance(); }); }};
  // Motion comes first, since the settings read the place and velocity that it stores.
  FrameStep apply_{Phase::AfterLateUpdate, [this] {
                     sources.ForEach([](AudioSource& source) {
                       source.TrackMotion();
                       source.ApplySettings();
                     });
                   }};
};

AudioSource::Sound::Sound(const AudioClip& clip, std::optional<float> scale, const VoiceSettings& settings)
    : oneShotScale(scale), voice(Service<Mixer>(), clip.buffer(), settings) {}

// Only NaN is refused: a volume of 5 is stored as it is, and clamped to 1 when Settings computes
// the gain.
bool SetSoundNumber(float& number, float value, std::string_view what, std::string_view owner) {
  if (!std::isnan(value)) {
    number = value;
    return true;
  }
  Log::Warning("{} of {} cannot be NaN: it stays {}", what, owner, number);
  return false;
}

void AudioSource::setVolume(float volume) { SetSoundNumber(volume_, volume, "The volume", gameObject().name); }

void AudioSource::setPitch(float pitch) { SetSoundNumber(pitch_, pitch, "The pitch", gameObject().name); }

void AudioSource::Play() {
  sounds_.remove_if([](const Sound& sound) { return !sound.oneShotScale; });
  if (clip) Begin(*clip, std::nullopt);
}

void AudioSource::PlayOneShot(AudioClip* shot, std::optional<float> volumeScale) {
  if (!shot) return;
  float scale = 1;
  SetSoundNumber(scale, volumeScale.value_or(1), "The volume scale of a one-shot", gameObject().name);
  Begin(*shot, scale);
}

void AudioSource::Stop() {
  sounds_.clear();
  seat_.Leave();
}

void AudioSource::Pause() {
  paused_ = true;
  ApplySettings();
}

void AudioSource::Resume() {
  if (std::exchange(paused_, false)) ApplySettings();
}

bool AudioSource::isPlaying() const {
  // A voice past its end no longer counts, though its tail may still be audible.
  return !paused_ && std::any_of(sounds_.begin(), sounds_.end(), [](const Sound& s) { return !s.voice.ended(); });
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Begin(const AudioClip& played, std::optional<float> oneShotScale) {
  // Not `isActiveAndEnabled`: a creation hook may start a sound before this component's enable hook has run.
  if (!enabled() || !gameObject().activeInHierarchy()) return;
  // Settings reads the pause flag, so a sound begun while it is set would start paused.
  Resume();
  // A source without sounds is not tracked, so its last place may be stale, and measuring from it
  // would give a false burst of speed.
  if (sounds_.empty()) {
    place_ = PlaceHeard();
    velocity_ = {};
  }
  // The first use of Playing opens the device, and a voice takes the mixer's output when it is
  // constructed, so this must precede the new sound.
  seat_.Join(Service<Playing>().sources, *this);
  sounds_.emplace_back(played, oneShotScale, Settings(oneShotScale));
}

void AudioSource::Advance() {
  for (Sound& sound : sounds_) sound.voice.Advance(Time::unscaledDeltaTime());
  sounds_.remove_if([](const Sound& sound) { return sound.voice.ended() && !sound.voice.audible(); });
  if (sounds_.empty()) seat_.Leave();
}

void AudioSource::TrackMotion() {
  const Vector3 before = std::exchange(place_, PlaceHeard());
  // Moving 2 units in 0.02 s gives 100 units per second; a frame of no length gives zero, not a
  // division by zero.
  velocity_ = Time::unscaledDeltaTime() > 0 ? (place_ - before) / Time::unscaledDeltaTime() : Vector3{};
}

void AudioSource::ApplySettings() {
  for (Sound& sound : sounds_) sound.voice.Apply(Settings(sound.oneShotScale));
}

VoiceSettings AudioSource::Settings(std::optional<float> oneShotScale) const {
  // The group's gain applies after the clamp: volume 0.5 with scale 3 gives 1.5, cut to 1, and a
  // group at 0.5 makes it 0.5.
  const float gain = Clamp01(Clamp01(volume_) * oneShotScale.value_or(1)) * (mixerGroup ? mixerGroup->Gain() : 1);
  return {.gain = mute ? 0 : gain,
          .pitch = Clamp(pitch_, kLowestPitch, kHighestPitch),
          .loop = loop && !oneShotScale,
          .paused = paused_ || (Application::paused() && !Application::runInBackground()),
          .position = Limited(place_, kFarthest),
          .velocity = Limited(velocity_ * dopplerLevel, kFastest),
          .fullGainDistance = Clamp(minDistance, Vector3::kEpsilon, kFarthest)};
}

Vector3 AudioSource::PlaceHeard() const {
  // The origin is the listener's own place, so distance does not fade a source that is not
  // spatial.
  if (!spatial) return {};
  const AudioListener* listener = AudioListener::current();
  if (!listener) return transform().position();
  return listener->transform().InverseTransformDirection(transform().position() - listener->transform().position());
}

void AudioSource::Describe(meta::Class<AudioSource, Component>& c) {
  c.Publish("Engine");
  c.Field<&AudioSource::clip>("clip", Saved | Script);
  c.Field<&AudioSource::mixerGroup>("mixerGroup", Saved | Script);
  c.Field<&AudioSource::playOnEnable>("playOnEnable", Saved | Script);
  c.Field<&AudioSource::loop>("loop", Saved | Script);
  c.Field<&AudioSource::mute>("mute", Saved | Script);
  c.Property<&AudioSource::volume, &AudioSource::setVolume>("volume", Saved | Script);
  c.Property<&AudioSource::pitch, &AudioSource::setPitch>("pitch", Saved | Script);
  c.Field<&AudioSource::spatial>("spatial", Saved | Script);
  c.Field<&AudioSource::minDistance>("minDistance", Saved | Script);
  c.Field<&AudioSource::dopplerLevel>("dopplerLevel", Saved | Script);
  c.Property<&AudioSource::isPlaying>("isPlaying");
  c.Method<&AudioSource::Play>("Play");
  c.Method<&AudioSource::PlayOneShot>("PlayOneShot");
  c.Method<&AudioSource::Stop>("Stop");
  c.Method<&AudioSource::Pause>("Pause");
  c.Method<&AudioSource::Resume>("Resume");
}

}  // namespace engine
