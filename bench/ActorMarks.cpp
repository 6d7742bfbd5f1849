/*
 * Checks that spawning, ticking and clearing 100 heroes allocates nothing once a first battle has
 * warmed the code. The scene objects, animations and behaviours are made once, outside the
 * measured lambda, so their creation is not counted.
 */
#include "Marks.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Engine.h"
#include "world/Register.h"
#include "world/actors/ActorBehaviour.h"
#include "world/actors/GameObjMgr.h"

namespace {

using namespace game;

MARK(WarmActors) {
  constexpr std::uint32_t kHeroes = 100;
  const engine::Engine engine(1.0 / 30);
  RegisterWorld();
  std::vector<ActorBehaviour*> heroes;
  for (std::uint32_t i = 0; i < kHeroes; ++i) {
    SceneObject& hero = SceneObject::New("Hero");
    hero.NewChild("Actor").AddComponent<engine::Animation>();
    heroes.push_back(&hero.AddComponent<ActorBehaviour>());
  }

  const auto battle = [&] {
    std::uint32_t actorId = 100;  // all of one width, since a record is warm only for names as long as it has had
    // The ids run from 101 to 200 in each battle, so the measured one repeats exactly those of the
    // warming one.
    for (ActorBehaviour* hero : heroes) {
      hero->SpawnHero(&hero->gameObject(), ++actorId, "a_shape_with_a_long_name", ActorCampType::Attack, 0,
                      ActorBodyType::Hero);
    }
    GameObjMgr::Ins()->UpdateLogic(33);
    GameObjMgr::Ins()->ClearBattleActors();
  };
  battle();
  bench::AtMost(state, "allocations to spawn, tick and clear 100 warm heroes", bench::Allocations(battle), 0);
}

}  // namespace
