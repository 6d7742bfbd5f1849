/*
 * Takes effect instances from the pool, places them on actors or battle sides and gives them back.
 * Each Spawn method hands SpawnEffect a placement step, which runs while the instance is inactive;
 * Show then activates it and, for a positive lifetime, schedules its return. Placements that call
 * List put the instance in m_EffectObject, which the pause, speed and stop operations walk.
 * OnRecycleTickObj takes it off again, called by the timer or by RecycleEffect.
 */
#include <limits>
#include <utility>

#include "core/log/DebugLog.h"
#include "engine/render/ParticleSystem.h"
#include "framework/pools/CInstancePool.h"
#include "framework/util/Util.h"
#include "ui/widgets/Reference.h"
#include "ui/widgets/UIDelayPlayer.h"
#include "world/battle/BattleMgr.h"
#include "world/battle/EffectMgr.h"
#include "world/battle/FightComponent.h"

namespace game {

using engine::ParticleSystem;

namespace {

/// An inactive instance with all its renderers on, or null.
Ref<SceneObject> TakeInstance(std::string_view effectPath) {
  const Ref<SceneObject> instance = CInstancePool::Ins()->GetInstance(EffectBundle(effectPath), effectPath);
  if (!instance) return nullptr;
  // Its last use may have been a flight, or a ride on somebody who was hidden.
  if (BaseEffect* flight = EffectMgr::GetEffect<FlyToTargetEffect>(*instance)) flight->setEnabled(false);
  Util::SetGameObjectVisible(instance, true);
  // Inactive again as the last step, so that it starts only when Show activates it in its final
  // place.
  instance->SetActive(false);
  return instance;
}

void PlaceUnder(Transform* point, SceneObject& instance, const SkillEffect& effect) {
  Transform& transform = instance.transform();
  // The parent comes first, as the three values below are relative to it; with a null point they
  // are world values.
  transform.SetParent(point, false);
  transform.setLocalPosition(effect.pos);
  transform.setLocalRotation(effect.dir);
  transform.setLocalScale(effect.scale);
}

// Uses the point only to work out the pose: under an unturned, unscaled point at (2, 0, 0), a pos
// of (0, 1, 0) gives (2, 1, 0), and the instance stays there when the point moves on.
void PlaceAt(Transform* point, SceneObject& instance, const SkillEffect& effect) {
  PlaceUnder(point, instance, effect);
  instance.transform().SetParent(nullptr);
}

Ref<Transform> PointOf(const ActorRoot& actor, std::string_view name) {
  return actor.ObjLinker ? actor.ObjLinker->GetAttachPoint(name) : nullptr;
}

/// Points that coincide count as one unit apart.
float Span(Vector3 from, Vector3 to) {
  const float distance = Vector3::Distance(from, to);
  return distance > 0 ? distance : 1;
}

void SetSimulationSpeed(const SceneObject& instance, float speed) {
  // List calls this while the instance is inactive; the final true takes in inactive objects.
  instance.ForEachComponentInChildren<ParticleSystem>([speed](auto& system) { system.simulationSpeed = speed; }, true);
}

}  // namespace

template <class Place>
Ref<SceneObject> FightComponent::SpawnEffect(const SkillEffect& effect, const Place& place) {
  if (effect.effectPath.empty()) {
    DebugLog::PopError("技能表现特效为空, 技能ID:{0}，技能表现ID:{1}", effect.skillId, effect.actionName);
    return nullptr;
  }
  const ActorHandle caster = actorPtr;
  SceneObject* instance = TakeInstance(effect.effectPath);
  if (instance == nullptr) {
    DebugLog::Warning("技能表现特效资源缺失, 技能ID:{0}，技能表现ID:{1}，特效:{2}", effect.skillId, effect.actionName,
                      effect.effectPath);
    return nullptr;
  }
  // Stays false when the caster is gone, when place refuses and when it throws. In each case the
  // instance goes back, and RecycleEffect also takes it off the list if place had got that far.
  bool placed = false;
  if (caster) engine::Guarded([&] { placed = place(*instance); });
  if (placed) return Show(*instance, effect.lifeTime);
  RecycleEffect(instance);
  return nullptr;
}

Ref<SceneObject> FightComponent::SpawnNormalEffect(const SkillEffect& effect, std::string_view attachPath,
                                                   bool isAttach) {
  return SpawnEffect(effect, [&](SceneObject& instance) {
    // Without a point the effect's pos, dir and scale are not applied, and later time scales and
    // StopEffects do not reach the instance.
    if (Transform* point = PointOf(*actor, attachPath)) {
      isAttach ? PlaceUnder(point, instance, effect) : PlaceAt(point, instance, effect);
      List(instance);
    }
    return true;
  });
}

Ref<SceneObject> FightComponent::SpawnEmitEffect(const SkillEffect& effect, std::string_view emitName,
                                                 const ActorRoot& targetActor, std::string_view targetName,
                                                 float flyTime) {
  return SpawnEffect(effect, [&](SceneObject& instance) {
    Transform* from = PointOf(*actor, emitName);
    const Transform* to = PointOf(targetActor, targetName);
    if (from == nullptr || to == nullptr) return false;
    Launch(instance, effect, *from, to->position(), flyTime);
    return true;
  });
}

Ref<SceneObject> FightComponent::SpawnLinkEffect(const SkillEffect& effect, std::string_view fromName,
                                                 const ActorRoot& toActor, std::string_view toName,
                                                 float distanceScale) {
  return SpawnEffect(effect, [&](SceneObject& instance) {
    Transform* from = PointOf(*actor, fromName);
    const Transform* to = PointOf(toActor, toName);
    if (from == nullptr || to == nullptr) return false;
    PlaceAt(from, instance, effect);
    if (const Reference* parts = instance.GetComponent<Reference>()) {
      // Points 8 apart with a distanceScale of 0.5 give a z of 4. It replaces the old z instead of
      // multiplying it, so a pooled instance does not grow with each use.
      const float length = Span(from->position(), to->position()) * distanceScale;
      for (const SceneObject* part : parts->relatedGameObject) {
        if (part == nullptr) continue;
        const Vector3 scale = part->transform().localScale();
        part->transform().setLocalScale({scale.x, scale.y, length});
      }
    }
    // Replaces the turn that effect.dir gave, so it must follow PlaceAt.
    instance.transform().LookAt(to->position());
    return true;
  });
}

Ref<SceneObject> FightComponent::SpawnSceneEffect(const SkillEffect& effect, std::string_view targetSide) {
  return SpawnEffect(effect, [&](SceneObject& instance) {
    PlaceAt(SideAnchor(targetSide), instance, effect);
    List(instance);
    return true;
  });
}

Ref<SceneObject> FightComponent::SpawnSceneEmitEffect(const SkillEffect& effect, std::string_view targetSide,
                                                      Vector3 targetOffset, std::string_view emitName, float flyTime) {
  return SpawnEffect(effect, [&](SceneObject& instance) {
    Transform* from = PointOf(*actor, emitName);
    const Transform* anchor = SideAnchor(targetSide);
    if (from == nullptr || anchor == nullptr || !targetOffset.IsFinite()) return false;
    // The offset is in world axes and does not turn with the anchor.
    Launch(instance, effect, *from, anchor->position() + targetOffset, flyTime);
    return true;
  });
}

Ref<SceneObject> FightComponent::AddEffect(std::string_view /*effectId*/, std::string_view effectPath,
                                           std::string_view attachPath, float lifeTime) {
  const Ref<Transform> point = PointOf(*actor, attachPath);
  // Checked before an instance is taken, so there is none to give back.
  if (effectPath.empty() || !point) return nullptr;
  SceneObject* instance = TakeInstance(effectPath);
  if (instance == nullptr) {
    DebugLog::Warning("AddEffect effect {0} can't find.", effectPath);
    return nullptr;
  }
  PlaceUnder(point, *instance, {});
  return Show(*instance, lifeTime);
}

Ref<Transform> FightComponent::SideAnchor(std::string_view targetSide) const {
  const ActorCampType camp = actor->ObjLinker->mCampType;
  if (camp == ActorCampType::None) return nullptr;
  const BattleMgr& battle = *BattleMgr::Ins();
  // The attacking camp with "A" compares true with true and gives AttackSide. The defending camp
  // with "A" compares false with true and gives DefenseSide; with another text it compares false
  // with false and gives AttackSide.
  return (camp == ActorCampType::Attack) == (targetSide == "A") ? battle.AttackSide : battle.DefenseSide;
}

void FightComponent::Launch(SceneObject& instance, const SkillEffect& effect, Transform& from, Vector3 target,
                            float flyTime) {
  PlaceAt(&from, instance, effect);
  // 12 units in 0.5 seconds give a speed of 24, and coinciding points a speed of 2. With an
  // infinite speed, a tick of 0 seconds makes the step NaN, which fails the test in StepTowards,
  // so the flight waits for a tick that has time in it.
  const float speed = flyTime > 0 ? Span(from.position(), target) / flyTime : std::numeric_limits<float>::infinity();
  EffectMgr::Ins()->CheckEffect<FlyToTargetEffect>(instance).MovingDir(speed, target);
  List(instance);
}

void FightComponent::List(SceneObject& instance) {
  AddEffect(&instance);
  // A change of scale reaches only what is listed at that moment, so a newcomer takes the current
  // one here.
  SetParticleSpeed(&instance, BattleMgr::Ins()->TimeScale());
}

Ref<SceneObject> FightComponent::Show(SceneObject& instance, float lifeTime) {
  const Ref<SceneObject> shown = instance;
  if (lifeTime > 0) {
    // The component may be released before the time is up; the handle is then false and the
    // callback leaves the component alone.
    CInstancePool::Ins()->RecycleDelay(shown, Util::SecToMs(lifeTime), [self = PoolObjHandle(this)](SceneObject& obj) {
      if (self) self->OnRecycleTickObj(&obj);
    });
  }
  instance.SetActive(true);
  return shown;
}

void FightComponent::RecycleEffect(SceneObject* effectObj) {
  if (effectObj == nullptr) return;
  OnRecycleTickObj(effectObj);
  const CPooledObjectScript* pooled = effectObj->GetComponent<CPooledObjectScript>();
  // The timer may have returned it already; m_inUse keeps it from going back twice.
  if (pooled == nullptr || pooled->m_inUse) CInstancePool::Ins()->Recycle(effectObj);
}

void FightComponent::OnRecycleTickObj(const SceneObject* obj) {
  // Also drops entries whose object is gone.
  std::erase_if(m_EffectObject, [obj](const SceneObject* listed) { return listed == obj || listed == nullptr; });
}

void FightComponent::PauseEffects(bool pause) const {
  for (const SceneObject* instance : m_EffectObject) {
    if (instance == nullptr || !instance->activeSelf()) continue;
    instance->ForEachComponentInChildren<ParticleSystem>(
        [pause](ParticleSystem& system) { pause ? system.Pause() : system.Play(); });
  }
}

void FightComponent::StopEffects() {
  // The list is emptied first, because RecycleEffect erases from m_EffectObject and would
  // invalidate a loop over it.
  for (SceneObject* instance : std::exchange(m_EffectObject, {})) RecycleEffect(instance);
}

void FightComponent::SetParticleSpeed(float speed) const {
  for (const SceneObject* instance : m_EffectObject) {
    if (instance != nullptr && instance->activeSelf()) SetSimulationSpeed(*instance, speed);
  }
}

void FightComponent::SetParticleSpeed(const SceneObject* effectObj, float speed) {
  if (effectObj == nullptr) return;
  effectObj->ForEachComponentInChildren<UIDelayPlayer>([speed](auto& player) { player.SetTimeScale(speed); }, true);
  SetSimulationSpeed(*effectObj, speed);
}

}  // namespace game
