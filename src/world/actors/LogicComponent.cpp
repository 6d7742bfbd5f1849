/*
 * Ties a pooled component to its actor, by pointer and by handle, and drops both again on release
 * and on reuse.
 */
#include "world/actors/LogicComponent.h"

#include "engine/scene/SceneObject.h"
#include "world/actors/ActorRoot.h"

namespace game {

void LogicComponent::Born(ActorRoot& owner) {
  actor = &owner;
  actorPtr = &owner;
}

Ref<SceneObject> LogicComponent::gameObject() const { return actor != nullptr ? actor->gameObject() : nullptr; }

void LogicComponent::Unbind() {
  actor = nullptr;
  actorPtr.Release();
}

}  // namespace game
