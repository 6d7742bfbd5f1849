/*
 * Puts an actor into the scene and connects its scene object to a pooled `ActorRoot` record.
 * Spawning fills in the actor's fields and asks `GameObjMgr` for the record; `AttachActorRoot`
 * links record and behaviour to each other, and `DetachActorRoot` gives the record back. Without a
 * record, or without the component concerned, calls for fighting, animation, sound and shadow have
 * no effect. `Describe` publishes the class to the scripts, passing the animation calls and some
 * fight calls straight to the record's components.
 */
#include "world/actors/ActorBehaviour.h"

#include <iterator>
#include <utility>

#include <fmt/core.h>

#include "actions/timeline/ActionManager.h"
#include "framework/util/Util.h"
#include "ui/widgets/Reference.h"
#include "world/actors/AnimaComponent.h"
#include "world/actors/GameObjMgr.h"
#include "world/actors/ShadowEffectComponent.h"
#include "world/actors/SoundComponent.h"
#include "world/battle/FightComponent.h"

namespace game {

// Camp, position and body type are set before `Spawn`, so they are in place while `GameObjMgr`
// sets up the record.
void ActorBehaviour::SpawnHero(SceneObject* rootObj, std::uint32_t actorId, Text shape, ActorCampType campType, int pos,
                               ActorBodyType bodyType) {
  mCampType = campType;
  mPos = pos;
  mBodyType = bodyType;
  Spawn(rootObj, actorId, shape, ActorTypeDef::Actor_Type_Hero, 'h');
}

void ActorBehaviour::SpawnNpc(SceneObject* rootObj, std::uint32_t actorId, Text shape) {
  Spawn(rootObj, actorId, shape, ActorTypeDef::Actor_Type_Npc, 'n');
}

void ActorBehaviour::SpawnUiModel(SceneObject* rootObj, std::uint32_t actorId, Text shape) {
  Spawn(rootObj, actorId, shape, ActorTypeDef::Actor_Type_UiModel, 'u');
}

// The fields stay set even when `SpawnActor` gives no record. The text is appended to `Name`,
// which therefore has to be empty at this point: a hero of shape "1001" and id 7 becomes
// h_1001[7].
void ActorBehaviour::Spawn(SceneObject* rootObj, std::uint32_t actorId, Text shape, ActorTypeDef type, char prefix) {
  mActorId = actorId;
  mShape = shape.value_or("");
  mActorType = type;
  const ActorHandle actor = GameObjMgr::Ins()->SpawnActor(rootObj);
  if (!actor) return;
  // Written in place, since a reused record has the room already.
  fmt::format_to(std::back_inserter(actor->Name), "{}_{}[{}]", prefix, mShape, actorId);
  // An id of 0 is replaced by the record's `ObjId`. The name was written before that, so it still
  // ends in [0].
  if (mActorId == 0) mActorId = actor->ObjId;
}

ActorHandle ActorBehaviour::AttachActorRoot(SceneObject* /*rootObj*/) {
  // Gives back a record still held from before, so a second attach leaves none behind.
  DetachActorRoot();
  _ActorPtr = ClassObjPool<ActorRoot>::Get();
  _ActorPtr->ObjLinker = this;
  return _ActorPtr;
}

void ActorBehaviour::DetachActorRoot() {
  // The member is emptied before `Release` runs, so code reached from there finds no record, and a
  // second detach does nothing.
  if (const ActorHandle actor = std::exchange(_ActorPtr, {})) actor->Release();
}

// Asks the `Reference` component first, then searches the children, and falls back to the actor's
// own transform. So an unknown bone still yields a place, and null comes back just for a missing
// or empty name.
Ref<Transform> ActorBehaviour::GetAttachPoint(Text boneName) const {
  if (boneName.value_or("").empty()) return nullptr;
  if (const SceneObject* related = _Reference ? _Reference->GetRelatedObjByName(boneName) : nullptr) {
    return related->transform();
  }
  const Ref<Transform> bone = Util::FindChildRecursive(&transform(), boneName);
  return bone ? bone : Ref<Transform>(transform());
}

// Knows just what `_MaterialList` holds, and gives null for other names. The pointer leads into
// that list, which `OnDestroy` clears, so it must not be kept.
const ActorBehaviour::Materials* ActorBehaviour::GetMaterialsByName(std::string_view renderName) const {
  const auto found = _MaterialList.find(renderName);
  return found != _MaterialList.end() ? &found->second : nullptr;
}

void ActorBehaviour::RecordMaterials() {
  for (Renderer* renderer : _Renderlist) {
    // The first recording of a name stays: materials swapped in later do not replace it, and of
    // two renderers with the same name the first counts.
    if (renderer && !_MaterialList.contains(renderer->name())) _MaterialList[renderer->name()] = renderer->materials();
  }
}

void ActorBehaviour::SetShadowEffectLight(Transform* light) const {
  if (_ActorPtr && _ActorPtr->ShadowEffectControl) _ActorPtr->ShadowEffectControl->mLight = light;
}

void ActorBehaviour::SetSoundVolume(float volume) const {
  if (_ActorPtr && _ActorPtr->SoundControl) _ActorPtr->SoundControl->setMainVoice(volume);
}

bool ActorBehaviour::AttackBySkillID(Text skillId, Text skillDispId, int seq,
                                     const std::optional<SlotActors>& parameters) const {
  if (!fight() || skillId.value_or("").empty() || skillDispId.value_or("").empty()) return false;
  return fight()->SkillAttack(*skillId, *skillDispId, seq, parameters.value_or(SlotActors()), true);
}

// The record is just a condition and is not handed on. True means that `ActionManager` was asked,
// not that the action was found or plays.
bool ActorBehaviour::PlayAction(std::string_view actionName, bool autoPlay, bool stopConflictAction,
                                std::span<const Ref<SceneObject>> gameObjects) const {
  if (!_ActorPtr) return false;
  ActionManager::Ins()->PlayAction(actionName, autoPlay, stopConflictAction, gameObjects);
  return true;
}

void ActorBehaviour::UpdateOriginalPos(Vector3 originalPos) const {
  if (fight()) fight()->OriginalPos = originalPos;
}

Ref<SceneObject> ActorBehaviour::AddEffect(Text effectId, Text effectPath, Text attachPath, float lifeTime) const {
  if (!fight()) return nullptr;
  return fight()->AddEffect(effectId.value_or(""), effectPath.value_or(""), attachPath.value_or(""), lifeTime);
}

void ActorBehaviour::OnCreate() {
  Obj = gameObject();
  _Reference = GetComponent<Reference>();
  _Renderlist = gameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>();
}

void ActorBehaviour::OnDestroy() {
  _MaterialList.clear();
  // Comes before the detach, which would take away the record that `ObjId` is read from.
  if (_ActorPtr && GameObjMgr::HasInstance()) GameObjMgr::Ins()->DestroyActor(_ActorPtr->ObjId);
  // A registry that was built after the spawn does not know the record.
  DetachActorRoot();
}

void ActorBehaviour::OnRecycle() {
  // Has to run before the detach, while the record and its fight component are still there.
  // `_MaterialList` is kept for the next use.
  if (fight()) fight()->ResetDead();
  DetachActorRoot();
}

// Looks at the object itself, not at its parents. A null object and one without a behaviour both
// give an empty handle.
ActorHandle ActorHelper::GetActorRoot(const SceneObject* go) {
  const ActorBehaviour* behaviour = go != nullptr ? go->GetComponent<ActorBehaviour>() : nullptr;
  return behaviour != nullptr ? behaviour->GetActorHandle() : ActorHandle();
}

namespace {

using Description = meta::Class<ActorBehaviour, Component>;

/// A method of one of the record's components as a method of the behaviour.
template <auto Field, auto Method, class... Args>
struct Forwarded {
  static auto Call(const ActorBehaviour& self, Args... args) {
    auto* component = self.GetActorRoot() ? self.GetActorRoot()->*Field : nullptr;
    using Result = decltype((component->*Method)(args...));
    // Without a record or component the call returns a value-initialised result: false for a bool,
    // 0 for a number, nothing for void. The caller therefore cannot tell a missing component from
    // a real false.
    return component != nullptr ? (component->*Method)(args...) : Result();
  }
};

// `Args` spells out the parameters because `Call` takes its own list from them, and a member
// pointer carries no default values. The list has to fit `Method`, or this does not compile.
template <auto Method, class... Args>
void Animating(Description& c, std::string_view name) {
  c.Method<&Forwarded<&ActorRoot::AnimaControl, Method, Args...>::Call>(name);
}

template <auto Method, class... Args>
void Fighting(Description& c, std::string_view name) {
  c.Method<&Forwarded<&ActorRoot::FightControl, Method, Args...>::Call>(name);
}

void DescribeAnimation(Description& c) {
  using A = AnimaComponent;
  using Clip = std::string_view;
  Animating<&A::CrossFadeAnim, Clip, float, engine::PlayMode, float>(c, "CrossFadeAnim");
  Animating<&A::CrossFade, Clip>(c, "CrossFade");
  Animating<&A::Play, Clip>(c, "Play");
  Animating<&A::PlayAnim, Clip, engine::PlayMode, float>(c, "PlayAnim");
  Animating<&A::PlayQueuedAnim, Clip>(c, "PlayQueuedAnim");
  Animating<&A::IsHasAnim, Clip>(c, "IsHasAnim");
  Animating<&A::IsPlayAnim, Clip>(c, "IsPlayAnim");
  Animating<&A::StopAnim>(c, "StopAnim");
  Animating<&A::SetAnimSpeed, float>(c, "SetAnimSpeed");
  Animating<&A::PlayIdle>(c, "PlayIdle");
  Animating<&A::PlayWalk>(c, "PlayWalk");
  Animating<&A::PlayFight>(c, "PlayFight");
  Animating<&A::PlayFly2>(c, "PlayFly2");
  Animating<&A::PlayMuse2>(c, "PlayMuse2");
  Animating<&A::PlayAttack>(c, "PlayAttack");
  Animating<&A::PlaySkill1>(c, "PlaySkill1");
  Animating<&A::PlaySkill2>(c, "PlaySkill2");
  Animating<&A::PlayMagic>(c, "PlayMagic");
  Animating<&A::PlayHit>(c, "PlayHit");
  Animating<&A::PlayMuse1>(c, "PlayMuse1");
  Animating<&A::PlayMuse3>(c, "PlayMuse3");
  Animating<&A::PlayFly1>(c, "PlayFly1");
  Animating<&A::PlayFly3>(c, "PlayFly3");
  Animating<&A::PlayShow>(c, "PlayShow");
  Animating<&A::PlayWin>(c, "PlayWin");
  Animating<&A::PlayYunyou>(c, "PlayYunyou");
  Animating<&A::PlayChangyou>(c, "PlayChangyou");
  Animating<&A::PlayShuaitou>(c, "PlayShuaitou");
}

}  // namespace

void ActorBehaviour::Describe(meta::Class<ActorBehaviour, Component>& c) {
  using enum ActorTypeDef;
  meta::Enum<Actor_Type_None, Actor_Type_Npc, Actor_Type_Hero, Actor_Type_UiModel>().Publish("Game.Logic");
  meta::Enum<ActorCampType::None, ActorCampType::Attack, ActorCampType::Defense>().Publish("Game.Logic");
  meta::Enum<ActorBodyType::None, ActorBodyType::Hero, ActorBodyType::Fairy>().Publish("Game.Logic");

  c.Publish("Game.Logic");
  c.Field<&ActorBehaviour::mActorId>("mActorId", Saved | Script);
  c.Field<&ActorBehaviour::mActorType>("mActorType", Saved | Script);
  c.Field<&ActorBehaviour::mShape>("mShape", Saved | Script);
  c.Field<&ActorBehaviour::mCampType>("mCampType", Saved | Script);
  c.Field<&ActorBehaviour::mPos>("mPos", Saved | Script);
  c.Field<&ActorBehaviour::mBodyType>("mBodyType", Saved | Script);
  // Not saved, because `OnCreate` sets it from the object anyway.
  c.Field<&ActorBehaviour::Obj>("Obj", Script);

  c.Method<&ActorBehaviour::SpawnHero>("SpawnHero");
  c.Method<&ActorBehaviour::SpawnNpc>("SpawnNpc");
  c.Method<&ActorBehaviour::SpawnUiModel>("SpawnUiModel");
  c.Method<&ActorBehaviour::AttachActorRoot>("AttachActorRoot");
  c.Method<&ActorBehaviour::DetachActorRoot>("DetachActorRoot");
  c.Method<&ActorBehaviour::ReattachActor>("ReattachActor");
  c.Method<&ActorBehaviour::GetActorHandle>("GetActorHandle");
  c.Method("GetActorRoot",
           [](const ActorBehaviour& self) { return self._ActorPtr ? std::optional(self._ActorPtr) : std::nullopt; });
  c.Method<&ActorBehaviour::GetAttachPoint>("GetAttachPoint");
  c.Method<&ActorBehaviour::GetAllRenderlist>("GetAllRenderlist");
  // Scripts get a copy, so they hold no pointer into `_MaterialList`.
  c.Method("GetMaterialsByName", [](const ActorBehaviour& self, std::string_view renderName) {
    const Materials* materials = self.GetMaterialsByName(renderName);
    return materials != nullptr ? std::optional(*materials) : std::nullopt;
  });
  c.Method<&ActorBehaviour::SetShadowEffectLight>("SetShadowEffectLight");
  c.Method<&ActorBehaviour::SetSoundVolume>("SetSoundVolume");
  c.Method<&ActorBehaviour::CustumLateUpdate>("CustumLateUpdate");
  // The pool's hook goes by the name OnCreate here; the component's own `OnCreate` is a different
  // method.
  c.Method<&ActorBehaviour::OnPoolCreate>("OnCreate");
  c.Method<&ActorBehaviour::OnGet>("OnGet");
  c.Method<&ActorBehaviour::OnRecycle>("OnRecycle");

  c.Method<&ActorBehaviour::AttackBySkillID>("AttackBySkillID");
  c.Method("PlayAction", [](const ActorBehaviour& self, std::string_view actionName, bool autoPlay,
                            bool stopConflictAction, const std::optional<std::vector<Ref<SceneObject>>>& gameObjects) {
    // A missing list plays the action with no objects.
    return self.PlayAction(actionName, autoPlay, stopConflictAction, gameObjects ? *gameObjects : SlotObjects());
  });
  c.Method<&ActorBehaviour::UpdateOriginalPos>("UpdateOriginalPos");
  c.Method<&ActorBehaviour::AddEffect>("AddEffect");
  Fighting<&FightComponent::RecycleEffect, SceneObject*>(c, "RecycleEffect");
  Fighting<&FightComponent::DoDead>(c, "DoDead");
  Fighting<&FightComponent::ResetDead>(c, "ResetDead");
  DescribeAnimation(c);
}

}  // namespace game
