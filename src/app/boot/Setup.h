#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The start component that boots straight into the game, without an update. Met a second time, it restarts the game.
class Setup : public engine::Component {
 public:
  void OnCreate() override;

  static void Describe(meta::Class<Setup, engine::Component>& c);
};

/// The frame driver that `Setup` leaves on "BootObj". It starts the managers in its first frame.
class Main : public engine::Component {
 public:
  void OnCreate() override;
  void Start() override;
  void Update() override;

  static void Describe(meta::Class<Main, engine::Component>& c);
};

}  // namespace game
