/*
 * Boots small Lua games and checks how the Lua manager finds chunks, opens native modules, passes
 * calls between C++ and scripts, forwards the log, and survives a state being closed or restarted.
 * Most tests install scripts, start the managers, run Lua snippets in the live state and then
 * count log lines. TakeLogged removes the lines it counts, so a second count after a restart
 * covers only the new start.
 */
#include <cstdlib>
#include <filesystem>

#include "core/log/DebugLog.h"
#include "framework/lua/LuaFun.h"
#include "support/GameTest.h"

namespace game {
namespace {

using support::TakeLogged;
using testing::HasSubstr;

using LuaManagerTest = support::GameTest;

TEST_F(LuaManagerTest, ChunksComeFromBundlesAndADownloadedBundleWins) {
  Install({{"lua/game/UI/Shop.lua", "return 'downloaded'"}});
  // Install packed the first Shop.lua into this bundle; the copy in the local path plays the
  // download. The Boot below installs a package with another Shop.lua, so the returned text tells
  // which bundle was used.
  FileTools::WriteFile(PathUtil::LocalPath() + "lua/lua_game_ui.bundle", *FileTools::GetData("lua/lua_game_ui.bundle"));
  // A listed bundle that is nowhere is left out without a word.
  FileTools::WriteFile(PathUtil::LocalPath() + "lua/lua_files.zqt",
                       "lua/lua.bundle\r\n\r\nLUA/Lua_Game_UI.bundle\r\nlua/lua_absent.bundle\n");
  FileTools::WriteFile(PathUtil::LocalPath() + "lua/loose.lua", "return 'loose'");
  Boot({{"lua/game/UI/Shop.lua", "return 'packaged'"},
        {"lua/Extra.lua", "extra = true"},
        {"lua/Main.lua", "shop = require 'game.UI.Shop'"}});

  EXPECT_EQ(Lua<std::string>("return shop .. ' ' .. require 'loose'"), "downloaded loose");
  // DoFile takes a name with or without its ending: "game/Absent" is reported as
  // "game/Absent.lua".
  EXPECT_TRUE(Lua<bool>("ClientFramework.LuaManager.Ins:DoFile('Extra.lua') return extra"));
  EXPECT_THAT(LuaError("ClientFramework.LuaManager.Ins:DoFile('game/Absent')"), HasSubstr("game/Absent.lua"));
}

TEST_F(LuaManagerTest, DamagedScriptContentGivesErrorLinesAndTheFramesGoOn) {
  Install();
  FileTools::WriteFile(Packed("lua/lua.bundle"), "PK not a zip file");
  StartManagers();
  AwaitScripts();
  EXPECT_GE(TakeLogged("lua/lua.bundle"), 2);
  EXPECT_EQ(TakeLogged("Main.lua"), 1);

  // Without the list no bundle is opened, so this start fails in a different place, yet Main.lua
  // is again reported just once over several frames.
  FileTools::DeleteSafely(Packed("lua/lua_files.zqt"));
  Restart();
  Step(2);
  EXPECT_EQ(TakeLogged("InitLuaBundle:luaFileList is Null"), 1);
  EXPECT_EQ(TakeLogged("Main.lua"), 1);
}

TEST_F(LuaManagerTest, TheNativeModulesWork) {
  Boot();
  // Plain cjson raises an error on bad input where cjson.safe returns nil. lpeg.match returns the
  // position after the match: the two digits of "42x" end before position 3.
  Lua(R"(
    assert(require("cjson").decode('{"a":[1,2]}').a[2] == 2)
    assert(not pcall(require("cjson").decode, "{") and require("cjson.safe").decode("{") == nil)
    assert(bit.bxor(5, 3) == 6 and require("lpeg").match(require("lpeg").R("09")^1, "42x") == 3)
    assert(require("socket.core").gettime() > 0 and require("mime.core").b64("hi") == "aGk=")
  )");
}

TEST_F(LuaManagerTest, InstalledEncodersOpenInOrderFromTheirOwnFilesOrTheirRootsAndAMissingOneIsNamed) {
  // The test library lies beside the running program, so it is found through the program's own
  // path and not the working directory. Copies under different names then act as different
  // modules.
  const auto library = std::filesystem::read_symlink("/proc/self/exe").replace_filename("test_encoder.so");
  const auto install = [&](const char* file) { folder().Write(file, *FileTools::GetDataFromFile(library)); };
  install("modules/pb.so");
  install("modules/sproto.so");
  // The search path has to be in the environment before Boot creates the state that will use it.
  setenv("LUA_CPATH", (folder() / "modules/?.so").c_str(), 1);
  Boot();
  EXPECT_EQ(Lua<int>("return encodersOpened"), 2);
  // pb was opened first and sproto second, so 1 * 10 + 2 gives 12. sproto.core has no file of its
  // own here and comes from sproto.so.
  EXPECT_EQ(Lua<int>("return require('pb').order * 10 + require('sproto.core').order"), 12);
  EXPECT_THAT(LuaError("require 'protobuf.c'"), HasSubstr("module 'protobuf.c' not found"));

  // A module's own file comes before its root's.
  install("modules/protobuf.so");
  // This broken file is tried before the working sproto.so and hides it, so sproto.core fails. It
  // takes no number either: protobuf.c becomes the second encoder and the sum is 12 again.
  folder().Write("modules/sproto/core.so", "not a library");
  Restart();
  EXPECT_EQ(TakeLogged("'sproto.core' does not load"), 1);
  EXPECT_EQ(Lua<int>("return require('pb').order * 10 + require('protobuf.c').order"), 12);
  // The environment belongs to the whole process, so the path would otherwise reach later tests.
  unsetenv("LUA_CPATH");
}

TEST_F(LuaManagerTest, CallsByNameTakeOneToNineArguments) {
  Boot({{"lua/Main.lua", "calls = {} T = { f = function(...) calls[#calls + 1] = select('#', ...) end }"}});
  Lua(R"(
    local host = ClientFramework.LuaManager.Ins
    host:CallFunction("T.f", { 1, "two", false })
    host:CallFunction("T.f", 1, 2, 3, 4, 5, 6, 7, 8, 9)
    ClientFramework.Util.CallMethod("T", "f", "one")
    host:CallFunction("T.f")
    host:CallFunction("T.f", {})
    host:CallFunction("T.f", nil)
    ClientFramework.Util.CallMethod("T", "f", nil)
    host:CallFunction("T.f", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10)
    host:CallFunction("T.absent")
    assert(host:GetTable("T") == T and host:GetFunction("T.f") == T.f and host:GetFunction("T.g", false) == nil)
  )");
  LuaFun::Call("T.f", std::vector<lua::Value>{1, 2});
  // The three-element table is spread into three arguments, false included, while the two values
  // of the C++ vector are not: no call counts 2.
  EXPECT_EQ(Lua<std::string>("return table.concat(calls, ' ')"), "3 9 1 1");
  EXPECT_EQ(TakeLogged("CallArgs is null !"), 5);
  EXPECT_EQ(TakeLogged("not exists"), 0);
}

TEST_F(LuaManagerTest, TheHelperHandsDataToFunctionsAndFindsClasses) {
  Boot();
  // The first callback gets a two-byte string whose zero byte must not cut it short: length 2
  // joined to byte 255 reads "2255". A nil function is accepted quietly.
  Lua(R"(
    local helper, got = ClientFramework.LuaHelper, {}
    helper.OnCallLuaFunc("\0\255", function(data) got[#got + 1] = #data .. data:byte(2) end)
    helper.OnJsonCallFunc('{"a":1}', function(data) got[#got + 1] = data end)
    helper.OnCallLuaFunc("unheard", nil)
    assert(table.concat(got, " ") == '2255 {"a":1}', table.concat(got, " "))
    assert(helper.GetType("ClientFramework.GameManager") == ClientFramework.GameManager)
    assert(helper.GetType("Engine.SceneObject") == Engine.SceneObject and helper.GetType("No.Such") == nil))");
}

TEST_F(LuaManagerTest, TheToolStartRunsItsOwnChunkOnANewState) {
  Boot({{"lua/Main.lua", "main = true"}, {"lua/SkillEditor.lua", "editor = true"}});
  EXPECT_EQ(TakeLogged("LuaManager InitStart"), 1);
  // Reload gives a state in which Main.lua has not run, so "main" stays unset while the tool's
  // chunk sets "editor".
  Lua("local host = ClientFramework.LuaManager.Ins host:Reload() host:SkillEditorStart()");
  EXPECT_TRUE(Lua<bool>("return editor and not main"));
  EXPECT_EQ(TakeLogged("LuaManager InitStart"), 0);
}

TEST_F(LuaManagerTest, ARestartKeepsWhatScriptsDidToTheSharedTable) {
  Boot();
  Lua("Global.AddValue('gone', '1') Global.ShareVars.gone, Global.ShareVars.kept = nil, 'yes'");
  Restart();
  // The removed name must add nothing to the joined text; had the restart restored it, this would
  // read "1yes".
  EXPECT_EQ(Lua<std::string>("return Global.GetValue('gone') .. Global.GetValue('kept')"), "yes");
}

TEST_F(LuaManagerTest, TheLogHookHearsEverythingButItself) {
  Boot({{"lua/Main.lua", R"(
    heard = {}
    function __G__TRACKBACK__(message, trace, kind)
      heard[#heard + 1] = { message = message, trace = trace, kind = kind }
      print("from the hook")
      error("hook failed")
    end
    local function beat() UpdateBeat:Remove(beat) error("beat failed") end
    UpdateBeat:Add(beat)
  )"}});
  Step(2);
  ASSERT_EQ(Lua<int>("return #heard"), 1);
  EXPECT_EQ(Lua<std::string>("return heard[1].kind .. ' ' .. heard[1].message"), "4 Main.lua:8: beat failed");
  EXPECT_THAT(Lua<std::string>("return heard[1].trace"), HasSubstr("stack traceback"));
  // Each of the three lines is still logged once, although the hook heard only the first.
  EXPECT_EQ(TakeLogged("beat failed") + TakeLogged("from the hook") + TakeLogged("hook failed"), 3);

  EXPECT_EQ(Lua<int>("ClientFramework.LuaManager.Ins:UnInitLogTips() print('unheard') return #heard"), 1);
}

TEST_F(LuaManagerTest, AScriptMayCloseItsOwnStateFromAnywhere) {
  // Each entry makes the manager call close from a different spot: the frame update, a beat, a
  // coroutine, the log hook, a load callback and a finalizer. The hook entry clears itself first,
  // because the print inside close would otherwise call it again.
  const std::string places[] = {
      "GameApp.Update = close",
      "UpdateBeat:Add(close) UpdateBeat:Add(function() error('served after the close') end)",
      "coroutine.start(function() coroutine.step() close() end)",
      "__G__TRACKBACK__ = function() __G__TRACKBACK__ = nil close() end print('log')",
      "ClientFramework.ResourceManager.Ins:LoadPrefabAsyn('things/box', 'Box', close)",
      "getmetatable(newproxy(true)).__gc = close ClientFramework.LuaManager.Ins:LuaGC()",
  };
  Boot({{"assets/things/box/Box.prefab", R"({"name": "Box"})"}});
  for (const char* operation : {"host:Reload()", "host:Close()", "host:UnInit()", "restart()"}) {
    for (const std::string& place : places) {
      SCOPED_TRACE(operation + (" in " + place));
      Restart();
      // This handle belongs to the state about to be closed; it turning false later shows that the
      // state is really gone.
      const lua::Table globals = luaState().globals();
      SetGlobal("restart", luaState().Run("return function() ClientFramework.GameManager.Ins:UnInit() "
                                          "for _, m in ipairs { ClientFramework.LuaManager.Ins, "
                                          "ClientFramework.ResourceManager.Ins } do m:UnInit() m:Init() end end"));
      // After the operation close goes on to call a string method, so the state must live until
      // the running call has returned. The single "still RUNNING" also shows that close ran
      // exactly once.
      Lua(
          fmt::format("local host = ClientFramework.LuaManager.Ins "
                      "local function close() {} print('still ' .. ('running'):upper()) end {}",
                      operation, place));
      Step(5);
      EXPECT_FALSE(globals);
      EXPECT_EQ(TakeLogged("still RUNNING"), 1);
    }
  }
}

TEST_F(LuaManagerTest, EntriesAreLookedUpWhileMissingAndKeptOnceFound) {
  Boot();
  // Each result is false, so || evaluates all three; both AskQuit look-ups miss and both are
  // logged, which shows that a miss is not kept.
  EXPECT_FALSE(LuaFun::GameAskQuit() || LuaFun::GameAskQuit() || LuaFun::GameUpdate());
  EXPECT_EQ(TakeLogged("Lua function GameApp.AskQuit not exists"), 2);

  Lua("function GameApp.GetIconByItemId(id) return id + 1 end");
  EXPECT_EQ(LuaFun::GetIconByItemId().Call<int>(1), 2);
  Lua("function GameApp.GetIconByItemId(id) return id + 2 end");
  // The first function found is kept, so the redefinition is not seen: still 1 + 1.
  EXPECT_EQ(LuaFun::GetIconByItemId().Call<int>(1), 2);

  // After Destroy the entries stay empty without any look-up or log line. Reset allows look-ups
  // again and finds the newer function, 1 + 2.
  LuaFun::Destroy();
  EXPECT_FALSE(LuaFun::GetIconByItemId());
  EXPECT_EQ(TakeLogged("not exists"), 0);
  LuaFun::Reset();
  EXPECT_EQ(LuaFun::GetIconByItemId().Call<int>(1), 3);

  LuaManager::Ins()->Reload();
  EXPECT_FALSE(LuaFun::GetIconByItemId());
}

TEST_F(LuaManagerTest, AMissingBeatTableIsReportedOncePerStart) {
  Boot({{"lua/Main.lua", "LateUpdateBeat, FixedUpdateBeat = nil"}});
  Step(3);
  Restart();
  Step(3);
  // Three frames pass after each of the two starts, so the count of 2 means one line per start and
  // not one per frame.
  EXPECT_EQ(TakeLogged("InitEvents Exception:Lua table LateUpdateBeat not exists"), 2);
}

TEST_F(LuaManagerTest, TheScriptsHearOfTheEndOnceAndNotOfARestart) {
  Boot({{"lua/Main.lua", "GameApp = { OnDestroy = function() print('farewell') end }"}});
  Restart();
  support::TakeLog();
  EndEngine();
  std::vector<std::string> log = support::TakeLog();
  // Dropping all other lines lets the next check cover number and order: the scripts say farewell
  // once, before the manager is destroyed.
  std::erase_if(
      log, [](const std::string& line) { return line != "farewell" && !line.ends_with("LuaManager was destroyed"); });
  EXPECT_THAT(log, testing::ElementsAre("farewell", HasSubstr("~LuaManager")));
}

}  // namespace
}  // namespace game
