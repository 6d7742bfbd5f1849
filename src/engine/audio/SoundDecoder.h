#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// A decoded sound: mono, or stereo with the two channels interleaved.
struct DecodedSound {
  int channels = 1;
  int sampleRate = 1;
  std::vector<int16_t> samples;

  size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
  double seconds() const { return static_cast<double>(frames()) / sampleRate; }
};

/// Decodes the bytes of an Ogg Vorbis, MP3 or WAV file. Throws an `Error` that says what is wrong with them.
DecodedSound DecodeSound(std::string_view file);

}  // namespace engine
