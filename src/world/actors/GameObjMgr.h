#pragma once

#include <cstdint>
#include <vector>

#include "core/singletons/Singleton.h"
#include "world/actors/ActorRoot.h"

namespace game {

/// The registry of the spawned actors. Destroying or clearing one releases its record and leaves its scene object.
class GameObjMgr : public Singleton<GameObjMgr>, public IUpdateLogic {
 public:
  /// In the order of their spawns. An entry whose record was released is dropped at the next walk.
  std::vector<ActorHandle> GameActors;

  /// Gives the object's `ActorBehaviour` a new record; empty when there is no such component.
  ActorHandle SpawnActor(SceneObject* rootObj);
  void AddActor(const ActorHandle& handle);

  void UpdateLogic(int delta) override;
  /// Every hero's clips and effects take this speed: from 0 to 100, as every time scale.
  void SetTimeScale(float speed);

  /// The first that matches, or an empty handle.
  ActorHandle GetActor(std::uint32_t objId);
  ActorHandle GetActorByActorId(std::uint32_t actorId);
  std::vector<Ref<ActorBehaviour>> GetAllActorBehaviour();

  void DestroyActor(std::uint32_t objId);
  void DestroyActorByActorId(std::uint32_t actorId);
  void ClearActor();
  /// Only the heroes.
  void ClearBattleActors();

  static void Describe(meta::Class<GameObjMgr, Singleton>& c);

 private:
  friend Singleton;
  GameObjMgr();

  /// Visits the records that are registered now and still attached at their turn; `visit` may call out.
  template <class Visit>
  void Walk(const Visit& visit);
  template <class Matches>
  ActorHandle Find(const Matches& matches);
  template <class Matches>
  void Destroy(const Matches& matches);

  int walks_ = 0;
};

}  // namespace game
