#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/audio/Mixer.h"

namespace engine {

/// A sound, kept as its file until it is heard: a short one is then decoded whole, a long one streams as it plays.
class AudioClip : public Asset {
 public:
  /// Reads the file's header alone, and throws an `Error` for a sound that cannot be played.
  explicit AudioClip(std::string file) : buffer_(std::make_shared<SoundBuffer>(std::move(file))) {}
  explicit AudioClip(std::shared_ptr<SoundBuffer> sound) : buffer_(std::move(sound)) {}

  /// In seconds.
  float length() const { return static_cast<float>(buffer_->seconds()); }
  const std::shared_ptr<SoundBuffer>& buffer() const { return buffer_; }

  /// Makes ".ogg", ".mp3" and ".wav" files load as clips.
  static void AddImporter();

  static void Describe(meta::Class<AudioClip, Asset>& c);

 private:
  std::shared_ptr<SoundBuffer> buffer_;
};

}  // namespace engine
