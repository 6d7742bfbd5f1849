#pragma once

#include "engine/ui/Graphic.h"

namespace game {

/// A touch area: pointers hit it like any graphic, and it draws nothing.
class UIRaycast : public engine::Graphic {
 public:
  static void Describe(meta::Class<UIRaycast, Graphic>& c) { c.Publish("Game.UI"); }

 protected:
  void OnPopulateMesh(engine::VertexBuffer&) override {}
};

}  // namespace game
