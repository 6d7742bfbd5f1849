/*
 * Runs panels, scene managers, native windows and small widgets inside a booted game and checks
 * the order and number of their callbacks. The Lua tests define a global table under the name of
 * an object, which binds to that table; the table notes each hook in a shared list that Calls()
 * returns and empties. The native tests go through the controller and window managers instead,
 * with a small pair of window and controller types declared midway.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "support/GameTest.h"
#include "ui/Register.h"
#include "ui/widgets/UIDelayPlayer.h"
#include "ui/window/UIController.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
using support::TakeLogged;

/// A panel table that notes each call in `calls`.
constexpr const char* kPanelScript = R"(
  calls = {}
  function Panel()
    local panel = { OnEvent = function(event) last = event end }
    for _, hook in ipairs{'OnAwake', 'OnStart', 'OnEnable', 'OnUpdate', 'OnDisable', 'OnDestroy'} do
      panel[hook] = function(go) calls[#calls + 1] = go == panel.m_go and hook or 'wrong object' end
    end
    return panel
  end
  function Calls() local text = table.concat(calls, ' '); calls = {}; return text end
  Resources = ClientFramework.ResourceManager.Ins)";

class WindowTest : public support::GameTest {
 protected:
  WindowTest() { RegisterUi(); }
};

TEST_F(WindowTest, APanelFollowsItsTableFromCreationToTheReleaseOfItsBundle) {
  Boot({{"assets/ui/shop/Shop.prefab", R"({"name": "Shop", "children": [{"name": "Icon"}], "components": [
    {"type": "LuaBehaviour", "abName": "UI/Shop", "m_injectionObjs": [{"name": "icon", "value": {"ref": "Icon"}}],
     "m_injectionStrings": [{"name": "title", "value": "Wares"}]}]})"}});
  Lua(kPanelScript);
  // The table must exist before the instantiation, since the new object looks for it while waking.
  // The clone binds to "Shop" although an instance carries the suffix "(Clone)".
  Lua("Shop = Panel(); bundle = Resources:LoadAssetBundle('ui/shop', 2)"
      "go = Engine.SceneObject.Instantiate(Resources:LoadPrefab('ui/shop', 'Shop'))");
  EXPECT_TRUE(Lua<bool>("return Shop.icon.transform.parent == go.transform and Shop.title == 'Wares'"));
  Step();
  // Updates are switched on after the first frame, so only the second one can add an OnUpdate. The
  // event's three values arrive with the panel's object behind them, which makes n 4.
  Lua("Shop.m_behaviour.enableUpdate = true; Shop.m_behaviour:OnEvent{0, 11, 'x'}");
  EXPECT_TRUE(Lua<bool>("return last.n == 4 and last[2] == 11 and last[4] == go"));
  // Reading the count first keeps the test free of how many references loading takes; only the
  // drop by one matters.
  const int held = ResourceManager::Ins()->GetLoadedAssetBundle("ui/shop.bundle")->m_ReferencedCount;
  Lua("Engine.SceneObject.Destroy(go)");
  Step();
  // Destroy waits for the end of the frame, so the object still gets its update in the frame that
  // ends it.
  EXPECT_EQ(Lua<std::string>("return Calls()"), "OnAwake OnEnable OnStart OnUpdate OnDisable OnDestroy");
  EXPECT_EQ(ResourceManager::Ins()->GetLoadedAssetBundle("ui/shop.bundle")->m_ReferencedCount, held - 1);
}

TEST_F(WindowTest, APartReleasesItsOwnBundleWhenItIsDestroyed) {
  Boot({{"assets/ui/parts/Part.prefab",
         R"({"name": "Part", "components": [{"type": "LuaSubBehaviour", "abName": "UI/Parts"}]})"}});
  Lua("Resources = ClientFramework.ResourceManager.Ins bundle = Resources:LoadAssetBundle('ui/parts', 2)"
      "part = Engine.SceneObject.Instantiate(Resources:LoadPrefab('ui/parts', 'Part'))"
      "Engine.SceneObject.New('Unbundled'):AddComponent(ClientFramework.LuaSubBehaviour)");
  const int held = ResourceManager::Ins()->GetLoadedAssetBundle("ui/parts.bundle")->m_ReferencedCount;
  Lua("Engine.SceneObject.Destroy(part) Engine.SceneObject.Destroy(Engine.SceneObject.Find('Unbundled'))");
  Step();
  EXPECT_EQ(ResourceManager::Ins()->GetLoadedAssetBundle("ui/parts.bundle")->m_ReferencedCount, held - 1);
  EXPECT_EQ(TakeLogged("~Part(Clone) was destroy!"), 1);
  EXPECT_EQ(TakeLogged("~Unbundled was destroy!"), 1);
}

TEST_F(WindowTest, APanelBindsLateMayDestroyItselfAndIsSilentOnceDisposed) {
  Boot();
  Lua(kPanelScript);
  SetGlobal("late",
            Spawn(R"({"name": "Late", "components": [{"type": "LuaBehaviour"}]})").GetComponent<UIWindowBase>());
  TakeLogged("Late");
  // The event is empty, so the appended object is its first value, and the handler destroys the
  // panel while its own call is still running.
  Lua("Late = Panel(); Late.OnEvent = function(event) Engine.SceneObject.DestroyImmediate(event[1]) end; "
      "late:OnEvent{}");
  EXPECT_EQ(TakeLogged("LuaBehaviour _IsInited == false"), 1);
  // Binding came after the object had woken, so the list has no OnAwake or OnEnable for it.
  EXPECT_EQ(Lua<std::string>("return Calls()"), "OnDisable OnDestroy");

  // Dispose cuts the table off before the object goes, so OnDisable and OnDestroy are not heard.
  Lua("Quiet = Panel(); Engine.SceneObject.New('Quiet(Clone)'):AddComponent(ClientFramework.LuaBehaviour):Dispose()"
      "Engine.SceneObject.DestroyImmediate(Quiet.m_go)");
  EXPECT_EQ(Lua<std::string>("return Calls()"), "OnAwake OnEnable");
}

TEST_F(WindowTest, ASceneManagerHearsOnlyItsCreationAndDestruction) {
  Boot();
  Lua(kPanelScript);
  Lua("Map = Panel(); Engine.SceneObject.New('Map'):AddComponent(Game.Mgr.BaseLuaMgr); "
      "Engine.SceneObject.Destroy(Map.m_go)");
  Step();
  EXPECT_EQ(Lua<std::string>("return Calls()"), "OnAwake OnDestroy");
}

TEST_F(WindowTest, PressesReachThePanelsTouchEffectAndAListenersCallbacks) {
  Boot();
  Lua(kPanelScript);
  Lua("Hud = Panel(); GameApp.SetButtonTouchEffect = function(at, kind) touch = at.x .. ',' .. kind end");
  Spawn(R"({"name": "Hud", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "LuaBehaviour"}],
            "children": [{"name": "Spot", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
  Step();
  Tap({660, 375});
  EXPECT_EQ(Lua<std::string>("return touch"), "660,100");

  // Get adds a listener on the first call and returns the same one afterwards, so callbacks from
  // several callers gather in one place.
  Lua(R"(local spot = Engine.SceneObject.Find('Spot')
         local listener = ClientFramework.EventTriggerListener.Get(spot)
         assert(listener == ClientFramework.EventTriggerListener.Get(spot))
         listener.onSubmit:Add(function(go, data) submitted = go == spot and data == nil end)
         listener:OnSubmit(nil)
         assert(submitted)
         listener.onPointerClick:Add(function(go, data) clicked = go.name .. data.position.x end))");
  // The listener on Spot now takes the click, so the panel's touch effect keeps the 660 of the
  // first tap.
  Tap({670, 375});
  EXPECT_EQ(Lua<std::string>("return clicked .. ' ' .. touch"), "Spot670 660,100");
}

TEST_F(WindowTest, ADropFromAScriptReachesTheFirstDropTargetUnderThePoint) {
  Boot();
  Lua(kPanelScript);
  Lua("Bag = Panel()");
  // Cover comes after Slot and so lies over it, but it is no drop target; the search has to go on
  // to the image below.
  Spawn(R"({"name": "Bag", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "LuaBehaviour"}],
            "children": [
              {"name": "Slot", "components": [{"type": "RectTransform"}, {"type": "Image"},
                                              {"type": "UIDroper", "controlID": 4}]},
              {"name": "Cover", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
  Step();
  EXPECT_TRUE(Lua<bool>("return ClientFramework.Util.FireUIDroperEvent(667, 375, 55)"));
  EXPECT_TRUE(
      Lua<bool>("return last.n == 4 and last[1] == 15 and last[2] == 4 and last[3] == 55 and last[4] == Bag.m_go"));
  EXPECT_FALSE(Lua<bool>("last = nil; return ClientFramework.Util.FireUIDroperEvent(5, 5, 56) or last ~= nil"));
}

struct BagController;

struct BagWindow : UIWindow<BagWindow, BagController> {
  static void Describe(meta::Class<BagWindow, UIWindowBase>&) {}
};

struct ShelfController : UIController<BagWindow, ShelfController> {};

struct BagController : UIController<BagWindow, BagController> {
  int ticks = 0;
  /// Controllers cannot be made while the registry ticks.
  Ref<ShelfController> shelf;
  void Tick(float) override {
    ++ticks;
    shelf = UIControllerMgr::Ins()->GetController<ShelfController>();
  }
  std::string _WindowResource() const override { return "prefabs"; }
};

const std::map<std::string, std::string> kNativeScreens = {
    {"assets/prefabs/BagWindow.prefab", R"({"name": "BagWindow"})"},
    {"assets/prefabs/GameUI.prefab", R"({"name": "Root", "children": [
       {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}],
        "children": [{"name": "Util", "children": [{"name": "Movie"}]}]}]})"}};

TEST_F(WindowTest, TheRootMatchesTheHeightUnlessTheScreenIsNarrowerThanTheDesign) {
  Boot(kNativeScreens);
  UIWindowMgr& windows = *UIWindowMgr::Ins();
  EXPECT_EQ(&windows.layerRoot(PanelType::Movie)->gameObject(), SceneObject::Find("GameUI/Canvas/Util/Movie"));
  // 1920 by 1080 has a ratio of 1.7778, just below the 1.7787 of 1334 by 750, so it counts as a
  // pad and matches the width (0). 2340 by 1080 has 2.17 and matches the height (1).
  for (const auto& [width, height, pad] : {std::tuple{1334, 750, false}, {1920, 1080, true}, {2340, 1080, false}}) {
    engine::Screen::Resize(width, height);
    windows.InitCanvasScaler();
    EXPECT_EQ(windows.mIsPad, pad);
    EXPECT_EQ(SceneObject::Find("Canvas")->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, pad ? 0 : 1);
  }
}

TEST_F(WindowTest, TheRootOfTheSceneIsTakenAsItIsAndWithoutAnyAWindowIsStillMade) {
  Boot({{"assets/prefabs/BagWindow.prefab", R"({"name": "BagWindow"})"}});
  EXPECT_FALSE(UIWindowMgr::Ins()->layerRoot(PanelType::Home));
  EXPECT_EQ(TakeLogged("GameUI"), 1);
  UIWindowMgr::Ins()->CreateUIWindow<BagWindow>("prefabs", nullptr);
  EXPECT_TRUE(UIWindowMgr::Ins()->GetUIWindow<BagWindow>());

  // The manager settles on its root once, so a new one is needed to notice the GameUI placed in
  // the scene.
  UIWindowMgr::DestroyInstance();
  // The unusual scale would be lost if the manager reset the transform of a root that it did not
  // create.
  const SceneObject& root = Spawn(R"({"name": "GameUI", "components": [{"type": "Transform", "localScale": [2, 2, 2]}],
    "children": [{"name": "Canvas", "children": [{"name": "Home"}]}]})");
  EXPECT_EQ(&UIWindowMgr::Ins()->layerRoot(PanelType::Home)->gameObject(), SceneObject::Find("GameUI/Canvas/Home"));
  EXPECT_EQ(root.transform().localScale(), Vector3(2, 2, 2));
  TakeLogged("GameUI");
}

TEST_F(WindowTest, AControllerLoadsShowsAndUnloadsItsWindow) {
  Boot(kNativeScreens);
  const Ref<BagController> bag = UIControllerMgr::Ins()->GetController<BagController>();
  std::string events;
  bag->OnCreateEvent.Add([&](UIEventArgs& args) { events += args.controller == bag ? "create " : "?"; });
  bag->OnHideEvent.Add([&](UIEventArgs&) { throw engine::Error("hiding failed"); });
  bag->OnShowEvent.Add([&](UIEventArgs&) { events += "show "; });
  // Nothing is shown yet, so this tick does not reach the controller; that is why ticks is 1 after
  // the second call.
  UIControllerMgr::Ins()->Tick(1);
  bag->SetAutoUnload(true);
  bag->setVisible(true);
  UIControllerMgr::Ins()->Tick(1);
  EXPECT_EQ(bag->ticks, 1);
  EXPECT_FALSE(bag->shelf);
  EXPECT_EQ(TakeLogged("Create Controller when ticking!"), 1);
  EXPECT_TRUE(UIControllerMgr::Ins()->GetController<ShelfController>());
  EXPECT_EQ(events, "show create ");

  const Ref<BagWindow> first = UIWindowMgr::Ins()->GetUIWindow<BagWindow>();
  // Names are unique in the manager: the second window is refused and its callback is not run.
  UIWindowMgr::Ins()->CreateUIWindow<BagWindow>("prefabs", [](BagWindow&) { FAIL(); });
  EXPECT_EQ(TakeLogged("Add window to manager faild! resourceFileName=prefabs,instanceName=BagWindow"), 1);

  // A throwing handler is logged and does not stop the hiding, and with auto unload the window is
  // released as well.
  bag->setVisible(false);
  EXPECT_EQ(TakeLogged("hiding failed"), 1);
  EXPECT_FALSE(first->Visible() || bag->Inited() || UIWindowMgr::Ins()->GetUIWindow("BagWindow"));
  bag->setVisible(true);
  EXPECT_NE(UIWindowMgr::Ins()->GetUIWindow<BagWindow>(), first);
}

TEST_F(WindowTest, RelatedObjectsAreFoundAndADelayedOneShowsOncePerEnabling) {
  SceneObject& effect = Spawn(R"({"children": [{"name": "Flash"}, {"name": ""}], "components": [
    {"type": "UIDelayPlayer", "delay": 0.95, "target": {"ref": "Flash"}, "TimeScale": 0},
    {"type": "Reference", "relatedGameObject": [null, {"ref": "Flash"}]}]})");
  SetGlobal("related", effect.GetComponent(*meta::FindType("Reference")));
  const auto shown = [&] { return Lua<bool>("return related:GetRelatedObjByName('Flash').activeSelf"); };
  // Indices start at 0: the first entry is null, the second is Flash, and 2 is past the end, which
  // gives nothing rather than an error.
  EXPECT_TRUE(
      Lua<bool>("return not related:GetRelatedObj(0) and related:GetRelatedObj(1) and not related:GetRelatedObj(2)"));
  StepSeconds(2);
  effect.GetComponent<UIDelayPlayer>()->SetTimeScale(2);
  // At a thirtieth of a second a frame, 14 frames at double speed make 0.933 s, short of 0.95, and
  // the fifteenth makes 1.0. The two seconds before, at scale 0, add nothing.
  Step(14);
  EXPECT_FALSE(shown());
  Step();
  EXPECT_TRUE(shown());
  // The player is still enabled and has already fired, so hiding its target does not start another
  // delay.
  Lua("related:SetRelatedShow(false)");
  StepSeconds(2);
  EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace game
