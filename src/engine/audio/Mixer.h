#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/SoundDecoder.h"

namespace engine {

/// An open device with its context; kept alive by whatever lives in it.
class SoundOutput;

/// Mixes the playing voices to an output. A service; until an output is opened everything plays silently.
class Mixer {
 public:
  static constexpr int kLoopbackRate = 44100;

  /// Opens the default sound device and tells whether there is one.
  bool OpenDevice();

  /// Mixes into memory instead of a device, as far as `Render` asks.
  void OpenLoopback();

  /// The next `frames` stereo frames of the loopback output, interleaved.
  std::vector<float> Render(int frames);

 private:
  friend class Voice;

  std::shared_ptr<SoundOutput> output_;
};

/// A sound ready to be played by any number of voices. Its samples move to the output when it is first heard.
class SoundBuffer {
 public:
  explicit SoundBuffer(DecodedSound sound);
  ~SoundBuffer();
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

  double seconds() const { return seconds_; }

 private:
  friend class Voice;

  unsigned Upload(const std::shared_ptr<SoundOutput>& output);

  double seconds_;
  DecodedSound sound_;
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
  unsigned source_ = 0;  ///< 0 without an output, or when the output has no voice to spare.
};

}  // namespace engine
