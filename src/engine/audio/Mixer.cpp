#include "engine/audio/Mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/base/Error.h"

namespace engine {
namespace {

/// A sound larger than this, decoded, streams: some six seconds of stereo.
constexpr size_t kWholeSamples = size_t{1} << 19;
/// A streaming voice keeps this many buffers of this many frames queued: most of a second at common rates.
constexpr size_t kStreamFrames = 8192;
constexpr int kStreamBuffers = 4;
/// How often the decoding thread looks at the queues, when no new voice wakes it.
constexpr auto kStreamPeriod = std::chrono::milliseconds(20);
/// The loopback output feeds the streams between stretches of this many frames, well below what they hold queued.
constexpr int kRenderSlice = 1024;

ALint SourceInt(ALuint source, ALenum what) {
  ALint value = 0;
  alGetSourcei(source, what, &value);
  return value;
}

ALint StateOf(ALuint source) { return source ? SourceInt(source, AL_SOURCE_STATE) : AL_STOPPED; }

ALenum FormatOf(const SoundInfo& info) { return info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16; }

void SendSamples(ALuint buffer, const SoundInfo& info, std::span<const int16_t> samples) {
  alBufferData(buffer, FormatOf(info), samples.data(), static_cast<ALsizei>(samples.size_bytes()), info.sampleRate);
}

}  // namespace

class SoundStream {
 public:
  SoundStream(std::shared_ptr<const std::string> file, const SoundInfo& info, ALuint source)
      : file_(std::move(file)),
        info_(info),
        source_(source),
        chunk_(kStreamFrames * static_cast<size_t>(info.channels)) {
    alGenBuffers(kStreamBuffers, all_.data());
    free_.assign(all_.begin(), all_.end());
  }

  /// After its source is gone, which lets go of the buffers.
  ~SoundStream() { alDeleteBuffers(kStreamBuffers, all_.data()); }

  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;

  void Set(bool loop, bool paused) {
    loop_ = loop;
    // A pass that ended ahead of the voice goes on, now that the voice loops.
    if (loop_ && drained_ && reader_) drained_ = !reader_->Rewind();
    if (std::exchange(paused_, paused) == paused) return;
    if (paused) {
      alSourcePause(source_);
    } else if (StateOf(source_) == AL_PAUSED) {
      alSourcePlay(source_);
    }
  }

  /// Refills the buffers that have been heard, and starts the source once it has something, or again after it ran dry.
  void Feed() {
    if (!reader_ && !drained_) Open();
    for (ALint heard = SourceInt(source_, AL_BUFFERS_PROCESSED); heard > 0; --heard) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source_, 1, &buffer);
      free_.push_back(buffer);
    }
    while (!drained_ && !free_.empty()) {
      const size_t frames = FillChunk();
      if (frames == 0) break;
      SendSamples(free_.back(), info_, std::span(chunk_).first(frames * static_cast<size_t>(info_.channels)));
      alSourceQueueBuffers(source_, 1, &free_.back());
      free_.pop_back();
    }
    if (!paused_ && StateOf(source_) != AL_PLAYING && SourceInt(source_, AL_BUFFERS_QUEUED) > 0) alSourcePlay(source_);
  }

 private:
  void Open() {
    try {
      reader_.emplace(file_);
    } catch (const std::exception&) {
      drained_ = true;  // The header was read when the sound was loaded, so this does not happen.
    }
  }

  /// Decodes the next chunk, from the start again where the voice loops. A pass that gives nothing ends the stream.
  size_t FillChunk() {
    const auto channels = static_cast<size_t>(info_.channels);
    size_t filled = 0;
    bool rewound = false;
    while (filled < kStreamFrames) {
      const size_t read = reader_->Read(std::span(chunk_).subspan(filled * channels));
      filled += read;
      if (filled == kStreamFrames) break;
      if (!loop_ || (rewound && read == 0) || !reader_->Rewind()) {
        drained_ = true;
        break;
      }
      rewound = true;
    }
    return filled;
  }

  std::shared_ptr<const std::string> file_;
  SoundInfo info_;
  ALuint source_;
  std::optional<SoundReader> reader_;  ///< Opened by the first feeding, off the main thread.
  std::vector<int16_t> chunk_;
  std::array<ALuint, kStreamBuffers> all_{};
  std::vector<ALuint> free_;
  bool loop_ = false;
  bool paused_ = true;
  bool drained_ = false;  ///< Nothing more to queue.
};

/// The thread that keeps the streaming voices fed. Every touch of a stream holds its lock.
class Streamer {
 public:
  void Add(SoundStream& stream) {
    {
      const std::scoped_lock lock(mutex_);
      streams_.push_back(&stream);
      woken_ = true;
    }
    wake_.notify_one();
  }

  void Remove(SoundStream& stream) {
    const std::scoped_lock lock(mutex_);
    std::erase(streams_, &stream);
  }

  void Set(SoundStream& stream, bool loop, bool paused) {
    const std::scoped_lock lock(mutex_);
    stream.Set(loop, paused);
  }

  void Feed() {
    const std::scoped_lock lock(mutex_);
    FeedLocked();
  }

 private:
  void FeedLocked() {
    for (SoundStream* stream : streams_) stream->Feed();
  }

  void Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
      wake_.wait_for(lock, stop, kStreamPeriod, [this] { return woken_; });
      woken_ = false;
      FeedLocked();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  bool woken_ = false;
  std::vector<SoundStream*> streams_;
  std::jthread thread_{[this](const std::stop_token& stop) { Run(stop); }};  ///< Last: it uses all the above.
};

class SoundOutput {
 public:
  /// Takes over `device`, which may be null.
  SoundOutput(ALCdevice* device, const ALCint* attributes, bool loopback)
      : device_(device), context_(device ? alcCreateContext(device, attributes) : nullptr), loopback_(loopback) {
    if (!context_) return;
    alcMakeContextCurrent(context_);
    streamer_.emplace();
  }

  ~SoundOutput() {
    streamer_.reset();
    if (context_ && alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
  }

  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  bool works() const { return context_ != nullptr; }
  ALCdevice* loopbackDevice() const { return loopback_ ? device_ : nullptr; }
  Streamer& streamer() { return *streamer_; }

 private:
  ALCdevice* device_;
  ALCcontext* context_;
  bool loopback_;
  std::optional<Streamer> streamer_;  ///< Stopped before the context goes.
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
  std::vector<float> samples(static_cast<size_t>(std::max(frames, 0)) * 2);
  for (int done = 0; done < frames; done += kRenderSlice) {
    output_->streamer().Feed();
    alcRenderSamplesSOFT(output_->loopbackDevice(), samples.data() + ptrdiff_t{2} * done,
                         std::min(kRenderSlice, frames - done));
  }
  return samples;
}

SoundBuffer::SoundBuffer(std::string file)
    : file_(std::make_shared<const std::string>(std::move(file))), info_(SoundReader(file_).info()) {}

SoundBuffer::~SoundBuffer() {
  if (id_) alDeleteBuffers(1, &id_);
}

bool SoundBuffer::streams() const { return info_.samples() > kWholeSamples; }

unsigned SoundBuffer::Upload(const std::shared_ptr<SoundOutput>& output) {
  if (output_) return id_;
  SoundReader reader(file_);
  const std::vector<int16_t> samples = DecodeWhole(reader);
  output_ = output;
  file_.reset();
  alGenBuffers(1, &id_);
  SendSamples(id_, info_, samples);
  return id_;
}

Voice::Voice(Mixer& mixer, std::shared_ptr<SoundBuffer> buffer, const VoiceSettings& settings)
    : buffer_(std::move(buffer)), settings_(settings), output_(mixer.output_) {
  if (output_) alGenSources(1, &source_);
  if (!source_) return;
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  if (buffer_->streams()) {
    stream_ = std::make_unique<SoundStream>(buffer_->file_, buffer_->info_, source_);
    stream_->Set(settings_.loop, settings_.paused);
    SendSettings();
    output_->streamer().Add(*stream_);
    return;
  }
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_->Upload(output_)));
  SendSettings();
  if (!settings_.paused) alSourcePlay(source_);
}

Voice::~Voice() {
  if (stream_) output_->streamer().Remove(*stream_);
  if (source_) alDeleteSources(1, &source_);
}

void Voice::Apply(const VoiceSettings& settings) {
  if (settings == settings_) return;
  const bool wasPaused = std::exchange(settings_, settings).paused;
  if (!source_) return;
  SendSettings();
  if (stream_) {
    output_->streamer().Set(*stream_, settings_.loop && !ended_, settings_.paused);
  } else if (settings_.paused) {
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

bool Voice::audible() const { return StateOf(source_) == AL_PLAYING; }

void Voice::SendSettings() const {
  const auto& [x, y, z] = settings_.position;
  const auto& [vx, vy, vz] = settings_.velocity;
  alSourcef(source_, AL_GAIN, settings_.gain);
  alSourcef(source_, AL_PITCH, settings_.pitch);
  // A stream loops by what it queues.
  alSourcei(source_, AL_LOOPING, settings_.loop && !ended_ && !stream_);
  alSourcef(source_, AL_REFERENCE_DISTANCE, settings_.fullGainDistance);
  // The library's space is right-handed: its listener looks along -z.
  alSource3f(source_, AL_POSITION, x, y, -z);
  alSource3f(source_, AL_VELOCITY, vx, vy, -vz);
}

}  // namespace engine
