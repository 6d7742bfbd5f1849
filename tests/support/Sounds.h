#pragma once

#include <span>
#include <string>

namespace support {

enum class SoundFormat { Wav, Ogg, Mp3, Flac };

/// The bytes of a sound file at the loopback's rate; `samples` interleaves the channels.
std::string SoundFile(std::span<const float> samples, int channels, SoundFormat format);

/// The bytes of a sound file that holds a sine tone.
std::string ToneFile(double seconds, int channels = 2, SoundFormat format = SoundFormat::Wav);

inline constexpr float kToneHertz = 441;
inline constexpr float kToneLevel = 0.4f;

/// The tone's sample at `frame`.
float ToneAt(int frame);

/// What the loopback output gave over a while.
struct Heard {
  float left = 0;  ///< The peaks, as multiples of the tone's own.
  float right = 0;
  float hertz = 0;
};

/// Mixes that long a stretch, and measures its second half: by then the output has settled.
Heard Listen(double seconds = 0.1);

}  // namespace support
