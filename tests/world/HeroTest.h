/*
 * Boots a small game for actor and battle tests and makes actors from one prefab. Start must come
 * first, because it supplies the files and sets the frame length; Figure then makes an object
 * without an actor record, and Hero goes on to spawn one and hands it to Lua.
 */
#pragma once

#include <string>

#include "engine/platform/Time.h"
#include "support/GameTest.h"
#include "support/Near.h"
#include "world/Register.h"
#include "world/actors/ActorBehaviour.h"
#include "world/actors/GameObjMgr.h"

namespace game {

/// A running game with the template "Hero" of the bundle "heroes". Frames last 100 ms.
class HeroTest : public support::GameTest {
 protected:
  HeroTest() { RegisterWorld(); }

  void Start(SourceFiles files = {}) {
    // insert leaves paths that the caller has already filled, so a test can replace a default
    // file. The template has two objects called Head, which lets a test tell a lookup through the
    // Reference from a search under Actor.
    files.insert({
        {"lua/Main.lua", R"(
          GameApp, TurnBattleMgr = {}, {}
          actors, battle = Game.Logic.GameObjMgr.Ins, Game.Battle.Mgr.BattleMgr.Ins)"},
        {"assets/heroes/skin.mat", R"({"shader": "Lit"})"},
        {"assets/heroes/Hero.prefab", R"({"name": "Hero",
          "components": [{"type": "ActorBehaviour"}, {"type": "Reference", "relatedGameObject": [{"ref": "Head"}]}],
          "children": [
            {"name": "Actor",
             "components": [{"type": "Animation", "clips": [
               {"name": "idle", "tracks": [{"path": "Body", "scale": [[0, [1, 1, 1]], [1, [1, 1, 1]]]}]},
               {"name": "run", "tracks": [{"path": "Body", "scale": [[0, [1, 1, 1]], [1, [1, 1, 1]]]}]},
               {"name": "skill11", "tracks": [{"path": "Body", "scale": [[0, [1, 1, 1]], [1, [1, 1, 1]]]}]}]}],
             "children": [
               {"name": "Body", "components": [{"type": "SkinnedMeshRenderer", "sharedMaterial": {"asset": "heroes:skin"}}]},
               {"name": "Head"},
               {"name": "Hand", "components": [{"type": "Transform", "localPosition": [0, 1, 0]}]}]},
            {"name": "Head"}]})"},
    });
    Boot(files);
    // Ten frames make a second, so tests can turn times into step counts.
    Time::setManualStep(0.1);
  }

  /// An object from the template, not yet spawned.
  static ActorBehaviour& Figure(Vector3 position = {}) {
    const auto prefab = ResourceManager::Ins()->LoadPrefab("heroes", "Hero");
    return *SceneObject::Instantiate(*prefab, position, Quaternion()).GetComponent<ActorBehaviour>();
  }

  /// Scripts know it as `hero1`, `hero2` and so on.
  ActorBehaviour& Hero(std::uint32_t actorId, Vector3 position = {}, ActorCampType camp = ActorCampType::Attack) {
    ActorBehaviour& hero = Figure(position);
    hero.SpawnHero(&hero.gameObject(), actorId, "knight", camp, 0, ActorBodyType::Hero);
    // The global is named by the ID alone: a second hero with the same ID takes over the name.
    SetGlobal("hero" + std::to_string(actorId), Ref<ActorBehaviour>(hero));
    return hero;
  }

  // Asked for on each call, since a restart replaces the registry.
  static GameObjMgr& registry() { return *GameObjMgr::Ins(); }
};

}  // namespace game
