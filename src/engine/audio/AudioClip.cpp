#include "engine/audio/AudioClip.h"

#include "engine/assets/Importer.h"

namespace engine {

void AudioClip::AddImporter() {
  // Reading the header is all the preparing: the file stays as it is until it is heard.
  Importers::Add<AudioClip>({".ogg", ".mp3", ".wav"}, [](AssetFile file) -> BuildAssets {
    return [name = std::move(file.name),
            sound = std::make_shared<SoundBuffer>(std::move(file.bytes))](meta::Resolver&) mutable {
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
