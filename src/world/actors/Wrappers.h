#pragma once

#include "world/actors/LogicComponent.h"

/// The control components: each gives an actor of its type the components that it needs.
namespace game {

/// Animation.
class ObjWrapper : public LogicComponent {
 public:
  void Born(ActorRoot& owner) override;
};

/// Animation and sound.
class NpcWrapper : public ObjWrapper {
 public:
  void Born(ActorRoot& owner) override;
};

/// A model in a window needs what an NPC does.
class UiModelWrapper : public NpcWrapper {};

/// Animation, sound and the presentation of fights.
class HeroWrapper : public NpcWrapper {
 public:
  void Born(ActorRoot& owner) override;
};

}  // namespace game
