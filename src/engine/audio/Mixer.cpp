#include "engine/audio/Mixer.h"

#include <cmath>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/base/Error.h"

namespace engine {
namespace {

ALint StateOf(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

class SoundOutput {
 public:
  /// Takes over `device`, which may be null.
  SoundOutput(ALCdevice* device, const ALCint* attributes, bool loopback)
      : device_(device), context_(device ? alcCreateContext(device, attributes) : nullptr), loopback_(loopback) {
    if (context_) alcMakeContextCurrent(context_);
  }

  ~SoundOutput() {
    if (context_ && alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
  }

  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  bool works() const { return context_ != nullptr; }
  ALCdevice* loopbackDevice() const { return loopback_ ? device_ : nullptr; }

 private:
  ALCdevice* device_;
  ALCcontext* context_;
  bool loopback_;
};

bool Mixer::OpenDevice() {
  if (output_) return true;
  auto output = std::make_shared<SoundOutput>(alcOpenDevice(nullptr), nullptr, false);
  if (output->works()) output_ = std::move(output);
  return output_ != nullptr;
}

void Mixer::OpenLoopback() {
  if (output_) throw Error("the sound output is open already");
  constexpr ALCint kFormat[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
  auto output = std::make_shared<SoundOutput>(alcLoopbackOpenDeviceSOFT(nullptr), kFormat, true);
  if (!output->works()) throw Error("the loopback sound output cannot be opened");
  output_ = std::move(output);
}

std::vector<float> Mixer::Render(int frames) {
  if (!output_ || !output_->loopbackDevice()) throw Error("the sound output is no loopback");
  std::vector<float> samples(static_cast<size_t>(frames) * 2);
  alcRenderSamplesSOFT(output_->loopbackDevice(), samples.data(), frames);
  return samples;
}

SoundBuffer::SoundBuffer(DecodedSound sound) : seconds_(sound.seconds()), sound_(std::move(sound)) {}

SoundBuffer::~SoundBuffer() {
  if (id_) alDeleteBuffers(1, &id_);
}

unsigned SoundBuffer::Upload(const std::shared_ptr<SoundOutput>& output) {
  if (output_) return id_;
  output_ = output;
  const std::vector<int16_t> samples = std::move(sound_.samples);
  alGenBuffers(1, &id_);
  alBufferData(id_, sound_.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), sound_.sampleRate);
  return id_;
}

Voice::Voice(Mixer& mixer, std::shared_ptr<SoundBuffer> buffer, const VoiceSettings& settings)
    : buffer_(std::move(buffer)), settings_(settings) {
  if (mixer.output_) alGenSources(1, &source_);
  if (!source_) return;
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_->Upload(mixer.output_)));
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  SendSettings();
  if (!settings_.paused) alSourcePlay(source_);
}

Voice::~Voice() {
  if (source_) alDeleteSources(1, &source_);
}

void Voice::Apply(const VoiceSettings& settings) {
  if (settings == settings_) return;
  const bool wasPaused = std::exchange(settings_, settings).paused;
  if (!source_) return;
  SendSettings();
  if (settings_.paused) {
    alSourcePause(source_);
  } else if (wasPaused && StateOf(source_) != AL_STOPPED) {
    alSourcePlay(source_);
  }
}

void Voice::Advance(float seconds) {
  if (ended_ || settings_.paused) return;
  time_ += static_cast<double>(seconds) * settings_.pitch;
  if (settings_.loop) time_ = std::fmod(time_, buffer_->seconds());
  ended_ = time_ >= buffer_->seconds();
}

bool Voice::audible() const { return source_ && StateOf(source_) == AL_PLAYING; }

void Voice::SendSettings() const {
  const auto& [x, y, z] = settings_.position;
  const auto& [vx, vy, vz] = settings_.velocity;
  alSourcef(source_, AL_GAIN, settings_.gain);
  alSourcef(source_, AL_PITCH, settings_.pitch);
  alSourcei(source_, AL_LOOPING, settings_.loop && !ended_);
  alSourcef(source_, AL_REFERENCE_DISTANCE, settings_.fullGainDistance);
  // The library's space is right-handed: its listener looks along -z.
  alSource3f(source_, AL_POSITION, x, y, -z);
  alSource3f(source_, AL_VELOCITY, vx, vy, -vz);
}

}  // namespace engine
