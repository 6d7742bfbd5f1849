/*
 * Keeps the spawned actors in a list and does everything to them, from ticks to lookups and
 * removal, through one guarded loop, `Walk`. Visits may spawn, release or start another walk,
 * because released entries just turn empty and are erased when the outermost walk ends. A spawn
 * attaches a record to the object's behaviour, and the record then registers itself through
 * `AddActor`.
 */
#include "world/actors/GameObjMgr.h"

#include <algorithm>

#include "engine/platform/Time.h"
#include "world/actors/ActorBehaviour.h"

namespace game {
namespace {

constexpr std::size_t kUsualActors = 100;

auto WithObjId(std::uint32_t objId) {
  return [objId](const ActorRoot& actor) { return actor.ObjId == objId; };
}

// Reads the linker without a test, which holds because `Walk` visits only records that have one.
auto WithActorId(std::uint32_t actorId) {
  return [actorId](const ActorRoot& actor) { return actor.ObjLinker->mActorId == actorId; };
}

}  // namespace

GameObjMgr::GameObjMgr() { GameActors.reserve(kUsualActors); }

template <class Visit>
void GameObjMgr::Walk(const Visit& visit) {
  // Being a destructor, this also runs when a visit throws. Only the last walk to end erases, as
  // an inner one would shift the entries under the index of an outer one.
  struct Walking {
    GameObjMgr& registry;
    ~Walking() {
      if (--registry.walks_ == 0) std::erase_if(registry.GameActors, [](const ActorHandle& entry) { return !entry; });
    }
  };
  ++walks_;
  const Walking walking{*this};

  // The count is fixed at the start: with 3 entries, a fourth spawned by a visit waits for the
  // next walk. The size is read again each time in case the list has shrunk, and an index stays
  // valid when `push_back` moves the entries.
  for (std::size_t i = 0, count = GameActors.size(); i < std::min(count, GameActors.size()); ++i) {
    ActorRoot* actor = GameActors[i].get();
    if (actor == nullptr) continue;
    // An object that was never active is destroyed without a hook, and so leaves its record behind.
    actor->ObjLinker ? visit(*actor) : actor->Release();
  }
}

// The walk goes on to its end after a match, but `found` keeps the first and the later records are
// not compared.
template <class Matches>
ActorHandle GameObjMgr::Find(const Matches& matches) {
  ActorHandle found;
  Walk([&](ActorRoot& actor) {
    if (!found && matches(actor)) found = &actor;
  });
  return found;
}

// Detaches every match and not just the first, so two actors that share an actor id both go.
template <class Matches>
void GameObjMgr::Destroy(const Matches& matches) {
  Walk([&](ActorRoot& actor) {
    if (matches(actor)) actor.ObjLinker->DetachActorRoot();
  });
}

// The record is attached before `Spawned`, which reads the type from its linker. The handle comes
// back empty if scripts released the actor during the spawn.
ActorHandle GameObjMgr::SpawnActor(SceneObject* rootObj) {
  ActorBehaviour* behaviour = rootObj != nullptr ? rootObj->GetComponent<ActorBehaviour>() : nullptr;
  if (behaviour == nullptr) return {};
  const ActorHandle actor = behaviour->AttachActorRoot(rootObj);
  actor->Spawned();
  return actor;
}

// Does not look for duplicates. `Spawned` already calls it, and a second entry would have the
// actor updated twice in a tick.
void GameObjMgr::AddActor(const ActorHandle& handle) {
  if (!handle) return;
  GameActors.push_back(handle);
  handle->isRecycled = false;
}

void GameObjMgr::UpdateLogic(int delta) {
  // The guard is around one actor's update and not around the walk.
  Walk([delta](ActorRoot& actor) { engine::Guarded([&] { actor.UpdateLogic(delta); }); });
}

void GameObjMgr::SetTimeScale(float speed) {
  engine::Time::CheckedScale(speed);
  Walk([speed](const ActorRoot& actor) { actor.SetTimeScale(speed); });
}

ActorHandle GameObjMgr::GetActor(std::uint32_t objId) { return Find(WithObjId(objId)); }

ActorHandle GameObjMgr::GetActorByActorId(std::uint32_t actorId) { return Find(WithActorId(actorId)); }

// The list is a copy, so a caller can destroy actors while going through it.
std::vector<Ref<ActorBehaviour>> GameObjMgr::GetAllActorBehaviour() {
  std::vector<Ref<ActorBehaviour>> all;
  Walk([&](const ActorRoot& actor) { all.push_back(actor.ObjLinker); });
  return all;
}

void GameObjMgr::DestroyActor(std::uint32_t objId) { Destroy(WithObjId(objId)); }

void GameObjMgr::DestroyActorByActorId(std::uint32_t actorId) { Destroy(WithActorId(actorId)); }

// An actor spawned while this runs stays, since the walk keeps to the entries it began with.
void GameObjMgr::ClearActor() {
  Destroy([](const ActorRoot&) { return true; });
}

void GameObjMgr::ClearBattleActors() {
  Destroy([](const ActorRoot& actor) { return actor.ObjLinker->mActorType == ActorTypeDef::Actor_Type_Hero; });
}

// Scripts look these members up by the quoted names, which must stay the same even if a C++ name
// changes.
void GameObjMgr::Describe(meta::Class<GameObjMgr, Singleton>& c) {
  c.Publish("Game.Logic");
  c.Field<&GameObjMgr::GameActors>("GameActors", Script);
  c.Method<&GameObjMgr::SpawnActor>("SpawnActor");
  c.Method<&GameObjMgr::AddActor>("AddActor");
  c.Method<&GameObjMgr::UpdateLogic>("UpdateLogic");
  c.Method<&GameObjMgr::SetTimeScale>("SetTimeScale");
  c.Method<&GameObjMgr::GetActor>("GetActor");
  c.Method<&GameObjMgr::GetActorByActorId>("GetActorByActorId");
  c.Method<&GameObjMgr::GetAllActorBehaviour>("GetAllActorBehaviour");
  c.Method<&GameObjMgr::DestroyActor>("DestroyActor");
  c.Method<&GameObjMgr::DestroyActorByActorId>("DestroyActorByActorId");
  c.Method<&GameObjMgr::ClearActor>("ClearActor");
  c.Method<&GameObjMgr::ClearBattleActors>("ClearBattleActors");
}

}  // namespace game
