/*
 * Checks the two bridges that scripts use: one forwards calls to the host activity and receives
 * its results, the other writes analytics reports to a file. A recording host takes down each call
 * as text, so a case can compare the signature and the order of the values. Results take the
 * opposite way, from a posted message through a frame step to the script's `GameApp.SdkResult`.
 * Reports are read back from `analytics.jsonl` in a temporary data folder.
 */
#include <filesystem>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/HostActivity.h"
#include "framework/lua/LuaManager.h"
#include "sdk/AnalyticsMgr.h"
#include "sdk/QuinceSdkMgr.h"
#include "sdk/Register.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace game {
namespace {

using engine::HostActivity;
using engine::HostCall;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

/// Writes each call down as its signature and its values.
class RecordingHost : public HostActivity {
 public:
  // Holds a reference, so the vector must outlive the host.
  explicit RecordingHost(std::vector<std::string>& calls) : calls_(calls) {}

 private:
  // Answers by the type the call expects: true for a boolean, "answer" for a string, and otherwise
  // the expected value itself. `IsInstalled('a')` is thus written down as `boolean
  // IsInstalled(String) a` and gives true.
  HostCall::Result Invoke(const HostCall& call) override {
    std::string& text = calls_.emplace_back(call.Signature());
    for (const auto& argument : call.arguments)
      std::visit([&](const auto& value) { text += fmt::format(" {}", value); }, argument);
    if (std::holds_alternative<bool>(call.expected)) return true;
    return std::holds_alternative<std::string>(call.expected) ? std::string("answer") : call.expected;
  }

  std::vector<std::string>& calls_;
};

class Sdk : public support::EngineTest {
 protected:
  // The types are registered and the data folder is set before the script first asks for the
  // singletons, which it keeps in the globals `sdk` and `analytics`.
  Sdk() {
    RegisterSdk();
    engine::Application::Configure({.data = data.path()});
    luaState().Run("sdk, analytics = Game.Sdk.QuinceSdkMgr.Ins, Game.Sdk.AnalyticsMgr.Ins");
  }

  // Scripts have to run in the state of `LuaManager`, where the bridges live.
  lua::State& luaState() override { return *LuaManager::Ins()->state(); }

  void RecordCalls() { HostActivity::Install(std::make_unique<RecordingHost>(calls)); }

  /// The reports written since the last look, without their times.
  std::vector<json> TakeReports() const {
    // The file is removed after reading, so the next look finds just newer reports, and an absent
    // file counts as empty. Every line must parse by itself and have a `time`, since `erase` has
    // to return 1.
    std::istringstream file(engine::files::Read(data / "analytics.jsonl").value_or(""));
    std::filesystem::remove(data / "analytics.jsonl");
    std::vector<json> reports;
    for (std::string line; std::getline(file, line);)
      EXPECT_EQ(reports.emplace_back(json::parse(line)).erase("time"), 1U);
    return reports;
  }

  support::TemporaryFolder data;
  std::vector<std::string> calls;
};

TEST_F(Sdk, EveryOperationReachesTheHostWithItsArgumentsInOrder) {
  const std::string pay = "'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 1";
  const std::string payTypes = "String, String, String, String, String, String, String, String, String, int";
  const std::string role = "'a', 1, 'b', 'c', 2, 'd', 'e', 3, 4, 'f'";
  // Builds the expected text of a role call: ten shared values first, then those that the method
  // adds. `SubmitRoleLogin`, for example, adds one String with the value `g`.
  const auto roleCall = [](const std::string& method, const std::string& moreTypes, const std::string& moreValues) {
    return "void " + method + "(String, int, String, String, int, String, String, int, int, String" + moreTypes +
           ") a 1 b c 2 d e 3 4 f" + moreValues;
  };
  struct Case {
    std::string script, call, result = "nil";
  };
  // `PayOverSeas` reaches the host under the name `Pay`, told apart by its two further arguments.
  // Values differ within a call, so swapped arguments would show.
  const Case cases[] = {
      {"GetSdkParam('a')", "String GetSdkParam(String) a", "answer"},
      {"Login()", "void Login()"},
      {"GuestLogin()", "void GuestLogin()"},
      {"Logout()", "void Logout()"},
      {"ExitApp()", "void ExitApp()"},
      {"Pay(" + pay + ")", "void Pay(" + payTypes + ") a b c d e f g h i 1"},
      {"PayOverSeas(" + pay + ", true, 2)", "void Pay(" + payTypes + ", boolean, int) a b c d e f g h i 1 true 2"},
      {"SubmitRoleCreate(" + role + ")", roleCall("SubmitRoleCreate", "", "")},
      {"SubmitRoleLogin(" + role + ", 'g')", roleCall("SubmitRoleLogin", ", String", " g")},
      {"SubmitRoleLevel(" + role + ", 5, 6, 'g')", roleCall("SubmitRoleLevel", ", int, int, String", " 5 6 g")},
      {"SubmitRoleYuanbao(" + role + ", 5, 6, 7, 'g', 'h')",
       roleCall("SubmitRoleYuanbao", ", int, int, int, String, String", " 5 6 7 g h")},
      {"SubmitRoleLogout(" + role + ", 'g')", roleCall("SubmitRoleLogout", ", String", " g")},
      {"Authorize('a', false)", "void Authorize(String, boolean) a false"},
      {"ReadMetaDataFromApplication('a')", "String ReadMetaDataFromApplication(String) a", "answer"},
      {"IsInstalled('a')", "boolean IsInstalled(String) a", "true"},
      {"CallPhone('a')", "void CallPhone(String) a"},
      {"OpenQQ('a')", "void OpenQQ(String) a"},
      {"QuitApp()", "void QuitApp()"},
      {"Verify()", "void Verify()"},
      {"FaceBookShare('a', 'b')", "void FaceBookShare(String, String) a b"},
      {"FaceBookBind()", "void FaceBookBind()"},
      {"GoogleBind()", "void GoogleBind()"},
      {"AccountSetting()", "void AccountSetting()"},
      {"AdjustTrackNormalEvent('a')", "void AdjustTrackNormalEvent(String) a"},
      {"AdjustTrackPayEvent('a', 1.5, 'b')", "void AdjustTrackPayEvent(String, float, String) a 1.5 b"},
      {"NotchScreen()", "String NotchScreen()", "answer"},
  };
  RecordCalls();
  // Drops what the setup logged, because the last check expects exactly three lines from the calls
  // below.
  support::TakeLog();
  for (const Case& c : cases) {
    // The inner parentheses make the call yield exactly one value. Without them a function that
    // returns nothing would leave `tostring` without an argument, which is an error, instead of
    // giving "nil".
    EXPECT_EQ(Lua<std::string>("return tostring((sdk:" + c.script + "))"), c.result);
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre(c.call));
  }
  using testing::EndsWith;
  EXPECT_THAT(support::TakeLog(), ElementsAre(EndsWith("QuinceSdkMgr:Pay()"), EndsWith("QuinceSdkMgr:PayOverSeas()"),
                                              EndsWith("QuinceSdkMgr:SubmitRoleCreate()")));
}

TEST_F(Sdk, FailuresAreLuaErrorsThatShowNoArgument) {
  const std::string pay = "sdk:Pay('secret', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', ";
  const auto discreet = testing::Not(HasSubstr("secret"));
  // No host has been installed yet, so the call fails, and the line that `Pay` otherwise logs is
  // not written.
  EXPECT_THAT(LuaError(pay + "1)"), testing::AllOf(HasSubstr("no publisher SDK is present"), discreet));
  EXPECT_EQ(support::TakeLogged("Pay()"), 0);

  RecordCalls();
  // Text, NaN and nil do not pass as the int, nor does a table as a String. Each is refused before
  // the host is called, and the message must not quote the other arguments.
  for (const std::string& script :
       {pay + "'secret')", pay + "0/0)", pay + "nil)", std::string("sdk:Authorize({}, true)")}) {
    EXPECT_THAT(LuaError(script), testing::AllOf(testing::Ne(""), discreet)) << script;
  }
  EXPECT_THAT(calls, ElementsAre());
}

TEST_F(Sdk, ResultsReachTheScriptWithTheirWholePayload) {
  Lua("got = {} GameApp = {SdkResult = function(code, payload) got[#got + 1] = code .. '=' .. payload end}");
  // The host is looked up here, before the thread starts, and the thread merely posts. The calls
  // into Lua wait for `Step`.
  std::thread([&host = HostActivity::Current()] {
    // A message is split at its first `#`, so `2#a#b` gives the code 2 and the payload `a#b`.
    // Either side may be empty, but the two texts without a `#` are dropped.
    for (const char* text : {"1#ok", "", "no code", "2#a#b", "3#", "#x"})
      host.Post("QuinceSdkMgr", "_QuinceSDKCallback", text);
  }).join();
  Step();
  EXPECT_EQ(Lua<std::string>("return table.concat(got, ' ')"), "1=ok 2=a#b 3= =x");

  Lua("Game.Helper.MonoSingleton_Game_Sdk_QuinceSdkMgr.DestroyInstance()");
  Step();
  EXPECT_EQ(support::TakeLogged("~QuinceSdkMgr was destroyed"), 1);
}

TEST_F(Sdk, BothBridgesAreSingletonsThatScriptsReachThroughTheirBases) {
  // The cases build on each other, so their order matters. Once destroyed, the analytics singleton
  // stays nil and logs a warning when asked for; after `ClearDestroy` the next `Ins` creates a new
  // one, which is not the old `analytics`.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"local v = sdk.Version sdk.Version = '3.0' return v .. ' ' .. sdk.Version", "2.5.5 3.0"},
      {"sdk:Init() sdk:UnInit() analytics:Init() analytics:UnInit() "
       "return tostring(Game.Helper.MonoSingleton_Game_Sdk_QuinceSdkMgr.Ins == sdk and "
       "Game.Helper.MonoSingleton_Game_Sdk_AnalyticsMgr.Ins == analytics and Game.Sdk.AnalyticsMgr.HasInstance())",
       "true"},
      {"Game.Sdk.AnalyticsMgr.DestroyInstance() return tostring(Game.Sdk.AnalyticsMgr.Ins)", "nil"},
      {"Game.Helper.MonoSingleton_Game_Sdk_AnalyticsMgr.ClearDestroy() "
       "return tostring(Game.Sdk.AnalyticsMgr.Ins ~= nil and Game.Sdk.AnalyticsMgr.Ins ~= analytics)",
       "true"},
      {"sdk:DestroySelf() return tostring(Game.Sdk.QuinceSdkMgr.HasInstance())", "false"},
  };
  for (const auto& [script, result] : cases) EXPECT_EQ(Lua<std::string>(script), result) << script;
  EXPECT_EQ(support::TakeLogged("已被标记为销毁"), 1);
}

TEST_F(Sdk, EveryReportBecomesOneLineOfTheFile) {
  // Without an account there is nothing to attach the level to, so no report is written.
  Lua("analytics:SetLevel(3)");
  EXPECT_THAT(TakeReports(), ElementsAre());
  // Account reports carry the latest id and the one value just set: the name's report does not
  // repeat the earlier level. The byte 255 is not valid UTF-8 and becomes U+FFFD, while the line
  // break is escaped, so the report stays on one line. In a table with named keys the unnamed
  // entry is left out.
  const std::pair<std::string, std::string> cases[] = {
      {"SetAccountId('old')", R"("account", "accountId": "old")"},
      {"SetAccountId('u')", R"("account", "accountId": "u")"},
      {R"(SetAccountName('a\n\255'))", R"("account", "accountId": "u", "name": "a\n\ufffd")"},
      {"SetLevel(3)", R"("account", "accountId": "u", "level": 3)"},
      {"SetGameServer('a')", R"("account", "accountId": "u", "gameServer": "a")"},
      {"SetGender(2)", R"("account", "accountId": "u", "gender": 2)"},
      {"SetAge(30)", R"("account", "accountId": "u", "age": 30)"},
      {"OnChargeRequest('a', 'b', 1.5, 'c', 60, 'd')",
       R"("chargeRequest", "orderId": "a", "iapId": "b", "currencyAmount": 1.5, "currencyType": "c",
          "virtualCurrencyAmount": 60, "paymentType": "d")"},
      {"OnChargeSuccess('a')", R"("chargeSuccess", "orderId": "a")"},
      {"OnReward(5, 'a')", R"("reward", "virtualCurrencyAmount": 5, "reason": "a")"},
      {"OnStart('a', 'b')", R"("start", "appId": "a", "channelId": "b")"},
      {"OnEnd()", R"("end")"},
      {"OnKill()", R"("kill")"},
      {"MissionOnBegin('a')", R"("missionBegin", "missionId": "a")"},
      {"MissionOnCompleted('a')", R"("missionCompleted", "missionId": "a")"},
      {"MissionOnFailed('a', 'b')", R"("missionFailed", "missionId": "a", "cause": "b")"},
      {"ItemOnPurchase('a', 2, 0.5)", R"("itemPurchase", "itemId": "a", "count": 2, "priceInVirtualCurrency": 0.5)"},
      {"ItemOnUse('a', 2)", R"("itemUse", "itemId": "a", "count": 2)"},
      {"OnEvent('a', {})", R"("event", "name": "a", "parameters": {})"},
      {"OnEvent('a', {'unnamed', on = true, list = {1, 'x', {k = 0.5}}})",
       R"("event", "name": "a", "parameters": {"on": true, "list": [1, "x", {"k": 0.5}]})"},
  };
  std::vector<json> expected;
  for (const auto& [script, report] : cases) {
    Lua("analytics:" + script);
    // Each fragment starts with the report's name and becomes a whole object here. Parsed values
    // are compared, so spacing and the order of keys do not matter.
    expected.push_back(json::parse(R"({"report": )" + report + "}"));
  }
  EXPECT_EQ(TakeReports(), expected);
}

TEST_F(Sdk, AnUnusableEventRaisesAnErrorAndSendsNothing) {
  // The last case holds few tables but shares them: twelve rounds of eight references make 8^12 =
  // 68719476736 leaves when written out. The limit must therefore apply while the event is
  // converted, and not to the finished text.
  const std::pair<std::string, std::string> cases[] = {
      {"t.bad = t", "cycle"},
      {"t.bad = print", "no boolean, finite number"},
      {"t.bad = {0/0}", "no boolean, finite number"},
      {"t.bad = {1, nil, 3}", "neither a sequence"},
      {"t.bad = 1 for i = 1, 12 do local b = t.bad t.bad = {b, b, b, b, b, b, b, b} end", "too large"},
  };
  for (const auto& [spoil, reason] : cases) {
    // The message has to name the key at fault, here `bad`, along with the reason.
    EXPECT_THAT(LuaError("local t = {} " + spoil + " analytics:OnEvent('a', t)"),
                testing::AllOf(HasSubstr("\"bad\""), HasSubstr(reason)));
  }
  EXPECT_THAT(TakeReports(), ElementsAre());
}

TEST_F(Sdk, AReportThatCannotBeWrittenOnlyWarns) {
  // A folder with the file's name makes opening it fail, even for a user who may write everywhere.
  // The script's call must still return without an error.
  std::filesystem::create_directory(data / "analytics.jsonl");
  Lua("analytics:OnEnd()");
  EXPECT_EQ(support::TakeLogged("Cannot write the analytics report"), 1);
}

}  // namespace
}  // namespace game
