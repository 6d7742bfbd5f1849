/*
 * Plays the client's start scenes, launch and update, against a served update site, and checks
 * what then runs, what was requested, what lies on disk and what was logged. The fixture packs one
 * version and publishes a newer one; Run loads a scene, and Outcome steps frames until the scripts
 * report a version or a box appears. Loading a scene again in the same test stands for the next
 * start, since the folders, the server's request log and the singletons carry over. TakeLogged
 * removes what it counts, so a later count of the same text starts from zero.
 */
#include <filesystem>

#include "app/Client.h"
#include "core/files/Md5Tools.h"
#include "core/text/Text.h"
#include "engine/assets/BuiltIn.h"
#include "engine/assets/SceneLoad.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/HostActivity.h"
#include "engine/ui/Text.h"
#include "framework/game/GameManager.h"
#include "framework/net/HttpTransfer.h"
#include "launch/UpdateManager.h"
#include "launch/VideoPlayerMgr.h"
#include "launch/screens/UIUpdateController.h"
#include "launch/states/GameStateMgr.h"
#include "sdk/QuinceSdkMgr.h"
#include "support/Environment.h"
#include "support/GameTest.h"
#include "support/UpdateSite.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using engine::files::Read;
using support::Fault;
using support::TakeLogged;
using support::UpdateSite;

const std::string kMap = "Datas/maps/map.txt";
// At 4000 bytes the map stays far below the 1048576 bytes above which the player is asked, so
// ordinary runs end without a box.
const std::string kNewMap(4000, 'n');
// One operand has to be a std::string, because two C strings cannot be joined with +.
const std::string kListOnServer = std::string("content/") + UpdateSite::kList;

/// Version 1 is installed, and version 2 is published.
class UpdateFixture : public support::GameTest {
 protected:
  // The layers must be registered before a scene loads. Tests that need another starting point
  // pack or publish again on top of this one.
  UpdateFixture() {
    RegisterLayers();
    site.Pack(folder() / "package", 1, {{kMap, "old"}});
    site.Publish(2, {{kMap, kNewMap}});
  }

  /// Opens a start scene, and steps until the scripts run or a box asks the player. Gives "playing N" or the box.
  std::string Run(const std::string& scene) {
    // May be called repeatedly. Each call loads the scene anew over the files that the previous
    // call left behind.
    engine::SceneLoad::Now(scene);
    return Outcome();
  }

  // Separate from Run, so that a test can press a button and then wait for what follows in the
  // same scene. Gives an empty string when nothing happens within a minute, which fails the
  // caller's comparison instead of hanging the suite.
  std::string Outcome() {
    std::string outcome;
    const engine::LogListener listener([&](const engine::LogEntry& entry) {
      // The offset of 2 skips the "> ", so "> playing 2" becomes "playing 2".
      if (const size_t at = entry.message.find("> playing"); at != std::string::npos)
        outcome = entry.message.substr(at + 2);
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (outcome.empty() && std::chrono::steady_clock::now() < deadline) {
      Step();
      // Looked at after each frame, so a box replaces a version that was logged in the same frame.
      for (const char* box : {"WarningBox", "NetworkBox", "ForceUpdateBox"}) {
        if (Part(box)) outcome = box;
      }
    }
    // Gives a box time to finish popping in. A press reads the position of a button, which should
    // have settled by then.
    StepSeconds(0.3);
    return outcome;
  }

  // The result tests as false when no such part is showing, and the tests use that to see whether
  // a box is open.
  static Ref<SceneObject> Part(const std::string& path) { return SceneObject::Find("PackageLoading/" + path); }
  // The part must exist, since the reference is used unchecked. Assert the box first.
  static std::string TextOf(const std::string& path) { return Part(path)->GetComponent<engine::Text>()->text(); }

  // Taps the screen where the button stands, so the click takes the same way as a player's. Only
  // for the warning box does it then wait, up to ten frames, for the button to go; after the other
  // boxes the caller looks or steps by itself.
  void Press(const std::string& button) {
    const Vector3 place = Part(button)->transform().position();
    Tap({place.x, place.y});
    for (int frame = 0; frame < 10 && Part(button) && button.starts_with("WarningBox"); ++frame) Step();
  }

  std::vector<std::string> Differences() const { return site.Differences(folder() / "package", folder() / "data"); }
  static std::optional<std::string> Local(const std::string& path) { return Read(PathUtil::LocalPath() + path); }
  // The local list is still the packaged one, and no record of downloaded content exists. An
  // update that replaced either without having all its files would leave the next start believing
  // a false version.
  void ExpectNothingPromoted() const {
    EXPECT_EQ(Local(UpdateSite::kList), Read(Packed(UpdateSite::kList)));
    EXPECT_FALSE(fs::exists(PathUtil::ConfigPath() + "remote_resver.zqt"));
  }
  /// As after an earlier start.
  void Extract() const {
    // Copies the list and the record out of the package as it is now. To imitate an older
    // installation, call this before packing a newer version.
    FileTools::WriteFile(PathUtil::LocalPath() + UpdateSite::kList, *Read(Packed(UpdateSite::kList)));
    FileTools::WriteFile(PathUtil::ConfigPath() + "resver.zqt", *Read(Packed("resver.zqt")));
  }

  void Configure(const std::string& version, bool headless = true) const {
    Application::Configure(
        {.version = version, .package = folder() / "package", .data = folder() / "data", .headless = headless});
  }

  // Drops messages whose number depends on how often a transfer was retried. Counts that matter
  // have to be taken before this call, since it may remove the same entries.
  static void ExcuseNetworkErrors() {
    for (const char* text : {"[HttpClient", "[ThreadManager]", "_CheckSpeedTooSlow", "[CheckUpdateState]",
                             "OnResUpdateUrl", "Absent Resource", "did not arrive"}) {
      TakeLogged(text);
    }
  }

  UpdateSite site;
};

/// The parameter is the start scene.
class BothUpdaters : public UpdateFixture, public WithParamInterface<std::string> {
 protected:
  // This overload hides the one in the base class, so the call has to be qualified.
  std::string Run() { return UpdateFixture::Run(GetParam()); }
  // Selects the expectation where the two scenes differ on purpose.
  bool onLaunchPath() const { return GetParam() == "launch"; }
};
// Names each case after its scene, as in FetchesOnlyWhatChangedAndNothingTheNextTime/launch.
INSTANTIATE_TEST_SUITE_P(Update, BothUpdaters, Values("launch", "update"), [](const auto& test) { return test.param; });

TEST_P(BothUpdaters, FetchesOnlyWhatChangedAndNothingTheNextTime) {
  EXPECT_EQ(Run(), "playing 2");
  EXPECT_THAT(Differences(), IsEmpty());
  // An unchanged file is read from the package and gets no local copy.
  EXPECT_EQ(Local("Datas/app.zqt"), std::nullopt);
  EXPECT_THAT(site.server.Requests("content/"), SizeIs(4)) << "the list, the scripts, the map and the record";
  // The launch path asks for the map with v=0, the update scene with the digest of the wanted
  // bytes. The space after the number in the pattern below ends the query, so a longer value that
  // merely begins the same does not match.
  const std::string version = onLaunchPath() ? "0" : Md5Tools::GetMd5(kNewMap);
  EXPECT_THAT(site.server.Requests("content/" + kMap), ElementsAre(HasSubstr("?v=" + version + " ")));
  EXPECT_THAT(site.server.Requests(UpdateSite::kVersionFile), ElementsAre(ContainsRegex("cfg\\?v=6[0-9]{17} ")));

  EXPECT_EQ(Run(), "playing 2");
  // Requests adds up over both runs, so still four means that the second run fetched no content.
  EXPECT_THAT(site.server.Requests("content/"), SizeIs(4));
}

TEST_P(BothUpdaters, ANewerPackageDropsTheDownloadedContentAndItsRecord) {
  site.Publish(5, {{kMap, kNewMap}});
  Extract();
  // The record claims the very version that is published. If it survived the newer package, there
  // would seem to be nothing left to download.
  FileTools::WriteFile(PathUtil::ConfigPath() + "remote_resver.zqt", "RESOURCE_VERSION=5\n");
  FileTools::WriteFile(PathUtil::LocalPath() + "leftover", "");
  // Must follow Extract, so that the local list and record come from version 1 while the package
  // is already version 3.
  site.Pack(folder() / "package", 3);
  EXPECT_EQ(Run(), "playing 5");
  EXPECT_THAT(Differences(), IsEmpty());
}

TEST_P(BothUpdaters, AsksBeforeMoreThanAMebibyte) {
  // The size comes from the list and not from the body, which is only three bytes long. That lets
  // the test hit the limit exactly: 1048576 passes without a question, and one byte more asks.
  const std::string line = "big|" + Md5Tools::GetMd5("big") + '|';
  site.server.Serve("content/big", "big");
  site.server.Serve(kListOnServer, line + "1048576");
  EXPECT_EQ(Run(), "playing 1");

  site.server.Serve(kListOnServer, line + "1048577");
  ASSERT_EQ(Run(), "WarningBox");
  // 1048577 / 1048576 is 1.00000095, which shows as 1.00.
  EXPECT_EQ(TextOf("WarningBox/Text"), "1.00 MiB?");
  // The one request is from the first run. Nothing is fetched while the question is open.
  EXPECT_THAT(site.server.Requests("content/big"), SizeIs(1));
  // A silent server keeps the download pending while the closed box and the text are checked.
  site.server.Fail("content/big", Fault::Silence);
  Press("WarningBox/Download");
  StepUntil([&] { return site.server.Requests("content/big").size() == 2; });
  EXPECT_FALSE(Part("WarningBox"));
  EXPECT_EQ(TextOf("Text"), "1013");
}

TEST_P(BothUpdaters, TheNetworkBoxRetriesAndExits) {
  Application::OverrideReachability(engine::Reachability::None);
  ASSERT_EQ(Run(), "NetworkBox");
  EXPECT_EQ(TextOf("Text"), "1037");
  // Without a network the box comes up before the server is asked anything.
  EXPECT_THAT(site.server.Requests(), IsEmpty());

  Application::OverrideReachability(std::nullopt);
  // A lowest version without a minor part makes the check fail although the server answers. The
  // retry therefore uses up three attempts, logs one giving-up message and ends in the box again.
  site.Announce(2, "2");
  Press("NetworkBox/Retry");
  ASSERT_EQ(Outcome(), "NetworkBox");
  EXPECT_THAT(site.server.Requests(), SizeIs(3));
  EXPECT_EQ(TakeLogged("OnCheckUpdateUr Error"), 3);
  EXPECT_EQ(TakeLogged("Try Many Time"), 1);

  Press("NetworkBox/Exit");
  EXPECT_TRUE(Application::quitting());
}

// Stands in for the host's activity. It notes the name of each call and then answers with the
// expected result, or throws once failing is set.
TEST_P(BothUpdaters, ExitsThroughThePublishersSdkWhenItsBridgeExistsAndByItselfWhenThatFails) {
  struct Host : engine::HostActivity {
    engine::HostCall::Result Invoke(const engine::HostCall& call) override {
      calls.push_back(call.method);
      if (failing) throw engine::Error("The activity is gone");
      return call.expected;
    }
    std::vector<std::string> calls;
    bool failing = false;
  };
  engine::HostActivity::Install(std::make_unique<Host>());
  // Install has taken ownership, so the test reaches its host through Current. The cast throws if
  // another activity is installed.
  Host& host = dynamic_cast<Host&>(engine::HostActivity::Current());
  Application::OverrideReachability(engine::Reachability::None);
  ASSERT_EQ(Run(), "NetworkBox");
  // Called only to bring the manager into being, because the exit goes through the SDK only when
  // it exists.
  QuinceSdkMgr::Ins();
  Press("NetworkBox/Exit");
  EXPECT_THAT(host.calls, ElementsAre("QuitApp"));
  // The host has accepted the call, so quitting is left to it. The box stays open, which allows
  // the second press below.
  EXPECT_FALSE(Application::quitting());

  host.failing = true;
  Press("NetworkBox/Exit");
  EXPECT_THAT(host.calls, ElementsAre("QuitApp", "QuitApp"));
  EXPECT_TRUE(Application::quitting());
  EXPECT_EQ(TakeLogged("The activity is gone"), 1);
}

TEST_P(BothUpdaters, WeighsTheApplicationsVersionInItsOwnWay) {
  Configure("1.100.0");
  // Against a lowest version of 2.0, the launch path counts 1.100 as too old, while the update
  // scene lets it through.
  site.server.Serve("windows110.cfg", "APP_VERSION=2.0\n");
  EXPECT_EQ(Run(), onLaunchPath() ? "ForceUpdateBox" : "playing 1");
  // 2147483647 is the largest signed 32-bit integer. A weight that wrapped around would come out
  // low and admit the old application; both scenes must refuse it.
  site.server.Serve("windows110.cfg", "APP_VERSION=2147483647.101\n");
  ASSERT_EQ(Run(), "ForceUpdateBox");
  EXPECT_EQ(TextOf("ForceUpdateBox/Text"), "1011");
}

TEST_P(BothUpdaters, ReadsAShortApplicationVersionInItsOwnWay) {
  Configure("2.3");
  // With only two parts in the version, the launch path asks for windows0.cfg and finds the
  // application older than 0.1, as if it were version 0. The update scene asks for windows23.cfg
  // and plays.
  for (const char* file : {"windows0.cfg", "windows23.cfg"}) site.server.Serve(file, "APP_VERSION=0.1\n");
  EXPECT_EQ(Run(), onLaunchPath() ? "ForceUpdateBox" : "playing 1");
  EXPECT_THAT(site.server.Requests(onLaunchPath() ? "windows0.cfg" : "windows23.cfg"), SizeIs(1));
}

TEST_P(BothUpdaters, ABadListFetchesNothingAndStartsTheGame) {
  const std::string digest = Md5Tools::GetMd5("");
  // The lines are a path that climbs out, an absolute path, a climb hidden behind a folder, a line
  // without a size, and binary bytes. The digest and size of the first three fit an empty file, so
  // only the path can be the reason for refusal. The last string needs its length of 8, or it
  // would end at the zero byte.
  for (const std::string& line :
       {"../evil/x|" + digest + "|0", (folder() / "evil/x|") + digest + "|0", "a/../../evil/x|" + digest + "|0",
        "short|" + digest, std::string("\xff\0<html>", 8)}) {
    // The good lines stay in front, which shows that one bad line rejects the whole list.
    site.server.Serve(kListOnServer, site.Published(UpdateSite::kList) + line);
    EXPECT_EQ(Run(), "playing 1") << line;
    EXPECT_EQ(TakeLogged("[FileList]"), 1);
    ExpectNothingPromoted();
  }
  // The two logs are equal only if the list was the sole thing requested below content/.
  EXPECT_EQ(site.server.Requests("content/"), site.server.Requests(kListOnServer));
  // The search starts above the package and data folders, so it also finds a file that climbed out
  // of either.
  for (const auto& entry : fs::recursive_directory_iterator(folder().path()))
    EXPECT_NE(entry.path().filename(), "evil");
}

TEST_P(BothUpdaters, ABadVersionFileOrListEndsInTheBoxOrInTheGame) {
  for (const Fault fault : {Fault::ErrorStatus, Fault::CutBody, Fault::NoLength}) {
    site.server.Fail(kListOnServer, fault);
    EXPECT_EQ(Run(), "playing 1");
    // Three failed attempts for each fault, after which the installed game starts.
    EXPECT_EQ(TakeLogged("OnResUpdateUrl Error"), 3);
  }
  // Text that says nothing announces version 0.
  site.server.Fail(UpdateSite::kVersionFile, Fault::WrongBytes);
  EXPECT_EQ(Run(), "playing 1");
  // A version file that cannot be read in full blocks the start, unlike a failed list.
  site.server.Fail(UpdateSite::kVersionFile, Fault::CutBody);
  EXPECT_EQ(Run(), "NetworkBox");
  EXPECT_EQ(TakeLogged("OnCheckUpdateUr Error"), 3);
  // Nothing can be weighed against a lowest version without a minor part.
  site.server.Fail(UpdateSite::kVersionFile, Fault::None);
  // The fault has to be lifted first, or the retry would fail for the old reason.
  site.Announce(2, "2");
  Press("NetworkBox/Retry");
  EXPECT_EQ(Outcome(), "NetworkBox");
  EXPECT_EQ(TakeLogged("OnCheckUpdateUr Error"), 3);
  ExpectNothingPromoted();
  ExcuseNetworkErrors();
}

TEST_P(BothUpdaters, NeverInstallsABadFileAndRecoversWithTheServer) {
  for (const Fault fault : {Fault::ErrorStatus, Fault::CutBody, Fault::WrongBytes, Fault::HugeLength}) {
    SCOPED_TRACE(static_cast<int>(fault));
    site.server.Fail("content/" + kMap, fault);
    if (onLaunchPath()) {
      // The launch path starts the game without the missing map and logs it as absent, while the
      // update scene stops at the box.
      EXPECT_THAT(Run(), StartsWith("playing"));
      EXPECT_EQ(TakeLogged("Absent Resource[1]: " + kMap), 1);
      // The last attempt carries an 18-digit number instead of the plain 0 of a first request.
      EXPECT_THAT(site.server.Requests("content/" + kMap).back(), ContainsRegex("v=6[0-9]{17} "));
    } else {
      EXPECT_EQ(Run(), "NetworkBox");
    }
    // Bytes that were cut off or wrong must not reach the final path, where the game would read
    // them.
    EXPECT_EQ(Local(kMap), std::nullopt);
    ExpectNothingPromoted();
  }
  // The count of 1 limits the fault to one request, so the retry succeeds. The run starts from
  // whatever the four failed rounds left behind.
  site.server.Fail("content/" + kMap, Fault::NoLength, 1);
  EXPECT_EQ(Run(), "playing 2");
  EXPECT_THAT(Differences(), IsEmpty());
  ExcuseNetworkErrors();
}

TEST_P(BothUpdaters, OutlastsAStallAndATrickle) {
  // Each file fails in its own way, once: the trickle is ended for its low speed, the stall by a
  // time-out. Hence one message of each kind below.
  site.server.Fail("content/" + kMap, Fault::Trickle, 1);
  site.server.Fail("content/lua/lua.bundle", Fault::Stall, 1);
  EXPECT_EQ(Run(), "playing 2");
  EXPECT_THAT(Differences(), IsEmpty());
  EXPECT_EQ(TakeLogged("download speed is too slow="), 1);
  EXPECT_EQ(TakeLogged("The read timed out"), 1);
  ExcuseNetworkErrors();
}

/// The server never recovers. Each case takes up to six time-outs, so these are short.
class SlowServer : public UpdateFixture, public WithParamInterface<std::tuple<std::string, Fault>> {
 protected:
  SlowServer() { HttpTransfer::OverridePatience(0.05); }
  // The patience is a static setting, so it has to be put back or the following tests would run
  // with the short one.
  ~SlowServer() override { HttpTransfer::OverridePatience(1); }

  // Applies the fault of the current case to one path and runs the scene of the case. Whatever the
  // outcome, the map must be missing and nothing promoted; the caller judges only how the run
  // ended.
  std::string RunWithSlow(const std::string& path) {
    const auto& [scene, fault] = GetParam();
    site.server.Fail(path, fault);
    std::string outcome = Run(scene);
    // Counted before the errors are excused. Only the presence is checked, since the number of
    // attempts differs between the cases.
    EXPECT_GT(TakeLogged(fault == Fault::Stall ? "The read timed out" : "download speed is too slow="), 0);
    EXPECT_EQ(Local(kMap), std::nullopt);
    ExpectNothingPromoted();
    ExcuseNetworkErrors();
    return outcome;
  }
};
// Two scenes times two faults give four cases, named like launchStall.
INSTANTIATE_TEST_SUITE_P(Update, SlowServer, Combine(Values("launch", "update"), Values(Fault::Stall, Fault::Trickle)),
                         [](const auto& test) {
                           return get<0>(test.param) + (get<1>(test.param) == Fault::Stall ? "Stall" : "Trickle");
                         });

TEST_P(SlowServer, OnTheVersionFileEndsInTheBox) { EXPECT_EQ(RunWithSlow(UpdateSite::kVersionFile), "NetworkBox"); }

// Without the list no update is possible, but the installed content is complete and can be played.
TEST_P(SlowServer, OnTheListStartsTheOldGame) { EXPECT_EQ(RunWithSlow(kListOnServer), "playing 1"); }

TEST_P(SlowServer, OnAFileGivesItUp) {
  EXPECT_THAT(RunWithSlow("content/" + kMap), StartsWith(get<0>(GetParam()) == "launch" ? "playing" : "NetworkBox"));
}

TEST_P(BothUpdaters, AFileThatCannotBeWrittenIsNotRecordedAsInstalled) {
  Extract();
  // A folder at the map's path lets the download succeed and makes the final replacement fail.
  fs::create_directories(PathUtil::LocalPath() + kMap);
  EXPECT_THAT(Run(), StartsWith("playing"));
  ExpectNothingPromoted();
  EXPECT_GT(TakeLogged("Cannot replace"), 0);
  ExcuseNetworkErrors();
}

using UpdateScene = UpdateFixture;

// The first run installs version 2. Putting back the old list and record, with the new ones
// waiting in the download folder, gives the state of a kill after the content was moved and before
// the list was.
TEST_F(UpdateScene, FinishesAPromotionThatWasKilledBeforeTheList) {
  ASSERT_EQ(Run("update"), "playing 2");
  Extract();
  for (const char* file : {UpdateSite::kList, "resver.zqt"}) {
    FileTools::WriteFile(PathUtil::PatchDownloadPath() + file, site.Published(file));
  }
  ASSERT_EQ(Run("update"), "playing 2");
  EXPECT_THAT(Differences(), IsEmpty());
}

TEST_F(UpdateScene, HidesItsBoxAndEntersTheGameWithoutAnUpdateWhenTold) {
  Extract();
  Application::OverrideReachability(engine::Reachability::None);
  ASSERT_EQ(Run("update"), "NetworkBox");
  UpdateManager& updater = *SceneObject::Find("UpdateManager")->GetComponent<UpdateManager>();
  updater.StartRoutine(UpdateManager::OnCheckNetwork());
  updater.HideNetworkBox();
  // Hiding takes effect with a delay: the box is still there right after the call and gone 2.5
  // seconds later.
  EXPECT_TRUE(Part("NetworkBox"));
  StepSeconds(2.5);
  EXPECT_FALSE(Part("NetworkBox"));
  updater.StartRoutine(updater.OnLoadMainScene());
  // The network is still off. Outcome would report the box if it were open, so this also shows
  // that it stayed hidden.
  EXPECT_EQ(Outcome(), "playing 1");
}

using LaunchPath = UpdateFixture;

TEST_F(LaunchPath, ResumesOnlyFilesWhoseBytesAreRight) {
  const std::string large(2'000'000, 'l');
  // The record below names all four files as downloaded, but only "done" has the right bytes.
  // "stale" and the map hold others, and "gone" has no file, so a record alone must not be
  // believed.
  site.Publish(2, {{kMap, "old"}, {"Datas/done", "done"}, {"Datas/stale", large}, {"Datas/gone", "gone"}});
  Extract();
  FileTools::WriteFile(PathUtil::LocalPath() + "Datas/done", "done");
  FileTools::WriteFile(PathUtil::LocalPath() + "Datas/stale", "of another version");
  FileTools::WriteFile(PathUtil::LocalPath() + kMap, "a change that was taken back");
  FileTools::WriteFile(PathUtil::LocalPath() + "downloadedResourceFileRecord.txt",
                       "Datas/done\nDatas/stale\nDatas/gone\n" + kMap + '\n');
  // Two million bytes would normally bring up the question. A record of an earlier download counts
  // as the player's consent.
  EXPECT_EQ(Run("launch"), "playing 2") << "without asking again";
  EXPECT_THAT(Differences(), IsEmpty());
  EXPECT_THAT(site.server.Requests("content/Datas/done"), IsEmpty());
  // 2000000 / 1048576 is 1.907; the small files do not change the rounded figure.
  EXPECT_EQ(TextOf("ProgressText"), "1.91MB / 1.91MB");
  // The lists agree on the map, and only its bytes on disk are wrong.
  EXPECT_EQ(TakeLogged("[" + kMap + "] MD5"), 0);
  EXPECT_EQ(TakeLogged("[" + kMap + "] Bytes On Disk，Need Download！"), 1);
}

TEST_F(LaunchPath, KeepsThreeTransfersInFlightAndDropsThemForARestart) {
  std::string list;
  for (const std::string name : {"e", "d", "c", "b", "a"}) {
    // Upper-case digests and bare carriage returns between the lines must be understood too.
    list += name + '|' + ToUpper(Md5Tools::GetMd5(name)) + "|1\r";
    site.server.Serve("content/" + name, name);
    // Only c, b and a go silent, once each. They are started first although the list names them
    // last, and as long as they hang, d and e have to wait.
    if (name < "d") site.server.Fail("content/" + name, Fault::Silence, 1);
  }
  site.server.Serve(kListOnServer, list);
  engine::SceneLoad::Now("launch");
  // Four requests are the list and three files. The further steps give a fourth transfer time to
  // show up if the limit did not hold.
  StepUntil([&] { return site.server.Requests("content/").size() >= 4; });
  Step(5);
  EXPECT_THAT(site.server.Requests("content/"), SizeIs(4));

  // The silence is used up, so the new start gets all five files. Transfers kept from the first
  // start would still hold the slots.
  EXPECT_EQ(Run("launch"), "playing 1");
  EXPECT_EQ(Local(UpdateSite::kList), list);
}

TEST_F(LaunchPath, StartsTheManagersBehindTheBarAndRestartsTheSameOnes) {
  const auto shownNumbers = [this] {
    engine::SceneLoad::Now("launch");
    // HasInstance is asked first, as there is no state manager until the first start has come that
    // far. On the second start the wait also covers the return from the main state.
    StepUntil([] { return GameStateMgr::HasInstance() && GameStateMgr::Ins()->currentStateName() == "GameInitState"; });
    std::vector<std::string> numbers;
    // Reads the number before each step, so six frames give the six values from 0% to 100%.
    for (int frame = 0; frame < 6; ++frame, Step()) numbers.push_back(TextOf("percent/num"));
    EXPECT_EQ(GameStateMgr::Ins()->currentStateName(), "GameMainState");
    AwaitScripts();
    return numbers;
  };
  EXPECT_THAT(shownNumbers(), ElementsAre("0%", "20%", "40%", "60%", "80%", "100%"));
  EXPECT_EQ(SceneObject::Find("Window/Version")->GetComponent<engine::Text>()->text(), "1.1.0_2");
  EXPECT_TRUE(SceneObject::Find("BootObj/EmojiMgr/Emoji"));

  const Ref<GameManager> manager = GameManager::Existing();
  // The second start has to show the window again, or its numbers could not be read.
  UIUpdateController::Ins()->HideWindow();
  EXPECT_THAT(shownNumbers(), ElementsAre("0%", "20%", "40%", "60%", "80%", "100%"));
  EXPECT_EQ(GameManager::Existing(), manager);
  EXPECT_EQ(TakeLogged("> playing 2"), 2);
  EXPECT_EQ(TakeLogged("RestartCoreSys"), 1);
}

TEST_F(LaunchPath, TheGameHearsOfNewerContentAndMayRestartForIt) {
  ASSERT_EQ(Run("launch"), "playing 2");
  const auto check = [this] {
    Lua("ClientFramework.GameManager.Ins:CheckResUpdate()");
    // The check is over when the game leaves the version state, whether or not an answer came.
    StepUntil([] { return GameStateMgr::Ins()->currentStateName() != "GameVersionState"; });
    return TakeLogged("> news");
  };
  EXPECT_EQ(check(), 0);
  // Limited to six requests, so that the second check fails quietly and the third one reaches the
  // server.
  site.server.Fail(UpdateSite::kVersionFile, Fault::ErrorStatus, 6);
  site.Publish(3);
  EXPECT_EQ(check(), 0);
  EXPECT_EQ(GameStateMgr::Ins()->currentStateName(), "GameMainState");

  Lua("function GameApp.ResNeedUpdate() print('> news') Engine.SceneLoad.Now('launch') end");
  EXPECT_EQ(check(), 1);
  EXPECT_EQ(Outcome(), "playing 3");
  TakeLogged(".cfg?v=");
  ExcuseNetworkErrors();
}

TEST_F(LaunchPath, ARestartDropsTheGamesQuestionToTheServer) {
  ASSERT_EQ(Run("launch"), "playing 2");
  site.Publish(3, {{kMap, kNewMap}});
  // The question and the restart happen in one script, before an answer can arrive. The old
  // question must not reach ResNeedUpdate, while the new start finds version 3 by itself.
  Lua(R"(
    function GameApp.ResNeedUpdate() print('> news') end
    ClientFramework.GameManager.Ins:CheckResUpdate()
    Engine.SceneLoad.Now('launch'))");
  EXPECT_EQ(Outcome(), "playing 3");
  EXPECT_EQ(TakeLogged("> news"), 0);
  TakeLogged(".cfg?v=");
}

TEST_F(LaunchPath, WithoutAWindowTheSizeQuestionCountsAsAnswered) {
  const std::string builtIn = folder() / "builtin";
  // Copies the assets that lie beside the test's executable, so that the prefab is removed from
  // the copy only.
  fs::copy(fs::canonical(fs::read_symlink("/proc/self/exe").replace_filename("builtin")), builtIn,
           fs::copy_options::recursive);
  fs::remove(builtIn + "/Update/UpdateWindow.prefab");
  engine::BuiltIn::UseFolder(builtIn);
  // Large enough to ask about. With no window there is nobody to answer, and waiting would never
  // end.
  site.Publish(2, {{kMap, std::string(2'000'000, 'l')}});
  EXPECT_EQ(Run("launch"), "playing 2");
  EXPECT_EQ(TakeLogged("UpdateWindow Resources.Load Is Null"), 1);
}

TEST_F(LaunchPath, TheWindowCutsThePercentAndLetsAPopOutFinish) {
  UIUpdateController& window = *UIUpdateController::Ins();
  // Values above 1 are held at 100%, and fractions are cut: 0.999 shows 99%, so 100% never appears
  // early.
  for (const auto& [percent, shown] : {std::pair(1.5F, "100%"), {0.999F, "99%"}, {0.5F, "50%"}}) {
    window.SetPercent(percent);
    EXPECT_EQ(TextOf("percent/num"), shown);
  }
  window.ShowWarningBox();
  EXPECT_FLOAT_EQ(Part("WarningBox")->transform().localScale().x, 0.8F);
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(Part("WarningBox")->transform().localScale().x, 1);
  window.HideWarningBox();
  Step();
  // Showing the box during its pop-out does not stop the pop-out. The box is there at first and
  // gone 0.2 seconds later.
  window.ShowWarningBox();
  EXPECT_TRUE(Part("WarningBox"));
  StepSeconds(0.2);
  EXPECT_FALSE(Part("WarningBox"));
}

TEST_F(LaunchPath, TheWindowAnswersOnlyClicksOnItsButtons) {
  UIUpdateController& window = *UIUpdateController::Ins();
  const auto send = [this](const std::string& event) {
    Lua("Engine.SceneObject.Find('UpdateWindow'):GetComponent(Game.UI.UIWindowBase):OnEvent(" + event + ")");
  };
  window.ShowWarningBox();
  window.ShowNetworkBox();
  window.SetUpdateMsg("kept");
  // Showing a box that is already open must not overwrite the message.
  window.ShowNetworkBox();
  EXPECT_EQ(TextOf("Text"), "kept");
  // A click counts only as a pair of 0 and a known button: {1, 11} does nothing here, while {0,
  // 11} quits at the end. Incomplete events are ignored too.
  for (const char* event : {"{1, 11}", "{8, 21}", "{0, 99}", "{0, 31}", "{0}", "{}"}) send(event);
  StepSeconds(0.2);
  EXPECT_TRUE(Part("WarningBox"));
  EXPECT_TRUE(Part("NetworkBox"));
  EXPECT_FALSE(Application::quitting());

  // There is no download to agree to.
  send("{'0', '12'}");
  StepSeconds(0.2);
  EXPECT_FALSE(Part("WarningBox"));
  send("{0, 11}");
  EXPECT_TRUE(Application::quitting());
}

TEST_F(LaunchPath, TheMovieUsesAPlayerOnThePathWithoutAShell) {
  Configure("1.1.0", false);
  // A shell would split this name at the space and the semicolon and run the part in $(). Passed
  // as a single argument, it arrives unchanged.
  const std::string movie = "a movie; $(false).mp4";
  FileTools::WriteFile(PathUtil::LocalPath() + movie, "");
  int finished = 0;
  std::string player;
  {
    const support::Environment path("PATH", (folder() / "bin").c_str());
    VideoPlayerMgr::Ins()->PlayVideo(movie, [&] { ++finished; });
    EXPECT_EQ(TakeLogged("no player on PATH"), 1);

    player = folder().Write("bin/ffplay", "#!/bin/sh\nfor last; do :; done\necho \"$last\" > \"$0.log\"");
    fs::permissions(player, fs::perms::owner_all);
    VideoPlayerMgr::Ins()->PlayVideo(movie, [&] { ++finished; });
  }
  EXPECT_EQ(Read(player + ".log"), PathUtil::LocalPath() + movie + '\n');
  // The callback waits for the next frame even when no player was found, so both calls finish in
  // the same step.
  EXPECT_EQ(finished, 0);
  Step();
  EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace game
