#pragma once

#include "core/EngineNames.h"
#include "core/pools/PoolObjHandle.h"
#include "world/actors/ActorTypes.h"

namespace game {

class ActorRoot;

class IActorComponent : public IUpdateLogic {
 public:
  virtual void Born(ActorRoot& owner) = 0;
};

/// Base of the pooled parts of an actor. An error notice reaches the scripts, which may release the actor and its
/// parts on the spot, so an operation that goes on after one tests `actorPtr` first.
class LogicComponent : public PooledClassObject, public IActorComponent {
 public:
  void OnUse() override { Unbind(); }
  void OnRelease() override { Unbind(); }

  void Born(ActorRoot& owner) override;
  virtual void Init() {}
  virtual void Uninit() {}
  void UpdateLogic(int /*delta*/) override {}

  virtual void Deactive() {}
  virtual void Reactive() { actorPtr.Validate(); }
  virtual void Prepare() {}
  virtual void Fight() {}
  virtual void FightOver() {}
  virtual void LateUpdate(int /*delta*/) {}

  PoolObjHandle<ActorRoot> GetActor() const { return actorPtr; }
  /// The actor's root object; null while the component is free.
  Ref<SceneObject> gameObject() const;

  ActorRoot* actor = nullptr;
  PoolObjHandle<ActorRoot> actorPtr;

 protected:
  LogicComponent() = default;

 private:
  void Unbind();
};

}  // namespace game
