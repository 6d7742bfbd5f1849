#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundDecoder.h"

namespace engine {

/// An open device with its context, and the thread that decodes ahead for the voices that stream. Kept alive by
/// whatever lives in it.
class SoundOutput;

/// Mixes the playing voices to an output. A service; until an output is opened everything plays silently.
class Mixer {
 public:
  static constexpr int kLoopbackRate = 44100;

  /// Opens the default sound device and tells whether there is one.
  bool OpenDevice();

  /// Mixes into memory instead of a device, as far as `Render` asks.
  void OpenLoopback();

  /// The next `frames` stereo frames of the loopback output, interleaved. The voices that stream are fed on the way,
  /// so that what is heard does not hang on the decoding thread.
  std::vector<float> Render(int frames);

 private:
  friend class Voice;

  std::shared_ptr<SoundOutput> output_;
};

/// A sound ready to be played by any number of voices. It keeps the file as it came; nothing is decoded until the
/// sound is heard. A short one is then decoded whole and moves to the output; a long one is decoded a little ahead of
/// each voice that plays it, off the main thread.
class SoundBuffer {
 public:
  /// Reads the header alone, and throws an `Error` for a sound that cannot be played.
  explicit SoundBuffer(std::string file);
  ~SoundBuffer();
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

  double seconds() const { return info_.seconds(); }
  const SoundInfo& info() const { return info_; }
  /// Whether it is too long to be decoded whole.
  bool streams() const;

 private:
  friend class Voice;

  unsigned Upload(const std::shared_ptr<SoundOutput>& output);

  std::shared_ptr<const std::string> file_;  ///< Null once a short sound lives in the output.
  SoundInfo info_;
  std::shared_ptr<SoundOutput> output_;
  unsigned id_ = 0;
};

/// How a voice sounds. All numbers are finite.
struct VoiceSettings {
  float gain = 1;
  float pitch = 1;  ///< Speed factor, above 0.
  bool loop = false;
  bool paused = false;
  std::array<float, 3> position{};  ///< In the listener's space; only mono sounds are placed.
  std::array<float, 3> velocity{};  ///< Likewise, per second; shifts the pitch.
  float fullGainDistance = 1;       ///< Beyond it the gain falls in proportion to the distance.

  bool operator==(const VoiceSettings&) const = default;
};

/// Where a streaming voice stands in its file; touched only under its output's lock.
class SoundStream;

/// One playing of a sound, from construction until its end or its destruction.
/// It keeps time by `Advance` alone, so the game sees the same whether or not anything is heard.
class Voice {
 public:
  Voice(Mixer& mixer, std::shared_ptr<SoundBuffer> buffer, const VoiceSettings& settings);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void Apply(const VoiceSettings& settings);
  void Advance(float seconds);

  bool ended() const { return ended_; }

  /// The output lags behind the game's clock; an ended voice is kept while this holds, or its tail is cut off.
  bool audible() const;

 private:
  void SendSettings() const;

  std::shared_ptr<SoundBuffer> buffer_;
  VoiceSettings settings_;
  double time_ = 0;
  bool ended_ = false;
  std::shared_ptr<SoundOutput> output_;
  unsigned source_ = 0;  ///< 0 without an output, or when the output has no voice to spare.
  std::unique_ptr<SoundStream> stream_;
};

}  // namespace engine
