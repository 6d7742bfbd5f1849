/*
 * Runs the game manager in a booted test game and checks startup, frame updates, the pause and
 * back-key calls, logic beats and delayed calls. Lua scripts handed to Boot play the game: they
 * record what the manager calls in a table, which TakeCalls joins and empties, so each expectation
 * covers the time since the last one. Native hooks are set before the boot.
 */
#include "core/log/DebugLog.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Time.h"
#include "framework/game/GameManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using support::TakeLogged;
using testing::ElementsAre;

class GameManagerTest : public support::GameTest {
 protected:
  // The script's invoke sets delayExecute anew each time, because starting a delayed call uses the
  // callback up and leaves nil.
  void BootRecorder() {
    Boot({{"lua/Main.lua", R"(
      game, calls, GameApp = ClientFramework.GameManager.Ins, {}, {}
      function record(value) calls[#calls + 1] = tostring(value) end
      function invoke(delay, value, name) game.delayExecute = record game:StartGameInvoke(delay, value, name) end
    )"}});
  }
  std::string TakeCalls() { return Lua<std::string>("local text = table.concat(calls, ' ') calls = {} return text"); }
};

TEST_F(GameManagerTest, TheScriptsStartWithTheConfigurationAndDebugModeFollows) {
  FileTools::WriteFile(PathUtil::ConfigPath() + "remote_resver.zqt", "RESOURCE_VERSION=7");
  Boot({{"Datas/app.zqt", "IS_DEBUG=1\nGREETING=hi"}, {"lua/Main.lua", R"(
    seen = Global.GetValue("GREETING") .. Global.GetValue("RESOURCE_VERSION")
    GameApp = { PopNotify = function(text) notice = text end }
    ClientFramework.ResourceManager.Ins:LoadAssetBundle("too/early", 0)
  )"}});
  // The script read both values, but the error logged while Main.lua was still running did not
  // reach PopNotify, although GameApp was already set; only the later one does.
  EXPECT_EQ(Lua<std::string>("return seen .. tostring(notice)"), "hi7nil");
  DebugLog::PopError("too/late");
  EXPECT_EQ(Lua<std::string>("return notice"), "too/late");
  EXPECT_EQ(TakeLogged("too/"), 2);
}

TEST_F(GameManagerTest, OnlyMissingLocalizationKeepsTheScriptsFromStarting) {
  // Installing without starting leaves room to delete files before the managers read them.
  Install();
  FileTools::DeleteSafely(Packed("Datas/app.zqt"));
  FileTools::DeleteSafely(PathUtil::ConfigPath() + "resver.zqt");
  StartManagers();
  AwaitScripts();
  EXPECT_EQ(TakeLogged("app.zqt Not Found!!!") + TakeLogged("Config/resver.zqt Not Found"), 2);
  EXPECT_TRUE(Lua<bool>("return GameApp ~= nil"));

  FileTools::DeleteSafely(Packed("Datas/localization_region.zqt"));
  Restart();
  EXPECT_EQ(TakeLogged("Localization Init Failed"), 1);
  EXPECT_TRUE(Lua<bool>("return GameApp == nil"));
}

TEST_F(GameManagerTest, BaseSystemsAdvanceInOrderByScaledWholeMilliseconds) {
  std::vector<std::string> steps;
  const auto note = [&](const char* name) {
    // The name is copied because the returned hook outlives this call. Without arguments the fold
    // yields the name alone, as for "create".
    return [&, name](auto... ms) { steps.push_back((std::string(name) + ... + std::to_string(ms))); };
  };
  GameManager::SetBaseSystem(BaseSystem::Actors, {note("create"), note("actors "), note("destroy")});
  GameManager::SetBaseSystem(BaseSystem::Actions, {.update = note("actions ")});
  BootRecorder();
  EXPECT_EQ(steps.front(), "create");

  steps.clear();
  Lua("function GameApp.Update(seconds) record(('%.4f'):format(seconds)) end");
  engine::Time::setManualStep(0.0166);
  Step();
  Lua("game:SetTimeScale(0.5)");
  Step();
  EXPECT_EQ(TakeCalls(), "0.0166 0.0166");
  EndEngine();
  // 16.6 ms rounds to 17 and, at half scale, 8.3 to 8, while the script's Update gets an unscaled
  // 0.0166 both times. Actions go before actors although they were set second. The engine ends
  // inside the body so that "destroy" is noted while the local steps still exists.
  EXPECT_THAT(steps, ElementsAre("actions 17", "actors 17", "actions 8", "actors 8", "destroy"));
}

TEST_F(GameManagerTest, AFailingUpdateIsLoggedWithItsTracebackAndTheNextFrameRuns) {
  Boot({{"lua/Main.lua",
         "frames = 0 GameApp = {}\nfunction GameApp.Update() frames = frames + 1 assert(frames > 1, 'oops') end"}});
  Step(2);
  EXPECT_EQ(TakeLogged("[GameManager] Update error = Main.lua:2: oops\nstack traceback:"), 1);
  EXPECT_GE(Lua<int>("return frames"), 2);
}

TEST_F(GameManagerTest, TheBackKeyPausesAndTheUpdateCheckArePassedOn) {
  bool checked = false;
  GameManager::SetResUpdateCheck([&] { checked = true; });
  BootRecorder();
  Lua("GameApp.OnApplicationPause = record function GameApp.AskQuit() record('quit') end game:CheckResUpdate()");
  engine::InputFeed::KeyDown(engine::Key::Escape);
  Step(3);
  engine::Application::SetPaused(true);
  engine::Application::SetPaused(false);
  EXPECT_EQ(TakeCalls(), "quit true false");
  EXPECT_TRUE(checked);
}

TEST_F(GameManagerTest, LogicBeatsAddUpAndEndWithTheManager) {
  BootRecorder();
  Lua("function GameApp.Logic() record('beat') end game:StartGameLogic() game:StartGameLogic()");
  StepSeconds(1.9);
  EXPECT_EQ(TakeCalls(), "");
  StepSeconds(1.2);
  // The second start adds a beat instead of replacing the first: each sounds twice between 1.9 s
  // and 3.1 s, which makes four.
  EXPECT_EQ(TakeCalls(), "beat beat beat beat");
  Lua("invoke(1, 'late') game:UnInit()");
  // Logic is defined again so that a beat surviving UnInit would be recorded.
  Lua("game:Init() function GameApp.Logic() record('beat') end");
  StepSeconds(3);
  EXPECT_EQ(TakeCalls(), "");
}

TEST_F(GameManagerTest, DelayedCallsReplaceAndStopByName) {
  BootRecorder();
  Lua("invoke(1, 'replaced', 'a') invoke(1, 'stopped', 'b') invoke(1, 'x', '') invoke(1, 'y')");
  Lua("assert(game.delayExecute == nil) game:StartGameInvoke(0, 'no callback', 'c')");
  StepSeconds(0.5);
  // At 0.5 s the new "a" becomes due at 1.5 s, "b" is dropped, and stopping the empty name stops
  // nothing. So x and y have come by 1.4 s, and "second" comes at 1.5 s.
  Lua("invoke(1, 'second', 'a') game:StopGameInvoke('b') game:StopGameInvoke('')");
  StepSeconds(0.9);
  EXPECT_EQ(TakeCalls(), "x y");
  StepSeconds(0.1);
  EXPECT_EQ(TakeCalls(), "second");
}

}  // namespace
}  // namespace game
