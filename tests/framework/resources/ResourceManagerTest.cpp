/*
 * Checks how asset bundles are opened, counted, shared and closed, through blocking loads,
 * requests answered over frames, scene loads and the sweep of idle bundles. The fixture packs
 * prefabs that refer to one another through Needs, which makes bundle a depend on b and b on c,
 * and its Lua function record appends answers to the list calls. A test starts work from a script,
 * lets frames pass with Step or CallsAfter, and compares reference counts, answers and log lines.
 * Since bundles stay open and the clock keeps its step, tests that loop over cases restart the
 * manager between them.
 */
#include "core/text/Text.h"
#include "engine/platform/Png.h"
#include "engine/platform/Time.h"
#include "support/GameTest.h"
#include "support/Sounds.h"

namespace game {
namespace {

using support::TakeLogged;
using testing::HasSubstr;

/// A component whose template refers to another, which makes its bundle depend on the other's.
struct Needs : engine::Component {
  engine::AssetRef<engine::SceneObject> other;

  static void Describe(meta::Class<Needs, Component>& c) { c.Field<&Needs::other>("other", Saved); }
};

// The address has the form bundle:asset, so x/b:B means asset B in bundle x/b. Doubled braces are
// how fmt writes a literal one.
std::string Needing(std::string_view name, std::string_view address) {
  return fmt::format(R"({{"name": "{}", "components": [{{"type": "Needs", "other": {{"asset": "{}"}}}}]}})", name,
                     address);
}

/// The bundles x/a and x/e depend on x/b, and that on x/c; so does the scene "town".
class ResourceManagerTest : public support::GameTest {
 protected:
  // Needs is registered before Boot receives content that names it. The type Unheard is never
  // registered, and the folder empty holds no scene; both serve the failure tests. The Lua
  // function record counts up to assets.n, so that a nil in the middle of the answers still shows
  // in the label.
  ResourceManagerTest() {
    meta::Register<Needs>();
    Boot({{"assets/x/a/A.prefab", Needing("A", "x/b:B")},
          {"assets/x/b/B.prefab", Needing("B", "x/c:C")},
          {"assets/x/c/C.prefab", R"({"name": "C"})"},
          {"assets/x/e/E.prefab", Needing("E", "x/b:B")},
          {"assets/_kept/K.prefab", Needing("K", "x/c:C")},
          {"assets/scenes/city/city.scene", R"({"objects": [{"name": "Town"}]})"},
          {"assets/scenes/town/town.scene", fmt::format(R"({{"objects": [{}]}})", Needing("Town", "x/b:B"))},
          {"assets/scenes/broken/broken.scene", R"({"objects": [{"components": [{"type": "Unheard"}]}]})"},
          {"assets/scenes/empty/readme.txt", "no scene"},
          {"lua/Main.lua", R"(
            res, calls, GameApp = ClientFramework.ResourceManager.Ins, {}, {}
            function record(label) return function(assets)
              for i = 1, assets and assets.n or 0 do label = label .. ":" .. (assets[i] and assets[i].name or "nil") end
              calls[#calls + 1] = label
            end end
          )"}});
  }

  static ResourceManager& Resources() { return *ResourceManager::Ins(); }

  /// The counts of a, b and c, or of other bundles, with "-" for one that is not loaded.
  static std::string Counts(std::initializer_list<const char*> names = {"x/a.bundle", "x/b.bundle", "x/c.bundle"}) {
    // The counts follow each other without a separator: 112 means one for a, one for b and two for
    // c, while --0 means that only c is loaded and has no reference.
    std::string counts;
    for (const char* name : names) {
      const auto record = Resources().GetLoadedAssetBundle(name);
      counts += record ? std::to_string(record->m_ReferencedCount) : "-";
    }
    return counts;
  }

  // Emptying the list makes each call return only the answers since the one before; with 0 frames
  // it shows what was answered at once.
  std::string CallsAfter(int frames) {
    Step(frames);
    return Lua<std::string>("local text = table.concat(calls, ' ') calls = {} return text");
  }

  // Four frames of a quarter second make one second. The step stays at 0.25 afterwards.
  void PassSeconds(int seconds) {
    engine::Time::setManualStep(0.25);
    Step(seconds * 4);
  }

  /// Starts the manager and the clock afresh for the next case.
  void RestartAll() {
    Restart();
    // Restart alone would leave the long step of the sweep cases in force for the next case.
    engine::Time::setManualStep(kStep);
  }
};

/// Each closes what nobody holds as often as it can: a frame at a time, or from a script on every frame.
const std::pair<const char*, const char*> kSweepers[] = {
    {"the frame's sweep", ""},
    {"UnloadUselessAssetBundles", "UpdateBeat:Add(function() res:UnloadUselessAssetBundles() end)"},
    {"Util.ClearMemory",
     "UpdateBeat:Add(function() res:UnloadUselessAssetBundles() ClientFramework.Util.ClearMemory() end)"},
};
// Seconds that one frame lasts in the sweep cases. At the normal step the sweep would not act
// within the few frames of a case.
constexpr double kSweepingStep = 61;

TEST_F(ResourceManagerTest, ResolvesNames) {
  // Names are lowered, lose their trailing slashes and gain .bundle, and a last part such as B
  // finds x/b. The part must match whole: "ity" below does not find scenes/city. The manifest's
  // name is taken only in its exact case.
  const std::pair<const char*, const char*> cases[] = {{"UI/Login//", "ui/login.bundle"},
                                                       {"B", "x/b.bundle"},
                                                       {"b.BUNDLE", "x/b.bundle"},
                                                       {"_kept/", "_kept.bundle"},
                                                       {"StreamingAssets", "StreamingAssets"}};
  for (const auto& [name, fullName] : cases) EXPECT_EQ(Resources().GetRealAssetPath(name), fullName);

  EXPECT_THAT(LuaError("res:LoadPrefab('ity', 'A')"), HasSubstr("no bundle"));
  EXPECT_THAT(LuaError("res:LoadPrefabAsyn('streamingassets', 'A', print)"), HasSubstr("no bundle"));
  Lua("res:UnloadAssetBundle('ity', false)");
  // Each of the three failed lookups logs a line, but only the two loads raise a script error; the
  // unload just logs its second line.
  EXPECT_EQ(TakeLogged("GetRealAssetPath Error:>>"), 3);
  EXPECT_EQ(TakeLogged("UnloadDependencies: abName is null"), 1);
}

TEST_F(ResourceManagerTest, CountsFollowTheRules) {
  // Each script starts from the counts the one before it left, so their order matters. The first
  // load counts c twice, for a and for b, hence 112. Loading again by full name adds only to a,
  // while the short name also adds to the dependencies, 212 to 324. A count passed to
  // LoadAssetBundle applies when the bundle opens: the 5 has no effect at 336 but gives a its 5 at
  // 514.
  const std::pair<const char*, const char*> steps[] = {
      {"assert(res:LoadPrefab('x/a.bundle', 'a').name == 'A')", "112"},
      {"res:LoadPrefab('x/a.bundle', 'A')", "212"},
      {"res:LoadPrefab('a', 'A')", "324"},
      {"res:LoadAssetBundle('a', 5)", "336"},
      {"res:UnloadAssetBundle('a', false)", "225"},
      {"res:SafeUnloadAssetBundle('b')", "205"},
      {"for _ = 1, 3 do res:UnloadAssetBundle('a') end", "002"},
      {"res:LoadAssetBundle('_kept', 0) res:UnloadUselessAssetBundles()", "--3"},
      {"res:UnloadAssetBundle('_kept') assert(res:GetLoadedAssetBundle('_kept.bundle'))", "--2"},
      {"res:LoadAssetBundle('a', 5)", "514"},
      {"held = res:LoadPrefab('x/b.bundle', 'B') assert(res:UnloadAssetBundleImmediately('x/b.bundle'))", "--4"},
      {"assert(held:Equals(nil) and not res:UnloadAssetBundleImmediately('x/b.bundle'))", "--4"},
      {"res:LoadAssetBundle('a', 0)", "616"},
      {"res:Dump() res:UnInit()", "---"},
      {"assert(res.m_AssetBundleManifest == nil) res:LoadABNoDependencies('x/b.bundle', 7)", "-7-"},
  };
  for (const auto& [script, counts] : steps) {
    // Counts stop at 0: three unloads turn 205 into 002, since a and b reach the bottom while c
    // loses one each time. Closing b turns 514 into --4, because a counts as not loaded without
    // its dependency; loading a again goes on from 5 to 6.
    Lua(script);
    EXPECT_EQ(Counts(), counts) << script;
  }
  EXPECT_EQ(TakeLogged("x/a.bundle(6)"), 1);
}

TEST_F(ResourceManagerTest, WhatIsMissingGivesNilAndItsLine) {
  Lua(R"(
    assert(res:LoadPrefab("x/c", "D") == nil and res:LoadSprite("x/c", "C") == nil and res:LoadObject("x/d", "D") == nil)
    assert(res:LoadABNoDependencies("x/c", 1) == nil)
  )");
  // The failed loads open c but leave its count at 0. C exists as a prefab, not as a sprite, so
  // LoadSprite misses it too, which makes two lines. LoadABNoDependencies finds nothing under the
  // short x/c; elsewhere it gets the full name with .bundle.
  EXPECT_EQ(Counts(), "--0");
  EXPECT_EQ(TakeLogged("资源找不到:AB包x/c，资源名称"), 2);
  EXPECT_EQ(TakeLogged("资源AB包找不到:[" + Packed("x/d.bundle") + "]"), 1);
  EXPECT_EQ(TakeLogged("LoadAB_NoDependencies is null path:["), 1);
}

using ResourceContentTest = support::GameTest;

TEST_F(ResourceContentTest, ADependencyIsNotMistakenForABundleOfTheSameLastName) {
  meta::Register<Needs>();
  // Both bundles end in ui. The dependency must resolve to the one whose whole name is ui; a match
  // by last part could pick a/ui, which has no B.
  Boot({{"assets/a/ui/A.prefab", Needing("A", "ui:B")}, {"assets/ui/B.prefab", R"({"name": "B"})"}});
  EXPECT_EQ(ResourceManager::Ins()->LoadPrefab("a/ui", "A")->GetComponent<Needs>()->other->name, "B");
}

TEST_F(ResourceContentTest, EveryKindOfAssetLoadsAtOnceAndOverFrames) {
  Boot({{"assets/art/icon.png", engine::EncodePng(1, 1, std::vector<uint8_t>(4, 255))},
        {"assets/art/skin.mat", R"({"shader": "Lit"})"},
        {"assets/art/glow.shader", "{}\n#fragment\nvoid main() {}"},
        {"assets/art/ping.wav", support::ToneFile(0.1)}});
  // Each callback compares its answer with both blocking loads, which must give the same object
  // and not another copy. A failed assert ends the callback before it counts, so 5 answers mean
  // that the comparisons held for all kinds.
  Lua(R"(
    res, answered = ClientFramework.ResourceManager.Ins, 0
    local names = { Sprite = "icon", Texture = "icon", Material = "skin", Shader = "glow", AudioClip = "ping" }
    for kind, name in pairs(names) do
      res["Load" .. kind .. "Asyn"](res, "art", { name }, function(assets)
        assert(assets[1].name == name, kind)
        assert(assets[1] == res["Load" .. kind](res, "art", name), kind)
        assert(assets[1] == res:Load("art", name, Engine[kind]), kind)
        answered = answered + 1
      end)
    end
  )");
  Step(20);
  EXPECT_EQ(Lua<int>("return answered"), 5);
  EXPECT_EQ(Lua<std::string>("return res:LoadObject('art', 'skin').name"), "skin");
}

TEST_F(ResourceManagerTest, ScriptsPreloadASceneAndLoadTheManifestAgain) {
  // The manifest is already loaded, so the first callback runs at once. After
  // SetNeedReloadManifest it is read again over some frames, and the preload asked for last is
  // answered after that.
  Lua(R"(
    local function note(label) return function() calls[#calls + 1] = label end end
    res:Initialize("StreamingAssets", note "known")
    res:SetNeedReloadManifest()
    res:Initialize("StreamingAssets", note "reread")
    res:PreloadScenePrefabAsyn("city", record "city"))");
  EXPECT_EQ(CallsAfter(0), "known");
  EXPECT_EQ(CallsAfter(5), "reread city");
  EXPECT_EQ(Lua<int>("return res:GetLoadedAssetBundle('scenes/city.bundle').m_ReferencedCount"), 1);
  EXPECT_TRUE(Lua<bool>(
      "for _, name in ipairs(res.m_AssetBundleNameList) do if name == 'x/a.bundle' then return true end end"));
}

TEST_F(ResourceManagerTest, RequestsAreServedInOrderAlsoAfterOneFails) {
  // The second callback adds a request and then fails. The error is logged, the third request is
  // still served, and the added one comes last.
  Lua(R"(
    res:LoadPrefabAsyn("a", { "A", "Absent", "a.prefab" }, record "first")
    res:LoadPrefabAsyn("a", "A", function() res:LoadPrefabAsyn("a", {}, record "appended") error("callback failed") end)
    res:LoadPrefabAsyn("x/a/", "A", record "third")
  )");
  EXPECT_EQ(CallsAfter(20), "first:A:nil:A third:A appended");
  EXPECT_EQ(TakeLogged("callback failed"), 1);
  // Four requests were answered, the failing one and the added one included, so a has 4. For b and
  // c the requests add nothing after the first, which left them at 0 and 1.
  EXPECT_EQ(Counts(), "401");

  // With the bundle open, an empty list of names is answered before any frame passes, and it still
  // adds a reference.
  Lua("res:LoadPrefabAsyn('a', {}, record 'at once')");
  EXPECT_EQ(CallsAfter(0), "at once");
  EXPECT_EQ(Counts(), "501");
}

TEST_F(ResourceManagerTest, RequestsSurviveWhatHappensToTheirBundlesMeanwhile) {
  // The second callback closes a while the third request for it still waits, and the script sweeps
  // on every frame as well. The third must get its asset all the same.
  Lua(R"(
    res:LoadPrefabAsyn("b", "B", record "b")
    res:LoadPrefabAsyn("a", "A", function() res:UnloadAssetBundleImmediately("x/a.bundle") end)
    res:LoadPrefabAsyn("a", "A", record "a")
    UpdateBeat:Add(function() res:UnloadUselessAssetBundles() end)
  )");
  EXPECT_EQ(CallsAfter(20), "b:B a:A");
}

TEST_F(ResourceManagerTest, ABundleThatDoesNotOpenDropsItsRequestsAndTheNextStartsAfresh) {
  const std::string intact = *FileTools::GetData("x/c.bundle");
  FileTools::DeleteSafely(Packed("x/c.bundle"));
  Lua("res:LoadPrefabAsyn('a', 'A', record 'lost') res:LoadPrefabAsyn('a', 'A', record 'lost too')");
  EXPECT_EQ(CallsAfter(20), "");
  // Both requests wait for the same bundle and are dropped together with one line. Their callbacks
  // do not run, not even with nil.
  EXPECT_EQ(TakeLogged("OnLoadAsset--->>>x/a.bundle"), 1);
  EXPECT_EQ(TakeLogged(Packed("x/c.bundle")), 1) << "read once, although both a and b need it";

  // The bytes come back under the local path, not the packed one. That the next request finds them
  // there shows that the failure was not remembered.
  FileTools::WriteFile(PathUtil::LocalPath() + "x/c.bundle", intact);
  Lua("res:LoadPrefabAsyn('a', 'A', record 'downloaded')");
  EXPECT_EQ(CallsAfter(20), "downloaded:A");
}

TEST_F(ResourceManagerTest, ARestartAtAnyFrameOfALoadLeavesNothingOpen) {
  const size_t open = engine::AssetBundle::all().size();
  // Restarts 0 to 7 frames into a prefab load and a scene load. The number to compare with was
  // taken before the first round, so a bundle left open by any round shows.
  for (int frames = 0; frames < 8; ++frames) {
    Lua("res:LoadPrefabAsyn('a', 'A', record '') res:LoadSceneAsyn('city', print, 1)");
    Step(frames);
    Restart();
    Step(5);
    EXPECT_EQ(engine::AssetBundle::all().size(), open) << frames;
  }
}

TEST_F(ResourceManagerTest, AMissingOrCorruptManifestGivesAnErrorLine) {
  // At first the file is no archive at all; further down it is a proper archive without a manifest
  // in it, which gives a different line.
  FileTools::WriteFile(Packed("StreamingAssets"), "garbage");
  CoreSystems::Restart();
  Step(10);
  EXPECT_EQ(TakeLogged("OnLoadAsset--->>>StreamingAssets"), 1);
  EXPECT_GE(TakeLogged("StreamingAssets"), 1);

  FileTools::WriteFile(Packed("StreamingAssets"), engine::ZipArchive::Build({{"other", ""}}, "StreamingAssets"));
  Restart();
  EXPECT_GE(TakeLogged("no usable manifest"), 1);
}

TEST_F(ResourceManagerTest, ASceneLoadsWithFiftyStepsOfProgress) {
  // Town is looked up inside the callback, so the label shows that the scene's objects exist by
  // the time it is reported, followed by the number of progress calls made so far.
  Lua(R"(
    steps = {}
    function GameApp.SetLoadingProgress(progress) steps[#steps + 1] = math.floor(progress * 100 + 0.5) end
    res:LoadSceneAsyn("city", function(...) record(Engine.SceneObject.Find("Town").name .. #steps)(...) end, 0)
  )");
  EXPECT_EQ(CallsAfter(50), "");
  EXPECT_EQ(CallsAfter(10), "Town51");
  // Call i reports 2 * i percent: 2, 4 and so on to 100 at the 50th, and the 51st repeats 100
  // because of the cap.
  Lua("for i = 1, 51 do assert(steps[i] == math.min(2 * i, 100)) end");
}

TEST_F(ResourceManagerTest, ASceneThatDoesNotLoadIsNeverReportedAsLoaded) {
  // The three fail at different depths: no bundle, a bundle without a scene, and a scene with an
  // unknown component. A good scene is reported within 60 frames, so silence after 70 is not just
  // a slow load.
  Lua("for _, name in ipairs { 'absent', 'empty', 'broken' } do res:LoadSceneAsyn(name, record(name), 0) end");
  EXPECT_EQ(CallsAfter(70), "");
  for (const char* line : {"OnLoadAsset--->>>scenes/absent.bundle", "no scene \"empty\"", "Unheard"}) {
    EXPECT_EQ(TakeLogged(line), 1) << line;
  }
}

TEST_F(ResourceManagerTest, NothingClosesWhatASceneNeedsBeforeItHasReadIt) {
  // How the scene's bundles stand when it is asked for, and the counts of the scene's bundle, b and c once it is open:
  // without a sweep, and after a sweep has closed what has no reference.
  const struct {
    const char* before;
    const char* calls;
    const char* counts;
    const char* swept;
  } starts[] = {
      {"", "opened", "101", "--1"},
      {"res:PreloadScenePrefabAsyn('town', record 'preloaded')", "preloaded opened", "201", "--1"},
      {"res:LoadABNoDependencies('scenes/town.bundle', 1)", "opened", "200", "---"},
  };
  const auto loadTown = [&](const auto& start, const std::string& sweeper) {
    Lua(start.before);
    Step(10);
    // The line break matters: the sweeper may be a Lua comment, which would otherwise swallow the
    // load behind it.
    Lua(sweeper + "\nres:LoadSceneAsyn('town', record 'opened', 0)");
    // An empty script stands for the manager's own sweep, which goes by the clock, so long frames
    // have to bring it about.
    if (sweeper.empty()) engine::Time::setManualStep(kSweepingStep);
    EXPECT_EQ(CallsAfter(60), start.calls);
    const auto town = engine::SceneObject::Find("Town");
    // The reference can only be filled while b is open, so it shows whether a sweep closed b too
    // early.
    EXPECT_TRUE(town && town->GetComponent<Needs>()->other);
    return Counts({"scenes/town.bundle", "x/b.bundle", "x/c.bundle"});
  };
  for (const auto& start : starts) {
    SCOPED_TRACE(start.before);
    for (const auto& [sweeper, script] : kSweepers) {
      SCOPED_TRACE(sweeper);
      // In the first two cases b has a count of 0 and is closed once the scene has been read. The
      // scene's bundle then counts as not loaded without it, and c keeps its 1, which gives --1.
      EXPECT_EQ(loadTown(start, script), start.swept);
      RestartAll();
    }
    // This text does nothing in Lua, but since it is not empty the clock keeps its normal step and
    // no sweep comes.
    EXPECT_EQ(loadTown(start, "-- no sweep"), start.counts);
    RestartAll();
  }
}

TEST_F(ResourceManagerTest, LettingGoOfABundleBeforeItsRequestIsAnsweredKeepsItsDependencies) {
  for (const auto& [sweeper, script] : kSweepers) {
    SCOPED_TRACE(sweeper);
    // The unload follows in the same script, before a frame has passed, so the bundle has no
    // reference while its request is still open.
    Lua(std::string(script) + " res:LoadPrefabAsyn('a', 'A', record 'a') res:UnloadAssetBundle('a')");
    if (*script == 0) engine::Time::setManualStep(kSweepingStep);
    EXPECT_EQ(CallsAfter(20), "a:A");
    // A blocking load after the answer must work as well; 313 then shows a and both dependencies
    // loaded.
    EXPECT_EQ(Lua<std::string>("local a = res:LoadPrefab('x/a.bundle', 'A') return a and a.name or 'nil'"), "A");
    EXPECT_EQ(Counts(), "313");
    RestartAll();
  }
}

TEST_F(ResourceManagerTest, RoutinesThatMeetOnABundleOpenItOnceAndCountItAsIfInTurn) {
  // After a, a bundle that shares its dependencies, or one of them; the answers when both are asked for in one frame,
  // where b needs less time; and the counts of a, b, c and e.
  const struct {
    const char* second;
    const char* together;
    const char* counts;
  } cases[] = {{"e", "a:A e:E", "1121"}, {"b", "b:B a:A", "111-"}};
  for (const auto& [second, answers, counts] : cases) {
    // Asked for together, both requests need b and c before either has opened them; one after the
    // other, the second finds them open. The counts must not differ.
    for (const bool together : {true, false}) {
      SCOPED_TRACE(fmt::format("{} {}", second, together ? "in the same frame" : "after a"));
      Lua("res:LoadPrefabAsyn('a', 'A', record 'a')");
      if (!together) Step(20);
      Lua(fmt::format("res:LoadPrefabAsyn('{0}', '{0}', record '{0}')", second));
      EXPECT_EQ(CallsAfter(20), together ? answers : fmt::format("a:A {0}:{1}", second, ToUpper(second)));
      EXPECT_EQ(Counts({"x/a.bundle", "x/b.bundle", "x/c.bundle", "x/e.bundle"}), counts);
      // Reading a bundle logs its path, so one line means that it was opened once.
      for (const char* name : {"x/b.bundle", "x/c.bundle"}) EXPECT_EQ(TakeLogged(Packed(name)), 1) << name;
      RestartAll();
    }
  }
}

TEST_F(ResourceManagerTest, RequestsDroppedForADependencyThatDoesNotOpenGiveBackWhatTheyTook) {
  FileTools::DeleteSafely(Packed("x/b.bundle"));
  // The blocking load holds c once. Both requests also need c and then fail on b, so a reference
  // they did not give back would show as more than 1.
  Lua("res:LoadPrefab('x/c.bundle', 'C') res:LoadPrefabAsyn('a', 'A', record 'a') res:LoadPrefabAsyn('e', 'E', record "
      "'e')");
  EXPECT_EQ(CallsAfter(20), "");
  EXPECT_EQ(Counts({"x/c.bundle"}), "1");
  EXPECT_EQ(TakeLogged(Packed("x/b.bundle")), 1) << "read once for both";

  Lua("res:LoadPrefabAsyn('a', 'A', record 'a')");
  EXPECT_EQ(CallsAfter(20), "");
  EXPECT_EQ(Counts({"x/c.bundle"}), "1");
  EXPECT_EQ(TakeLogged(Packed("x/b.bundle")), 1);
  // Bundle a fails in both rounds, e only in the first.
  EXPECT_EQ(TakeLogged("OnLoadAsset--->>>x/a.bundle"), 2);
  EXPECT_EQ(TakeLogged("OnLoadAsset--->>>x/e.bundle"), 1);
}

TEST_F(ResourceManagerTest, TheSweepClosesWhatHasLainIdleForFourMinutes) {
  Lua("res:LoadPrefabAsyn('a', 'A', function(assets) held = assets[1] end) res:LoadAssetBundle('_kept', 0)");
  Step(20);
  // SafeUnloadAssetBundle drops the count to 0 whatever it was, here although _kept and a still
  // depend on c. From now on c lies idle.
  Lua("res:SafeUnloadAssetBundle('c')");
  EXPECT_EQ(Counts(), "100");
  PassSeconds(61);
  EXPECT_EQ(Counts(), "--0") << "b has never been used, and a counts as not loaded without it";
  Lua("res:SafeUnloadAssetBundle('a')");
  // By now c has been idle for 61 + 170 = 231 seconds, just under four minutes, and stays. The
  // next 140 bring it to 371, and a, let go 61 seconds later, to 310, so both are closed.
  PassSeconds(170);
  EXPECT_EQ(Counts(), "--0");
  PassSeconds(140);
  EXPECT_EQ(Counts(), "---");
  EXPECT_FALSE(engine::AssetBundle::Find("x/a.bundle"));
  // This bundle was loaded with a count of 0 and has been idle as long, yet the sweep leaves it
  // open.
  EXPECT_TRUE(engine::AssetBundle::Find("_kept.bundle"));
  // The sweep leaves loaded assets alive for those who hold them, unlike
  // UnloadAssetBundleImmediately, after which a held prefab equals nil.
  EXPECT_EQ(Lua<std::string>("return held.name"), "A");
}

}  // namespace
}  // namespace game
