#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/audio/Mixer.h"

namespace engine {

/// A sound, decoded whole when it is loaded.
class AudioClip : public Asset {
 public:
  explicit AudioClip(DecodedSound sound) : buffer_(std::make_shared<SoundBuffer>(std::move(sound))) {}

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
