/*
 * Provides a recording manager for each of the seven system slots and checks the order in which a
 * restart shuts them down and starts them again. The recorders append to one shared list, so the
 * order is checked across systems.
 */
#include <string>
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "framework/Register.h"
#include "framework/game/CoreSystems.h"
#include "support/EngineTest.h"

namespace game {
namespace {

std::vector<std::string> steps;

/// Stands in for the manager of one slot and notes what is done to it.
template <CoreSystem System>
class Recorder : public MonoSingleton<Recorder<System>> {
 public:
  void Init() override {
    MonoSingleton<Recorder>::Init();
    steps.push_back("init " + std::to_string(static_cast<int>(System)));
  }
  void UnInit() override {
    MonoSingleton<Recorder>::UnInit();
    steps.push_back("uninit " + std::to_string(static_cast<int>(System)));
  }
  static void Describe(meta::Class<Recorder, MonoSingleton<Recorder>>&) {}
};

// The slot is a template argument, so each slot gets its own type and with it its own singleton.
template <CoreSystem... Systems>
void ProvideRecorders() {
  (CoreSystems::Provide<Recorder<Systems>>(Systems), ...);
}

using CoreSystemsTest = support::EngineTest;

TEST_F(CoreSystemsTest, ARestartTakesTheGameDownFirstAndBringsItUpLast) {
  using enum CoreSystem;
  RegisterFramework();
  ProvideRecorders<Lua, Network, Resources, Sound, ObjectPools, Emoji, Game>();
  CoreSystems::Create(CoreSystems::kStartOrder);
  // Create has already noted its own inits; without this they would stand before the steps of the
  // restart.
  steps.clear();
  CoreSystems::Restart();
  // Lua 0, network 1, resources 2, sound 3, object pools 4, emoji 5, game 6.
  EXPECT_THAT(steps,
              testing::ElementsAre("uninit 6", "uninit 1", "uninit 0", "uninit 2", "uninit 3", "uninit 4", "uninit 5",
                                   "init 0", "init 1", "init 2", "init 3", "init 4", "init 5", "init 6"));
}

}  // namespace
}  // namespace game
