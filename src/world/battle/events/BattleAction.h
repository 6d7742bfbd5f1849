#pragma once

#include <memory>
#include <string_view>

#include "actions/timeline/Action.h"
#include "world/actors/ActorRoot.h"
#include "world/battle/SkillUseContext.h"

namespace game {

/// A running action as the battle events see it. Each look-up gives null for what is not there, and the event then
/// does nothing.
class BattleAction {
 public:
  static constexpr std::string_view kCategory = "Battle";

  explicit BattleAction(const Action& action) : action_(action) {}

  std::shared_ptr<const SkillUseContext> context() const;
  /// The fight component of the context's caster.
  FightComponent* caster() const;

  /// The actor in an object slot, and its components.
  ActorRoot* Actor(int slot) const;
  AnimaComponent* Anima(int slot) const { return Actor(slot) ? Actor(slot)->AnimaControl : nullptr; }
  SoundComponent* Sound(int slot) const { return Actor(slot) ? Actor(slot)->SoundControl : nullptr; }
  FightComponent* Fight(int slot) const { return Actor(slot) ? Actor(slot)->FightControl : nullptr; }

 private:
  const Action& action_;
};

}  // namespace game
