#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "actions/timeline/Action.h"
#include "world/actors/ActorBehaviour.h"
#include "world/actors/LogicComponent.h"

namespace game {

/// What every spawn of a skill's effect is given. The texts are borrowed.
struct SkillEffect {
  std::string_view skillId;     ///< only for messages
  std::string_view actionName;  ///< only for messages
  std::string_view effectPath;
  float lifeTime = 0;  ///< seconds until it goes back to the pool; never, unless positive
  // Its place under the point at which it starts.
  Vector3 pos;
  Quaternion dir;
  Vector3 scale = Vector3::one();
};

/// Shows a hero's part in a battle: skills, moves, effects and death. It decides nothing; the rules are the scripts'.
/// Times are seconds of battle time.
class FightComponent : public LogicComponent {
 public:
  /// Where and how it stood at birth; a move back ends so.
  Vector3 OriginalPos;
  Quaternion OriginalRot;

  // The last skill attack.
  int m_CurSeq = 0;
  std::string m_CurSkillId;
  std::string m_CurSkillActionId;
  ActionHandle curAction;

  void OnRelease() override;
  void Born(ActorRoot& owner) override;
  void UpdateLogic(int delta) override;

  /// Plays an action with the given actors in its slots and a `SkillUseContext`, and tells whether it runs.
  /// With `isWarn`, a slot that the action lacks is reported.
  bool SkillAttack(std::string_view skillId, std::string_view skillActionId, int seq,
                   const ActorBehaviour::SlotActors& newParams, bool isWarn);
  /// Report a hit to the scripts, which may release this very component.
  static void SkillImpact(std::uint32_t srcObjId, std::uint32_t targetId, std::string_view skillId, int skillSeq,
                          int impactSeq);
  static void SkillImpactAll(std::uint32_t srcObjId, std::string_view skillId, int skillSeq, int impactSeq);

  // A move replaces the one that runs, faces where it goes, and ends in the idle clip once its time is over.

  /// `moveDir` is in the actor's own axes.
  void MovingDir(Vector3 moveDir, float moveTime, float dis);
  /// Goes as far as the target is away on the ground, plus `offset`.
  void MovingTo(const ActorRoot& target, float moveTime, float offset);
  void MovingBack(float moveTime);
  /// Ends the move where it stands, without the idle clip.
  void StopMoving() { _IsMoving = false; }

  /// Dissolves the figure over two seconds and then hides it.
  void DoDead();
  void ResetDead();
  void ResetOriginalMaterial() const;

  // Effects, in FightEffects.cpp. Instances belong to `CInstancePool`. A spawn gives null when the effect does not
  // load, and when it has no point to start from or to aim at. A `targetSide` of "A" is the actor's own side, and any
  // other the opposing one.

  /// Stays on the point with `isAttach`. With an empty `attachPath` it is left unlisted at the world's origin.
  Ref<SceneObject> SpawnNormalEffect(const SkillEffect& effect, std::string_view attachPath, bool isAttach);
  /// Flies to where the target's point is now.
  Ref<SceneObject> SpawnEmitEffect(const SkillEffect& effect, std::string_view emitName, const ActorRoot& targetActor,
                                   std::string_view targetName, float flyTime);
  /// Faces the other point, with the related objects of its `Reference` stretched along z. It is not listed.
  Ref<SceneObject> SpawnLinkEffect(const SkillEffect& effect, std::string_view fromName, const ActorRoot& toActor,
                                   std::string_view toName, float distanceScale);
  Ref<SceneObject> SpawnSceneEffect(const SkillEffect& effect, std::string_view targetSide);
  Ref<SceneObject> SpawnSceneEmitEffect(const SkillEffect& effect, std::string_view targetSide, Vector3 targetOffset,
                                        std::string_view emitName, float flyTime);

  /// Hangs an effect on the actor for a script. It is not listed.
  Ref<SceneObject> AddEffect(std::string_view effectId, std::string_view effectPath, std::string_view attachPath,
                             float lifeTime);
  /// Gives an instance back now; one that is back already stays as it is.
  void RecycleEffect(SceneObject* effectObj);

  /// The listed instances follow the three operations below.
  void AddEffect(SceneObject* obj) { m_EffectObject.emplace_back(obj); }
  void OnRecycleTickObj(const SceneObject* obj);
  void PauseEffects(bool pause) const;
  void StopEffects();
  void SetParticleSpeed(float speed) const;

  /// Sets the speed of the particles and the delayed players of one instance.
  static void SetParticleSpeed(const SceneObject* effectObj, float speed);

 private:
  Transform& root() const { return actor->ObjLinker->transform(); }

  void StartMove(Vector3 target, float distance, float moveTime);
  void _Move(int delta);
  void _Dead(int delta);

  Ref<Transform> SideAnchor(std::string_view targetSide) const;
  /// Takes an instance, lets `place` put it while it is inactive, and shows it; or gives it back if `place` refuses.
  template <class Place>
  Ref<SceneObject> SpawnEffect(const SkillEffect& effect, const Place& place);
  void Launch(SceneObject& instance, const SkillEffect& effect, Transform& from, Vector3 target, float flyTime);
  void List(SceneObject& instance);
  Ref<SceneObject> Show(SceneObject& instance, float lifeTime);

  bool _IsMoving = false;
  bool _IsMovingBack = false;
  float _MoveSpeed = 0;
  Vector3 _TargetPos;
  float _NeedTime = 0;

  bool _IsDead = false;
  bool _IsDeadFinished = false;
  /// How far the dissolve has come, 0 to 1.
  float _Threshold = 0;
  ActorBehaviour::MaterialsByRenderer _DissolveList;

  std::vector<Ref<SceneObject>> m_EffectObject;
};

}  // namespace game
