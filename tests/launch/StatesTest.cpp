/*
 * Drives the launch states by name, first through `GameStateMgr` alone and then through the
 * `GameFramework` object that ticks it each frame. A state that throws on every tick shows whether
 * a failure stops the loop and whether ticking ends with `UnInit`.
 */
#include "core/settings/AppConst.h"
#include "engine/platform/Application.h"
#include "launch/GameFramework.h"
#include "launch/Register.h"
#include "launch/states/GameStateMgr.h"
#include "support/GameTest.h"

namespace game {
namespace {

using support::TakeLogged;

struct FailingState : BaseState {
  void Tick(int /*deltaMs*/) override {
    // Counts before it throws, so that a failed tick is counted too. The counter is static because
    // the manager creates the state, and the fixture resets it for each test.
    ++ticks;
    throw engine::Error("The state cannot go on");
  }
  static void Describe(meta::Class<FailingState, BaseState>& c) { c.With(GameStateAttribute{}); }

  static inline int ticks = 0;
};

class LaunchStates : public support::GameTest {
 protected:
  LaunchStates() {
    RegisterLaunch();
    meta::Register<FailingState>();
    FailingState::ticks = 0;
  }
};

TEST_F(LaunchStates, GoOnlyToStatesThatExistAndNowhereOnceEnded) {
  GameStateMgr& states = *GameStateMgr::Ins();
  EXPECT_EQ(states.currentStateName(), "unkown state");
  // An unknown name is logged but changes nothing: after the second `NoSuchState` the current
  // state is still `GameMainState`.
  for (const char* name : {"NoSuchState", "GameMainState", "NoSuchState"}) states.GotoState(name);
  EXPECT_EQ(TakeLogged("[GameStateMgr] Goto State NoSuchState"), 2);
  EXPECT_EQ(TakeLogged("[GameStateMgr] Goto State GameMainState"), 1);
  EXPECT_EQ(states.currentStateName(), "GameMainState");

  states.UnInit();
  states.GotoState("FailingState");
  states.Tick(33);
  EXPECT_EQ(TakeLogged("[GameStateMgr] GotoState gameState == null"), 1);
  EXPECT_EQ(TakeLogged("Goto State"), 0);
  EXPECT_EQ(states.GetCurrentState(), nullptr);
  EXPECT_EQ(FailingState::ticks, 0);
}

TEST_F(LaunchStates, TheLaunchObjectLogsAFailedTickAndTicksAgainUntilItEnds) {
  Install({{"Datas/zh/localize.zqt", "id\ttext\n1008\t\n1009\t\n1010\t\n1037\t\n"}});
  Application::OverrideReachability(engine::Reachability::None);
  SceneObject::New(AppConst::BOOT_OBJ).KeepAcrossScenes();
  const Ref<GameFramework> launch = GameFramework::Ins();
  Step();
  GameStateMgr::Ins()->GotoState("FailingState");
  // Each frame catches the error by itself, so two steps give two ticks and two log lines.
  Step(2);
  EXPECT_EQ(FailingState::ticks, 2);
  EXPECT_EQ(TakeLogged("[GameFramework] Update error = "), 2);

  launch->UnInit();
  Step();
  EXPECT_EQ(FailingState::ticks, 2);
  EXPECT_FALSE(GameStateMgr::HasInstance());
}

}  // namespace
}  // namespace game
