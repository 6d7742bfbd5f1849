#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// What a sound file's header tells of it.
struct SoundInfo {
  int channels = 1;  ///< 1, or 2 with the channels interleaved.
  int sampleRate = 1;
  int64_t frames = 0;

  double seconds() const { return static_cast<double>(frames) / sampleRate; }
  size_t samples() const { return static_cast<size_t>(frames) * static_cast<size_t>(channels); }
};

/// Decodes an Ogg Vorbis, MP3 or WAV file from its bytes in memory, a stretch at a time. It decodes no further than
/// the length its header gives, so a damaged file cannot make it run on. One thread at a time.
class SoundReader {
 public:
  /// Reads the header alone. Throws an `Error` that says what is wrong with it: too many channels, no samples, or
  /// more than the longest sound that may be decoded whole.
  explicit SoundReader(std::shared_ptr<const std::string> file);
  ~SoundReader();
  SoundReader(const SoundReader&) = delete;
  SoundReader& operator=(const SoundReader&) = delete;

  const SoundInfo& info() const { return info_; }

  /// Decodes whole frames from where it stands into `into` and tells how many: fewer at the end. Where the data ends
  /// before its header said, silence fills up to that length.
  size_t Read(std::span<int16_t> into);
  /// Back to the start; false when the file cannot go there.
  bool Rewind();

 private:
  struct Memory;

  std::shared_ptr<const std::string> file_;
  std::unique_ptr<Memory> memory_;
  SoundInfo info_;
  int64_t position_ = 0;  ///< In frames.
  bool dataEnded_ = false;
};

/// The whole sound, as long as its header says.
std::vector<int16_t> DecodeWhole(SoundReader& reader);

/// The frames decoded on the calling thread so far: what sound has cost that thread.
uint64_t FramesDecodedOnThisThread();

}  // namespace engine
