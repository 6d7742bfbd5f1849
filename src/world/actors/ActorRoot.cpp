/*
 * Runs the life of a pooled actor record, from its spawn to its return to the pool. `Spawned`
 * builds the wrapper that fits the linker's type, and the wrapper's `Born` fills in the other
 * component fields; then the record is registered, gets its id and starts its components. While it
 * lives, each tick is passed on to the components it has. On release they are ended and handed
 * back before the record forgets its linker and its id.
 */
#include "world/actors/ActorRoot.h"

#include <utility>

#include "engine/animation/Animation.h"
#include "engine/platform/Time.h"
#include "framework/util/Util.h"
#include "world/actors/ActorBehaviour.h"
#include "world/actors/AnimaComponent.h"
#include "world/actors/GameObjMgr.h"
#include "world/actors/ShadowEffectComponent.h"
#include "world/actors/SoundComponent.h"
#include "world/actors/Wrappers.h"
#include "world/battle/FightComponent.h"

namespace game {

template <class Visit>
void ActorRoot::ForEachField(const Visit& visit) {
  // The visitor gets the field itself and not a copy, so that `UninitActor` can clear it through
  // the same walk.
  const auto present = [&](auto*& field) {
    if (field != nullptr) visit(field);
  };
  present(AnimaControl);
  present(SoundControl);
  present(ShadowEffectControl);
  present(FightControl);
  present(ActorControl);
}

void ActorRoot::OnUse() { isRecycled = false; }

// The components go first, so that their `Uninit` still finds the linker, the name and the id in
// place.
void ActorRoot::OnRelease() {
  UninitActor();
  Name.clear();
  ObjId = 0;
  isRecycled = true;
  ObjLinker = nullptr;
  SelfPtr.Release();
  actorMesh_ = nullptr;
  actorMeshAnimation_ = nullptr;
  // Both current fields are null by now, so this copy clears the original pair as well.
  RecordOriginalActorMesh();
}

void ActorRoot::Spawned() {
  // The local handle outlasts `SelfPtr`, which a release clears. Creating the components may raise
  // a notice on which scripts release this very record; `self` is then empty, and the record must
  // neither be registered nor get an id.
  const ActorHandle self = SelfPtr = this;
  CreateLogicWrapper();
  if (!self) return;
  GameObjMgr::Ins()->AddActor(self);
  InitActor();
}

// The type must be set on the linker before this runs. A record without a linker, or of type None,
// stays without components.
void ActorRoot::CreateLogicWrapper() {
  if (!ObjLinker) return;
  switch (ObjLinker->mActorType) {
    case ActorTypeDef::Actor_Type_Npc: return CreateLogicComponent<NpcWrapper>(ActorControl);
    case ActorTypeDef::Actor_Type_Hero: return CreateLogicComponent<HeroWrapper>(ActorControl);
    case ActorTypeDef::Actor_Type_UiModel: return CreateLogicComponent<UiModelWrapper>(ActorControl);
    case ActorTypeDef::Actor_Type_None: return;
  }
}

// The id is drawn before the components start, so that an `Init` can already read it.
void ActorRoot::InitActor() {
  ObjId = Util::GenerateUniqueID();
  ForEachField([](LogicComponent* component) { component->Init(); });
}

// Two passes, so that each `Uninit` can still reach the other components. A field is emptied
// before its component is released, and a second call therefore finds nothing to do.
void ActorRoot::UninitActor() {
  ForEachField([](LogicComponent* component) { component->Uninit(); });
  ForEachField([](auto*& field) { std::exchange(field, nullptr)->Release(); });
}

void ActorRoot::UpdateLogic(int delta) {
  if (ActorControl) ActorControl->UpdateLogic(delta);
  if (AnimaControl) AnimaControl->UpdateLogic(delta);
  if (ShadowEffectControl) ShadowEffectControl->UpdateLogic(delta);
  if (SoundControl) SoundControl->UpdateLogic(delta);
  if (FightControl) FightControl->UpdateLogic(delta);
}

void ActorRoot::SetTimeScale(float speed) const {
  engine::Time::CheckedScale(speed);
  if (!ObjLinker || ObjLinker->mActorType != ActorTypeDef::Actor_Type_Hero) return;
  if (AnimaControl) AnimaControl->SetAnimSpeed(speed);
  if (FightControl) FightControl->SetParticleSpeed(speed);
}

Ref<SceneObject> ActorRoot::gameObject() const { return ObjLinker ? &ObjLinker->gameObject() : nullptr; }

// Naming the same mesh again keeps the clips already found; null clears both fields.
void ActorRoot::SetActorMesh(SceneObject* mesh) {
  if (mesh == actorMesh_) return;
  actorMesh_ = mesh;
  actorMeshAnimation_ = mesh != nullptr ? mesh->GetComponent<engine::Animation>() : nullptr;
}

void ActorRoot::RecordOriginalActorMesh() {
  OriginalActorMesh = actorMesh_;
  OriginalMeshAnim = actorMeshAnimation_;
}

void ActorHandle::Describe(meta::Class<ActorHandle>& c) {
  c.Publish("Game.Logic");
  c.Property("isValid", [](const ActorHandle& self) { return static_cast<bool>(self); });
  c.Property("Name", [](const ActorHandle& self) { return self->Name; });
  c.Property("ObjId", [](const ActorHandle& self) { return self->ObjId; });
  c.Property("ObjLinker", [](const ActorHandle& self) { return self ? self->ObjLinker : nullptr; });
  c.Method("__eq", [](const ActorHandle& a, const ActorHandle& b) { return a == b; });
}

}  // namespace game
