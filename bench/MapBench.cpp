/*
 * Steps a small packed game whose map fills with marching units, and reports how many allocations
 * warm frames make and how the cost of a frame grows with the units. One closure of 100 steps
 * serves as warm-up, as counted work and as timed work.
 */
#include "Marks.h"
#include "RunningGame.h"
#include "world/maps/MarchMap.h"
#include "world/maps/Movers.h"

namespace {

using namespace game;

constexpr int kUnits = 2000;
constexpr int kFrames = 100;

/// Adds units that never arrive, half of them columns, under a new child of the map.
void AddUnits(SceneObject& map, int count) {
  SceneObject& units = map.NewChild("Units");
  const auto send = [](auto& mover) {
    mover.stat = 1;
    mover.toPosition = {1e4F, 0, 1e4F};
  };
  for (int i = 0; i < count / 2; ++i) {
    send(units.NewChild("Unit").AddComponent<MapUnitMove>());
    send(units.NewChild("Army").AddComponent<ArmyMove>());
  }
}

MARK(MovingMapUnits) {
  // `EnterSetupScene` steps the game until the global `GameApp` is set, so this script has to set
  // it or that loop would not end.
  const std::map<std::string, std::string> files{
      {"lua/Main.lua", "GameApp = {}; MarchMapMgr = {UpdateTick = function() end, ViewChangeSec = function() end}"}};
  bench::RunningGame game(files);
  game.EnterSetupScene();
  SceneObject& map = SceneObject::New("MarchMapMgr");
  map.AddComponent<MarchMapMgr>();
  SceneObject& camera = map.NewChild("MapCamera");
  camera.AddComponent<Camera>();
  camera.AddComponent<MarchMapCamera>();
  const auto frames = [&] {
    for (int i = 0; i < kFrames; ++i) game.Step();
  };

  AddUnits(map, kUnits);
  frames();
  bench::AtMost(state, "a map of 2,000 moving units: allocations in 100 warm frames", bench::Allocations(frames), 0);
  const double few = bench::Seconds(frames);
  AddUnits(map, 3 * kUnits);
  // There are now four times the units, so a run that takes 4.4 times as long gives 4.4 / 4 = 1.1
  // for each unit.
  bench::AtMost(state, "a frame's cost for each map unit, with 8,000 over with 2,000", bench::Seconds(frames) / few / 4,
                1.5);
}

}  // namespace
