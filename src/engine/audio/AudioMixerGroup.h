#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A volume that the sources which name it share. It feeds the groups on the objects above its own.
class AudioMixerGroup : public Component {
 public:
  float volume = 1;  ///< 0 to 1.
  bool mute = false;

  /// The factor of this group and all above it.
  float Gain() const;

  static void Describe(meta::Class<AudioMixerGroup, Component>& c);
};

}  // namespace engine
