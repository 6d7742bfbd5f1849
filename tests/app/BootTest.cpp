/*
 * Starts the game from small packages with Lua scripts, either inside the test process through the
 * setup scene or as the separate gameclient program. In the process, a test steps frames and reads
 * the log with TakeLogged; for the client it reads the exit status and the two output streams. A
 * package is installed before the scene loads or the program starts, and the text that the scripts
 * print shows in which order things happened.
 */
#include <csignal>

#include "app/Client.h"
#include "app/boot/AppFacade.h"
#include "core/frame/TickTools.h"
#include "engine/assets/SceneLoad.h"
#include "framework/net/Frame.h"
#include "support/GameTest.h"
#include "support/Loopback.h"
#include "support/Program.h"

namespace game {
namespace {

using namespace testing;
using support::TakeLogged;

class BootTest : public support::GameTest {
 protected:
  BootTest() { RegisterLayers(); }

  /// The arguments that run the installed game in the real client.
  std::vector<std::string> Arguments(std::vector<std::string> more) const {
    more.insert(more.end(),
                {"--package", folder() / "package", "--data", folder() / "data", "--scene", "setup", "--headless"});
    return more;
  }
};

TEST_F(BootTest, TheSetupSceneStartsTheManagersOnceAndThenRestartsThem) {
  Install({{"lua/Main.lua", "print('main ran') NetWork = { OnSocket = print }"}});
  engine::SceneLoad::Now("setup");
  Step(5);
  const engine::Ref<LuaManager> host = LuaManager::Existing();
  std::vector<std::string> managers;
  for (const engine::SceneObject* child : host->gameObject().parent()->children()) managers.push_back(child->name);
  EXPECT_THAT(managers, Contains("GameManager"));
  // Just the first three have a fixed order; GameManager is looked for before this cut, which
  // could drop it.
  managers.resize(3);
  EXPECT_THAT(managers, ElementsAre("LuaManager", "NetworkManager", "ResourceManager"));

  AppFacade::Instance().StartUp();
  engine::SceneLoad::Now("setup");
  Step(5);
  EXPECT_EQ(LuaManager::Existing(), host);
  // The second load of the scene restarts the game instead of starting it anew: one start, one
  // restart, and the script run in both.
  EXPECT_EQ(TakeLogged("StartUpCommand:Execute"), 1);
  EXPECT_EQ(TakeLogged("RestartCommand:Execute"), 1);
  EXPECT_EQ(TakeLogged("main ran"), 2);

  AppFacade::Instance().SendMessageCommand("DispatchMessage", std::pair(7, "text"));
  EXPECT_EQ(TakeLogged("7\ttext"), 1);
}

TEST_F(BootTest, AFrameThatFailsIsLoggedAndTheNextOneTicksAgain) {
  struct Flaky : ITickable {
    int ticks = 0;
    void Tick(float) override {
      if (++ticks == 1) throw engine::Error("a flaky service");
    }
  } flaky;
  Install();
  engine::SceneLoad::Now("setup");
  TickTools::AttachTick(&flaky);
  Step(3);
  // The ticker is a local object, so it must be detached before the test returns.
  TickTools::DetachTick(&flaky);
  EXPECT_EQ(TakeLogged("[Main] Update error = a flaky service"), 1);
  EXPECT_EQ(flaky.ticks, 3);
}

TEST_F(BootTest, TheClientPlaysRestartsAndShutsDownWithoutAnError) {
  // Global values outlive the restart, so the second run of the script finds started set to yes
  // and quits from its Update. The old callback still finishes after the scene it loads has
  // restarted the game.
  Install({{"assets/scenes/city/city.scene", R"({"objects": [{"name": "Town"}]})"}, {"lua/Main.lua", R"(
    local isRestart = Global.GetValue("started") == "yes"
    Global.AddValue("started", "yes")
    GameApp = { OnDestroy = function() print("> farewell") end }
    function GameApp.Update() if isRestart then print("> restarted") Engine.Application.Quit() end end
    ClientFramework.ResourceManager.Ins:LoadSceneAsyn("city", function()
      print("> " .. Engine.SceneObject.Find("Town").name)
      Engine.SceneLoad.Now("setup")
      print("> the old script ends")
    end, 0)
  )"}});
  const support::Finished run = support::RunProgram("gameclient", Arguments({"--step", "0.03", "--frames", "200"}));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_THAT(run.out, ContainsRegex("> Town.*RestartCommand.*> the old script ends.*> restarted.*> farewell.*"
                                     "~LuaManager was destroyed.*~GameManager was destroyed"));
}

TEST_F(BootTest, TheClientOutlivesABadScriptAndARudeServerAndQuitsOnASignal) {
  const support::LoopbackServer server;
  Install({{"Datas/app.zqt", fmt::format("PORT={}", server.port())}, {"lua/Main.lua", R"(
    local const, net = ClientFramework.AppConst, ClientFramework.NetworkManager.Ins
    NetWork = {}
    function NetWork.OnSocket(code, text)
      print("> " .. code .. " " .. text)
      if code == 5 then for _ = 1, 300 do net:SendMessage(6, ("AAAA"):rep(20000)) end end
    end
    const.SocketAddress, const.SocketPort = "127.0.0.1", tonumber(Global.GetValue("PORT"))
    net:SendConnect()
    error("a late mistake")
  )"}});
  support::Program client("gameclient", Arguments({}));
  auto peer = server.Accept();
  peer.Send(Frame{5, "hi"}.Encode());
  EXPECT_EQ(peer.Receive(6).back(), 6);
  peer.Reset();
  // The script must have heard of the lost connection before the signal, or the client could quit
  // without reporting it.
  ASSERT_TRUE(client.AwaitOutput("> 103 On"));
  client.Signal(SIGTERM);

  const support::Finished run = client.Wait();
  EXPECT_EQ(run.status, 0);
  // The text reaches the script in Base64: "hi" becomes "aGk=".
  EXPECT_THAT(run.out, ContainsRegex("> 101 .*> 5 aGk=.*~NetworkManager was destroy"));
  EXPECT_THAT(run.err, ContainsRegex("Main.lua:10: a late mistake.*stack traceback"));
}

}  // namespace
}  // namespace game
