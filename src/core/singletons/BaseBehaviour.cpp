/*
 * Publishes the initialisation pair, so scripts can run it on any derived component.
 */
#include "core/singletons/BaseBehaviour.h"

namespace game {

void BaseBehaviour::Describe(meta::Class<BaseBehaviour, Component>& c) {
  c.Publish("Game.Helper");
  c.Method<&BaseBehaviour::Init>("Init");
  c.Method<&BaseBehaviour::UnInit>("UnInit");
}

}  // namespace game
