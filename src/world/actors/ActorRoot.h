#pragma once

#include <cstdint>
#include <string>

#include "core/EngineNames.h"
#include "core/pools/PoolObjHandle.h"
#include "world/actors/ActorTypes.h"

namespace engine {
class Animation;
}

namespace game {

class ActorBehaviour;
class AnimaComponent;
class FightComponent;
class ObjWrapper;
class ShadowEffectComponent;
class SoundComponent;

/// The pooled record of a spawned actor: its id and its logic components, any of which may be null.
/// An `ActorBehaviour` holds it while it is attached; everybody else keeps an `ActorHandle`.
class ActorRoot : public PooledClassObject, public IUpdateLogic {
 public:
  std::string Name;
  /// Never used twice in a run; 0 until it is spawned.
  std::uint32_t ObjId = 0;
  bool isRecycled = false;
  Ref<ActorBehaviour> ObjLinker;
  PoolObjHandle<ActorRoot> SelfPtr;

  ObjWrapper* ActorControl = nullptr;
  AnimaComponent* AnimaControl = nullptr;
  SoundComponent* SoundControl = nullptr;
  ShadowEffectComponent* ShadowEffectControl = nullptr;
  FightComponent* FightControl = nullptr;

  /// The model and its clips as they were at birth.
  Ref<SceneObject> OriginalActorMesh;
  Ref<engine::Animation> OriginalMeshAnim;

  void OnUse() override;
  void OnRelease() override;

  /// Gives an attached record its components, its place in the registry and its id.
  void Spawned();
  void CreateLogicWrapper();
  void InitActor();
  /// Hands the components back to their pools.
  void UninitActor();

  /// Puts a pooled `T` into one of the fields above, and binds it.
  template <class T, class Field>
  void CreateLogicComponent(Field*& field) {
    field = ClassObjPool<T>::Get();
    field->Born(*this);
  }

  void UpdateLogic(int delta) override;
  /// Sets the speed of a hero's clips and effects; other actors keep theirs. From 0 to 100, as every time scale.
  void SetTimeScale(float speed) const;

  /// The linker's object, or null.
  Ref<SceneObject> gameObject() const;
  /// The model, which is the child "Actor", and its clips.
  Ref<SceneObject> ActorMesh() const { return actorMesh_; }
  Ref<engine::Animation> ActorMeshAnimation() const { return actorMeshAnimation_; }
  void SetActorMesh(SceneObject* mesh);
  void RecordOriginalActorMesh();

 private:
  /// Visits the component fields in the order of their start and end.
  template <class Visit>
  void ForEachField(const Visit& visit);

  Ref<SceneObject> actorMesh_;
  Ref<engine::Animation> actorMeshAnimation_;
};

/// A handle to an actor's record, in the form that scripts can hold too.
struct ActorHandle : PoolObjHandle<ActorRoot> {
  ActorHandle() = default;
  ActorHandle(ActorRoot* record) : PoolObjHandle(record) {}
  ActorHandle(PoolObjHandle<ActorRoot> handle) : PoolObjHandle(handle) {}

  static void Describe(meta::Class<ActorHandle>& c);
};

}  // namespace game
