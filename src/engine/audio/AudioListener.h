#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The ears for spatial sources. The one enabled last hears; without any, they are heard from the world's origin.
class AudioListener : public Component {
 public:
  /// The one that hears, or null.
  static AudioListener* current();

  static void Describe(meta::Class<AudioListener, Component>& c);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
