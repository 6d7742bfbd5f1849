/*
 * Registers the audio types with the meta system, then adds the clip importer.
 */
#include "engine/Register.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudio() {
  meta::Register<AudioClip, AudioListener, AudioMixerGroup, AudioSource>();
  AudioClip::AddImporter();
}

}  // namespace engine
