/*
 * Encodes test sounds with libsndfile and measures what the mixer plays. `ToneAt` defines the
 * reference tone that `ToneFile` writes, and `Listen` gives its peaks relative to that tone's
 * level, so an unchanged tone reads as about 1.
 */
#include "support/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <sndfile.h>

#include "engine/audio/Mixer.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/math/Scalar.h"

namespace support {

constexpr int kRate = engine::Mixer::kLoopbackRate;

float ToneAt(int frame) { return kToneLevel * std::sin(2 * engine::kPi * kToneHertz * frame / kRate); }

std::string SoundFile(std::span<const float> samples, int channels, SoundFormat format) {
  // Indexed by `SoundFormat`, so the order must follow its enumerators.
  constexpr int kFormats[] = {SF_FORMAT_WAV | SF_FORMAT_PCM_16, SF_FORMAT_OGG | SF_FORMAT_VORBIS,
                              SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, SF_FORMAT_FLAC | SF_FORMAT_PCM_16};
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), std::fclose);
  SF_INFO info{.samplerate = kRate, .channels = channels, .format = kFormats[static_cast<int>(format)]};
  // SF_FALSE leaves the descriptor open after `sf_close`, as the file is still read below and
  // closed by its owner.
  SNDFILE* encoder = sf_open_fd(fileno(file.get()), SFM_WRITE, &info, SF_FALSE);
  if (!encoder) throw engine::Error(sf_strerror(nullptr));
  sf_write_float(encoder, samples.data(), std::ssize(samples));
  sf_close(encoder);

  std::fseek(file.get(), 0, SEEK_END);
  std::string bytes(std::ftell(file.get()), '\0');
  std::rewind(file.get());
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
  return bytes;
}

std::string ToneFile(double seconds, int channels, SoundFormat format) {
  std::vector<float> samples;
  for (int frame = 0; frame < seconds * kRate; ++frame) samples.insert(samples.end(), channels, ToneAt(frame));
  return SoundFile(samples, channels, format);
}

Heard Listen(double seconds) {
  auto& mixer = engine::Service<engine::Mixer>();
  const int frames = static_cast<int>(seconds * kRate / 2);
  // The first half is mixed and dropped.
  mixer.Render(frames);
  const std::vector<float> samples = mixer.Render(frames);
  Heard heard;
  // Starts at the second stereo frame because each is compared with the one before.
  for (size_t i = 2; i < samples.size(); i += 2) {
    heard.left = std::max(heard.left, samples[i] / kToneLevel);
    heard.right = std::max(heard.right, samples[i + 1] / kToneLevel);
    // Each rise through zero is one period within half of `seconds`. For 0.1 seconds it adds 20
    // Hz, so 22 rises read as 440.
    if (samples[i - 2] < 0 && samples[i] >= 0) heard.hertz += static_cast<float>(2 / seconds);
  }
  return heard;
}

}  // namespace support
