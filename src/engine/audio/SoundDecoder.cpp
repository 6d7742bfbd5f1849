#include "engine/audio/SoundDecoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <span>

#include <sndfile.h>

#include "engine/base/Error.h"

namespace engine {
namespace {

// Over twenty minutes of stereo. A small file can claim, or unpack to, far more than memory holds.
constexpr size_t kMaxSamples = size_t{128} << 20;
constexpr int kMaxSampleRate = 384000;

/// Bytes in memory, read as libsndfile reads a file.
struct MemoryFile {
  std::string_view bytes;
  sf_count_t position = 0;

  static MemoryFile& From(void* user) { return *static_cast<MemoryFile*>(user); }
  static sf_count_t Length(void* user) { return std::ssize(From(user).bytes); }
  static sf_count_t Tell(void* user) { return From(user).position; }

  static sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(user) : Length(user);
    return From(user).position = origin + std::clamp(offset, -origin, Length(user) - origin);
  }

  static sf_count_t Read(void* into, sf_count_t count, void* user) {
    if (count <= 0) return 0;
    MemoryFile& file = From(user);
    const auto read = static_cast<sf_count_t>(
        file.bytes.copy(static_cast<char*>(into), static_cast<size_t>(count), static_cast<size_t>(file.position)));
    file.position += read;
    return read;
  }
};

// Lossy formats overshoot full scale, and the library's own conversion wraps such samples around.
int16_t ToSample(float value) {
  return std::isnan(value) ? int16_t{0} : static_cast<int16_t>(std::clamp(value * 32768.f, -32768.f, 32767.f));
}

}  // namespace

DecodedSound DecodeSound(std::string_view file) {
  MemoryFile memory{file};
  SF_VIRTUAL_IO io{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
  SF_INFO info{};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> decoder(sf_open_virtual(&io, SFM_READ, &info, &memory), sf_close);
  if (!decoder) throw Error("not a readable sound ({})", sf_strerror(nullptr));
  if (info.channels > 2) throw Error("a sound is mono or stereo, this one has {} channels", info.channels);
  if (info.samplerate > kMaxSampleRate) throw Error("the sample rate {} is too high", info.samplerate);

  DecodedSound sound{info.channels, info.samplerate};
  std::array<float, 4096> block;
  while (const auto count = static_cast<size_t>(sf_read_float(decoder.get(), block.data(), block.size()))) {
    if (sound.samples.size() + count > kMaxSamples) throw Error("the sound is too long");
    for (const float value : std::span(block).first(count)) sound.samples.push_back(ToSample(value));
  }
  if (sf_error(decoder.get()) != SF_ERR_NO_ERROR) throw Error("the sound is damaged ({})", sf_strerror(decoder.get()));
  if (sound.frames() == 0) throw Error("the sound has no samples");
  sound.samples.resize(sound.frames() * static_cast<size_t>(sound.channels));
  return sound;
}

}  // namespace engine
