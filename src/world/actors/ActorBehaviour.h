#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/pools/CPooledObjectScript.h"
#include "world/actors/ActorRoot.h"

namespace game {

class Reference;

/// The component on an actor's root object, and all that scripts see of the actor: they also reach the operations of
/// its `AnimaComponent` and some of its `FightComponent` through it. What needs a missing record or component does
/// nothing, and answers false or null.
class ActorBehaviour : public Component, public IPooledBehaviour {
 public:
  /// A text for which a script may pass nil.
  using Text = std::optional<std::string_view>;
  using Materials = std::vector<AssetRef<Material>>;
  using MaterialsByRenderer = std::map<std::string, Materials, std::less<>>;
  /// The actor id for each named object slot of an action.
  using SlotActors = std::map<std::string, std::uint32_t>;

  /// The game's own id; a spawn with 0 takes the record's `ObjId`.
  std::uint32_t mActorId = 0;
  ActorTypeDef mActorType = ActorTypeDef::Actor_Type_None;
  std::string mShape;
  ActorCampType mCampType = ActorCampType::None;
  int mPos = 0;
  ActorBodyType mBodyType = ActorBodyType::None;
  Ref<SceneObject> Obj;

  /// `rootObj` is this component's own object.
  void SpawnHero(SceneObject* rootObj, std::uint32_t actorId, Text shape, ActorCampType campType, int pos,
                 ActorBodyType bodyType);
  void SpawnNpc(SceneObject* rootObj, std::uint32_t actorId, Text shape);
  void SpawnUiModel(SceneObject* rootObj, std::uint32_t actorId, Text shape);

  /// Takes a new record in place of the one it has.
  ActorHandle AttachActorRoot(SceneObject* rootObj);
  void DetachActorRoot();
  void ReattachActor() { _ActorPtr.Validate(); }
  ActorHandle GetActorHandle() const { return _ActorPtr; }
  ActorRoot* GetActorRoot() const { return _ActorPtr.get(); }

  /// The related object of that name, else the descendant, else the root. Null only for an empty name.
  Ref<Transform> GetAttachPoint(Text boneName) const;

  /// The skinned meshes that were active when the actor was created.
  const std::vector<Ref<engine::SkinnedMeshRenderer>>& GetAllRenderlist() const { return _Renderlist; }
  /// Their own materials, as `RecordMaterials` first found them.
  const MaterialsByRenderer& GetAllMaterials() const { return _MaterialList; }
  const Materials* GetMaterialsByName(std::string_view renderName) const;
  /// Runs on the first frame; whoever replaces the materials before then calls it first.
  void RecordMaterials();

  void SetShadowEffectLight(Transform* light) const;
  void SetSoundVolume(float volume) const;
  void CustumLateUpdate() {}

  /// Plays the action `skillDispId` as a skill, and tells whether it runs.
  bool AttackBySkillID(Text skillId, Text skillDispId, int seq, const std::optional<SlotActors>& parameters) const;
  /// True once the request has been passed on to the action manager.
  bool PlayAction(std::string_view actionName, bool autoPlay, bool stopConflictAction,
                  std::span<const Ref<SceneObject>> gameObjects) const;
  void UpdateOriginalPos(Vector3 originalPos) const;
  Ref<SceneObject> AddEffect(Text effectId, Text effectPath, Text attachPath, float lifeTime) const;

  void OnCreate() override;
  void Start() override { RecordMaterials(); }
  void OnDestroy() override;

  void OnPoolCreate() override {}
  void OnGet() override {}
  /// Also undoes a death, so that the pool's next user gets a whole figure.
  void OnRecycle() override;

  static void Describe(meta::Class<ActorBehaviour, Component>& c);

 private:
  void Spawn(SceneObject* rootObj, std::uint32_t actorId, Text shape, ActorTypeDef type, char prefix);
  FightComponent* fight() const { return _ActorPtr ? _ActorPtr->FightControl : nullptr; }

  ActorHandle _ActorPtr;
  Ref<Reference> _Reference;
  std::vector<Ref<engine::SkinnedMeshRenderer>> _Renderlist;
  MaterialsByRenderer _MaterialList;
};

struct ActorHelper {
  /// The actor that an object is; empty for null and for any other object.
  static ActorHandle GetActorRoot(const SceneObject* go);
};

}  // namespace game
