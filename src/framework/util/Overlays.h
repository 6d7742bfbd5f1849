#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

/// Writes the frame rate into a text, in red, yellow or green.
class ShowFPS : public engine::Component {
 public:
  engine::Ref<engine::Text> m_uiText;
  /// In seconds of real time.
  float f_UpdateInterval = 0.5F;

  void Start() override;
  void Update() override;

  static void Describe(meta::Class<ShowFPS, Component>& c);

 private:
  double f_LastInterval = 0;
  int i_Frames = 0;
  float f_Fps = 0;
};

/// Writes the memory in use and the bytes of the game-server connection into a text.
class ShowMemorySize : public engine::Component {
 public:
  engine::Ref<engine::Text> m_uiText;
  /// Budgets in MiB, for whoever reads the overlay.
  int MaxMonoUsedM = 50;
  int MaxAllMemory = 200;

  void Update() override;

  static void Describe(meta::Class<ShowMemorySize, Component>& c);
};

}  // namespace game
