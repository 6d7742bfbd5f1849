/*
 * Decodes sound bytes held in memory to 16-bit samples through libsndfile's virtual I/O. The
 * constructor opens the decoder over the bytes and checks the header; Read then pulls blocks of
 * floats, converts them and moves a frame position on, which Rewind sets back to zero. The only
 * state that readers share is a frame counter kept per thread.
 */
#include "engine/audio/SoundDecoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include <sndfile.h>

#include "engine/base/Error.h"

namespace engine {
namespace {

// Over twenty minutes of stereo. A small file can claim far more than memory holds, and a clip is decoded whole
// where there is no room to stream it.
constexpr size_t kMaxSamples = size_t{128} << 20;
constexpr int kMaxSampleRate = 384000;

thread_local uint64_t decodedFrames = 0;

// Lossy formats overshoot full scale, and the library's own conversion wraps such samples around.
int16_t ToSample(float value) {
  // Full scale 1.0 gives 32768 and is cut to 32767, while -1.0 fits as -32768. NaN is tested first
  // because clamp lets it through and casting it is undefined.
  return std::isnan(value) ? int16_t{0} : static_cast<int16_t>(std::clamp(value * 32768.f, -32768.f, 32767.f));
}

}  // namespace

/// Bytes in memory, read as libsndfile reads a file, and the decoder that reads them.
struct SoundReader::Memory {
  std::string_view bytes;
  sf_count_t position = 0;
  SNDFILE* decoder = nullptr;

  ~Memory() {
    if (decoder) sf_close(decoder);
  }

  static Memory& From(void* user) { return *static_cast<Memory*>(user); }
  static sf_count_t Length(void* user) { return std::ssize(From(user).bytes); }
  static sf_count_t Tell(void* user) { return From(user).position; }

  static sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(user) : Length(user);
    // The clamp keeps the position within the bytes: at 40 of 100, a relative seek by 80 is cut to
    // 60 and lands on 100.
    return From(user).position = origin + std::clamp(offset, -origin, Length(user) - origin);
  }

  static sf_count_t Read(void* into, sf_count_t count, void* user) {
    if (count <= 0) return 0;
    Memory& file = From(user);
    // The copy throws if it starts past the end, which Seek and this method rule out; at the end
    // it gives 0 bytes.
    const auto read = static_cast<sf_count_t>(
        file.bytes.copy(static_cast<char*>(into), static_cast<size_t>(count), static_cast<size_t>(file.position)));
    file.position += read;
    return read;
  }
};

// The file must not be null. The temporary Memory is copied while its decoder is still null, so
// its destructor closes nothing.
SoundReader::SoundReader(std::shared_ptr<const std::string> file)
    : file_(std::move(file)), memory_(std::make_unique<Memory>(Memory{*file_})) {
  SF_VIRTUAL_IO io{Memory::Length, Memory::Seek, Memory::Read, nullptr, Memory::Tell};
  SF_INFO info{};
  memory_->decoder = sf_open_virtual(&io, SFM_READ, &info, memory_.get());
  if (!memory_->decoder) throw Error("not a readable sound ({})", sf_strerror(nullptr));
  // Set before the checks, since the message for a sound that is too long computes its minutes; by
  // then the sample rate is known not to be 0.
  info_ = {info.channels, info.samplerate, info.frames};
  if (info.channels < 1 || info.channels > 2) {
    throw Error("a sound is mono or stereo, this one has {} channels", info.channels);
  }
  if (info.samplerate < 1 || info.samplerate > kMaxSampleRate) {
    throw Error("the sample rate {} is out of range", info.samplerate);
  }
  if (info.frames <= 0) throw Error("the sound has no samples");
  // Dividing the limit avoids overflow in frames times channels; stereo may have 67,108,864
  // frames.
  if (info.frames > static_cast<sf_count_t>(kMaxSamples / static_cast<size_t>(info.channels))) {
    throw Error("the sound is too long ({:.0f} minutes)", info_.seconds() / 60);
  }
}

// Defaulted here because Memory is an incomplete type in the header.
SoundReader::~SoundReader() = default;

size_t SoundReader::Read(std::span<int16_t> into) {
  constexpr size_t kBlockFrames = 2048;
  std::array<float, kBlockFrames * 2> block;
  const auto channels = static_cast<size_t>(info_.channels);
  size_t done = 0;
  while (done < into.size() / channels && position_ < info_.frames) {
    // Room for 2500 stereo frames is filled in blocks of at most 2048, so 2048 and then 452.
    const auto wanted =
        std::min({kBlockFrames, into.size() / channels - done, static_cast<size_t>(info_.frames - position_)});
    const auto count =
        dataEnded_
            ? 0
            : static_cast<size_t>(sf_readf_float(memory_->decoder, block.data(), static_cast<sf_count_t>(wanted)));
    const auto out = into.begin() + static_cast<ptrdiff_t>(done * channels);
    if (count == 0) {
      // Silence stands for what a damaged file lacks, as far as its header says it goes.
      dataEnded_ = true;
      std::fill_n(out, wanted * channels, int16_t{0});
    } else {
      std::transform(block.begin(), block.begin() + static_cast<ptrdiff_t>(count * channels), out, ToSample);
      decodedFrames += count;
    }
    // Silence moves the position too, so a file cut short still ends at its header's length.
    done += count == 0 ? wanted : count;
    position_ += static_cast<int64_t>(count == 0 ? wanted : count);
  }
  return done;
}

bool SoundReader::Rewind() {
  if (position_ == 0) return true;
  if (sf_seek(memory_->decoder, 0, SEEK_SET) != 0) return false;
  position_ = 0;
  dataEnded_ = false;
  return true;
}

// The reader should stand at its start; otherwise the end of the result stays zero.
std::vector<int16_t> DecodeWhole(SoundReader& reader) {
  std::vector<int16_t> samples(reader.info().samples());
  reader.Read(samples);
  return samples;
}

uint64_t FramesDecodedOnThisThread() { return decodedFrames; }

}  // namespace engine
