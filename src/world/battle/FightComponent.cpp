/*
 * Plays one fighter's part in a battle on its actor: skill actions, moves and the dissolve at
 * death. Starting a move or a death mostly sets state; UpdateLogic then advances both by
 * milliseconds, through _Move and _Dead. Born records the pose that MovingBack returns to, and
 * OnRelease ends any move or death and empties the lists.
 */
#include "world/battle/FightComponent.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "actions/timeline/ActionManager.h"
#include "core/log/DebugLog.h"
#include "core/math/GameMath.h"
#include "engine/base/Log.h"
#include "framework/lua/LuaFun.h"
#include "framework/resources/ResourceManager.h"
#include "framework/util/Util.h"
#include "world/actors/AnimaComponent.h"
#include "world/actors/GameObjMgr.h"
#include "world/battle/BaseEffect.h"
#include "world/battle/BattleMgr.h"
#include "world/battle/SkillUseContext.h"

namespace game {
namespace {

/// For a move whose distance and time give no positive speed.
constexpr float kFallbackSpeed = 5;
constexpr float kDissolvePerSecond = 0.5F;

// One slot more than the highest id, and at least one per name: ids 0 and 5 give 6 slots. Any id
// from 0 up is then a valid index; SkillAttack skips negative ones.
std::size_t SlotCount(const Action::ObjectIds& ids) {
  int count = static_cast<int>(ids.size());
  for (const auto& [name, id] : ids) count = std::max(count, id + 1);
  return count;
}

// Makes one copy of the dissolve material for each material of the renderer, with the main texture
// carried over. A null original still gets a copy, which keeps the order and the count.
ActorBehaviour::Materials DissolvingMaterials(const Renderer& renderer, const Material& dissolve) {
  ActorBehaviour::Materials made;
  for (const Material* original : renderer.sharedMaterials()) {
    made.push_back(dissolve.Copy());
    if (original != nullptr) made.back()->setMainTexture(original->mainTexture());
  }
  return made;
}

}  // namespace

void FightComponent::OnRelease() {
  _IsMoving = _IsMovingBack = _IsDead = _IsDeadFinished = false;
  _DissolveList.clear();
  // Only forgets the instances; StopEffects is what gives them back.
  m_EffectObject.clear();
  LogicComponent::OnRelease();
}

void FightComponent::Born(ActorRoot& owner) {
  LogicComponent::Born(owner);
  OriginalPos = root().position();
  OriginalRot = root().rotation();
}

void FightComponent::UpdateLogic(int delta) {
  _Move(delta);
  _Dead(delta);
}

bool FightComponent::SkillAttack(std::string_view skillId, std::string_view skillActionId, int seq,
                                 const ActorBehaviour::SlotActors& newParams, bool isWarn) {
  m_CurSeq = seq;
  m_CurSkillId = skillId;
  m_CurSkillActionId = skillActionId;
  const ActorHandle caster = actorPtr;
  const std::shared_ptr<const Action> resource = ActionManager::Ins()->LoadActionResource(skillActionId);
  if (!resource) return false;

  const Action::ObjectIds& ids = resource->TemplateObjectIds();
  std::vector<Ref<SceneObject>> objects(SlotCount(ids));
  for (const auto& [name, actorId] : newParams) {
    if (const auto slot = ids.find(name); slot != ids.end()) {
      const ActorHandle named = GameObjMgr::Ins()->GetActorByActorId(actorId);
      if (named && slot->second >= 0) objects[slot->second] = named->gameObject();
    } else if (isWarn) {
      DebugLog::PopError("战斗有角色伤害但表现文件里没有给出，技能ID：{0}，表现文件：{1}：服务端伤害:{2}", skillId,
                         skillActionId, name);
    }
  }
  if (!caster || !caster->ObjLinker) return false;

  // The context owns a copy of the skill id, since skillId is borrowed and the action can run on
  // after this call.
  const auto context =
      std::make_shared<SkillUseContext>(SkillUseContext{caster->ObjLinker->mActorId, std::string(skillId), seq});
  curAction = ActionManager::Ins()->PlayAction(skillActionId, true, false, objects);
  if (!curAction) return false;
  curAction->refParams.AddRefParam(SkillUseContext::kParamName, RefObject(context));
  return true;
}

void FightComponent::SkillImpact(std::uint32_t srcObjId, std::uint32_t targetId, std::string_view skillId, int skillSeq,
                                 int impactSeq) {
  LuaFun::SkillImpact().Call(srcObjId, targetId, skillId, skillSeq, impactSeq);
}

void FightComponent::SkillImpactAll(std::uint32_t srcObjId, std::string_view skillId, int skillSeq, int impactSeq) {
  LuaFun::SkillImpactAll().Call(srcObjId, skillId, skillSeq, impactSeq);
}

void FightComponent::MovingDir(Vector3 moveDir, float moveTime, float dis) {
  StartMove(root().position() + root().TransformDirection(moveDir).normalized() * dis, dis, moveTime);
}

// With 10 units on the ground, an offset of -2 and 2 seconds, it goes 8 units at a speed of 4. The
// direction keeps any difference in height.
void FightComponent::MovingTo(const ActorRoot& target, float moveTime, float offset) {
  const Vector3 here = root().position();
  const Vector3 there = target.gameObject()->transform().position();
  const float distance = GameMath::Distance(here, there) + offset;
  StartMove(here + (there - here).normalized() * distance, distance, moveTime);
}

void FightComponent::MovingBack(float moveTime) {
  StartMove(OriginalPos, GameMath::DistanceAll(root().position(), OriginalPos), moveTime);
  _IsMovingBack = true;
}

// A target that is not finite becomes the present place, so the move passes its time without
// leaving it. 6 units in 0.5 seconds give a speed of 12; a distance of zero or less takes
// kFallbackSpeed.
void FightComponent::StartMove(Vector3 target, float distance, float moveTime) {
  _IsMoving = true;
  _TargetPos = target.IsFinite() ? target : root().position();
  _NeedTime = moveTime;
  _MoveSpeed = distance > 0 && moveTime > 0 ? distance / moveTime : kFallbackSpeed;
}

// The end comes on the tick after the time has run out: a move of 1 second with ticks of 600 ms
// steps twice, leaving 0.4 and then -0.2, and ends on the third. The surplus does not matter, as
// StepTowards stops at the target. A time of zero or less ends on the first tick without a step.
void FightComponent::_Move(int delta) {
  if (!_IsMoving) return;
  if (_NeedTime > 0) {
    const float seconds = Util::MsToSec(delta);
    _NeedTime -= seconds;
    return StepTowards(root(), _TargetPos, seconds * _MoveSpeed);
  }
  _IsMoving = false;
  if (std::exchange(_IsMovingBack, false)) root().setRotation(OriginalRot);
  if (actor->AnimaControl) actor->AnimaControl->PlayIdle();
}

void FightComponent::DoDead() {
  const ActorHandle dying = actorPtr;
  AssetRef<Material>& dissolve = BattleMgr::Ins()->DeathDissolve;
  // Without the material the actor keeps its looks, and still vanishes when the dissolve's time is up.
  if (!dissolve) engine::Guarded([&] { dissolve = ResourceManager::Ins()->LoadMaterial("_Shader/", "DeathDissolve"); });
  if (!dying) return;

  ActorBehaviour& linker = *actor->ObjLinker;
  // Must come before setMaterials below, since ResetOriginalMaterial puts back what is recorded
  // here.
  linker.RecordMaterials();
  for (Renderer* renderer : linker.GetAllRenderlist()) {
    if (renderer == nullptr || !dissolve) continue;
    // Renderers of one name share one set of copies, and another death before OnRelease uses the
    // same set again.
    const auto [entry, isNew] = _DissolveList.try_emplace(renderer->name());
    if (isNew) entry->second = DissolvingMaterials(*renderer, *dissolve);
    renderer->setMaterials(entry->second);
  }
  _Threshold = 0;
  _IsDead = true;
  // Materials from an earlier death are still fully dissolved.
  _Dead(0);
}

void FightComponent::_Dead(int delta) {
  if (!_IsDead || _IsDeadFinished) return;
  // A tick of 100 ms adds 0.05. The end needs more than 1, so at exactly 1 the figure stays until
  // a further tick; that last one still writes 1 to the materials.
  _Threshold += Util::MsToSec(delta) * kDissolvePerSecond;
  if (_Threshold > 1) {
    _Threshold = 1;
    _IsDeadFinished = true;
    Util::SetGameObjectVisible(gameObject(), false);
  }
  for (const auto& [renderer, materials] : _DissolveList) {
    for (Material* material : materials) {
      if (material != nullptr) material->SetFloat("_Threshold", _Threshold);
    }
  }
}

void FightComponent::ResetDead() {
  if (!_IsDead) return;
  _IsDead = _IsDeadFinished = false;
  // The actor's own materials return before it becomes visible, so it does not reappear dissolved.
  ResetOriginalMaterial();
  Util::SetGameObjectVisible(gameObject(), true);
}

void FightComponent::ResetOriginalMaterial() const {
  const ActorBehaviour& linker = *actor->ObjLinker;
  for (Renderer* renderer : linker.GetAllRenderlist()) {
    const ActorBehaviour::Materials* own = renderer != nullptr ? linker.GetMaterialsByName(renderer->name()) : nullptr;
    if (own != nullptr) renderer->setMaterials(*own);
  }
}

}  // namespace game
