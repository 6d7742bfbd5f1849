#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace engine {

/// Sunlight along its transform's forward axis. Of several, the first enabled one lights the scene.
class Light : public Component {
 public:
  Color color = Color::white();
  float intensity = 1;

  static void Describe(meta::Class<Light, Component>& c);

 protected:
  void OnEnable() override;

 private:
  Roster<Light>::Seat seat_;
};

}  // namespace engine
