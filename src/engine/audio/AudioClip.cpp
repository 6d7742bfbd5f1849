#include "engine/audio/AudioClip.h"

#include "engine/assets/Importer.h"

namespace engine {

void AudioClip::AddImporter() {
  Importers::Add<AudioClip>({".ogg", ".mp3", ".wav"}, [](const AssetFile& file) -> BuildAssets {
    return [name = file.name, sound = DecodeSound(file.bytes)](meta::Resolver&) mutable {
      const auto clip = Make<AudioClip>(std::move(sound));
      clip->name = name;
      return ImportedAssets{clip};
    };
  });
}

void AudioClip::Describe(meta::Class<AudioClip, Asset>& c) {
  c.Publish("Engine");
  c.Property<&AudioClip::length>("length");
}

}  // namespace engine
