/*
 * Plays fingers on the pointer widgets and compares the events their panel receives. A test shows
 * a panel from JSON, presses, moves and releases at screen points, then reads Events, which
 * returns what has come since the last reading; the order within that string is part of what is
 * checked. Codes open each event: 1 for a button's phases, 0 for its click, 14 for a dragged item
 * and 15 for a drop. Several tests hide or destroy a widget in the middle of a gesture, because
 * scripts may do that in any handler.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/audio/SoundManager.h"
#include "support/PanelTest.h"
#include "support/Sounds.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIEventListener.h"
#include "ui/widgets/UIRaycast.h"
#include "ui/widgets/UIToggle.h"

namespace game {
namespace {

using engine::Image;
using engine::SceneObject;
using engine::Vector2;

/// An invisible area "It" of 100 x 100 in the middle, with a widget and a background.
std::string Widget(const std::string& type, const std::string& fields = R"("controlID": 7)") {
  // The background doesn't take part in raycasts, so a hit can only come from the invisible area.
  // Its scale of 2 lets tests tell a restored scale from one set to 1.
  return R"({"name": "It", "components": [{"type": "RectTransform"}, {"type": "UIRaycast"}, {"type": ")" + type +
         R"(", )" + fields + R"(}], "children": [{"name": "bg", "components": [
           {"type": "RectTransform", "localScale": [2, 2, 2]}, {"type": "Image", "raycastTarget": false}]}]})";
}

/// An item in the middle, and a target 200 to its right.
constexpr const char* kDragAndDrop = R"(
  {"name": "Item", "components": [{"type": "RectTransform"}, {"type": "Image"},
    {"type": "UIDrager", "controlID": 3, "scale": 2, "sourceIcon": {"ref": "Item"}, "dragIcon": {"ref": "Icon"},
     "IsHideDragIcon": true, "enableOnDragEvent": true}]},
  {"name": "Slot", "components": [{"type": "RectTransform", "anchoredPosition": [200, 0]}, {"type": "Image"},
    {"type": "UIDroper", "controlID": 4}]},
  {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]})";

using PointerWidgetsTest = support::PanelTest;

TEST_F(PointerWidgetsTest, AHeldButtonReportsDownLongUpAndClick) {
  Show(Widget("UIButton", R"("controlID": 7, "paramID": 8, "paramID2": 9, "FixedOneScale": false)"));
  Lua("GameApp.SetButtonTouchEffect = function(at, kind) touch = at.x .. ',' .. kind end");
  Press(kMiddle);
  // Fourteen frames are just too few for a long press; the next one brings phase 2.
  Step(14);
  EXPECT_EQ(Events(), "{1 7 8 0}");
  EXPECT_EQ(Lua<std::string>("return touch"), "667,1");
  // With FixedOneScale off, pressing shrinks from the background's own scale, 2 * 0.95 = 1.9, and
  // letting go returns it to 2.
  EXPECT_FLOAT_EQ(Get("It/bg").localScale().x, 1.9f);
  Step();
  EXPECT_EQ(Events(), "{1 7 8 2}");
  Step(30);
  Release(kMiddle);
  // The long press doesn't swallow the click. Phase 1 comes first, then the click with the
  // object's name and paramID2.
  EXPECT_EQ(Events(), "{1 7 8 1}{0 7 8 It 9}");
  EXPECT_EQ(Get("It/bg").localScale().x, 2);
  EXPECT_EQ(Lua<int>("return Get('It', Game.UI.UIButton):GetCachedEventData().position.x"), 667);
  // The area catches pointers without drawing, so its mesh has to stay empty.
  EXPECT_TRUE(Get<UIRaycast>("It").mesh().vertices().empty());
}

TEST_F(PointerWidgetsTest, AButtonSwitchedOffUnderTheFingerEndsItsPressAndHearsOnlyTheGuide) {
  Show(Widget("UIButton"));
  Press(kMiddle);
  Get<UIButton>("It").setInteractable(false);
  Release(kMiddle);
  Step(30);
  Click(kMiddle);
  Lua("Get('It', Game.UI.UIButton):OnGuideClick()");
  // After the press began there is no release, long press or click from the finger; the last entry
  // comes from OnGuideClick, which works on a disabled button. The scale is reset all the same,
  // here to 1.
  EXPECT_EQ(Events(), "{1 7 0 0}{0 7 0 It}");
  EXPECT_EQ(Get("It/bg").localScale().x, 1);
}

TEST_F(PointerWidgetsTest, AClickIntervalOutlastsBeingHidden) {
  Show(Widget("UIButton", R"("controlID": 7, "clickInterval": 300)"));
  UIButton& button = Get<UIButton>("It");
  Click(kMiddle);
  Click(kMiddle);
  // The second click falls within the 300 milliseconds and leaves no trace, not even a press.
  EXPECT_EQ(Events(), "{1 7 0 0}{1 7 0 1}{0 7 0 It 0}");
  Step(8);
  // Time spent hidden counts towards the interval. Hidden for 3 frames, the button has waited 3 +
  // 3 + 2 = 8 and is still locked, and two more free it for the next round. Hidden for 12, it is
  // ready as soon as it returns.
  for (const int framesHidden : {3, 12}) {
    ASSERT_TRUE(button.interactable());
    Click(kMiddle);
    Step(3);
    button.gameObject().SetActive(false);
    Step(framesHidden);
    button.gameObject().SetActive(true);
    EXPECT_EQ(button.interactable(), framesHidden == 12);
    Step(2);
    EXPECT_EQ(button.interactable(), framesHidden == 12);
    Step(2);
  }
}

TEST_F(PointerWidgetsTest, TheAudioIdChoosesTheClickSound) {
  Show(Widget("UIButton"),
       {{"assets/sounds/click.wav", support::ToneFile(1)},
        {"Datas/audio.zqt", "id\tchannel\tbundle\tasset\n101\t1\tsounds\tclick\n5\t3\tsounds\tclick\n"}});
  const auto plays = [](AudioType type) {
    return SoundManager::Ins()->GetSourceAgent(type)->AudioSource()->isPlaying();
  };
  // -1 is silent, 0 plays on the UI source and 5 plays its own table row, whose channel is the
  // effect source.
  for (const int audioID : {-1, 0, 5}) {
    Get<UIButton>("It").audioID = audioID;
    Click(kMiddle);
    EXPECT_EQ(plays(AudioType::UI), audioID == 0);
    EXPECT_EQ(plays(AudioType::EFFECT), audioID == 5);
    // A sound still running from this round would be mistaken for one of the next.
    SoundManager::Ins()->StopAllSound();
  }
}

TEST_F(PointerWidgetsTest, AToggleReportsChangesAndTheGuideChangesNothing) {
  Show(Widget("UIToggle"));
  Lua("GameApp.SetButtonTouchEffect = function(_, kind) touch = kind end");
  Click(kMiddle);
  Click(kMiddle);
  // The guide makes the toggle report true as if it had been switched on, while isOn stays false.
  Lua("Get('It', Game.UI.UIToggle):OnGuideClick()");
  EXPECT_EQ(Events(), "{17 7 true}{17 7 false}{17 7 true}");
  EXPECT_FALSE(Get<UIToggle>("It").isOn());
  EXPECT_EQ(Lua<int>("return touch"), 2);
}

TEST_F(PointerWidgetsTest, ASliderReportsEachValue) {
  Show(Widget("UISlider"));
  Drag(kMiddle, kMiddle + Vector2{50, 0}, 2);
  // The area is 100 wide and pressed in its middle, which already reports 0.5. The two moves of 25
  // each add a quarter.
  EXPECT_EQ(Events(), "{5 7 0.5}{5 7 0.75}{5 7 1}");
}

TEST_F(PointerWidgetsTest, EachStepOfASwipeIsJudgedAgainstTheOneBefore) {
  Show(Widget("UIDragDir"));
  Press(kMiddle);
  for (const Vector2 at : {Vector2{700, 375}, {701, 325}, {690, 325}, {690, 300}, {690, 310}}) MoveTo(at);
  EXPECT_EQ(Events(), "{21 7 1 It}{21 7 2 It}{21 7 3 It}{21 7 4 It}");
}

TEST_F(PointerWidgetsTest, AnItemsIconFollowsTheFingerToATarget) {
  Show(kDragAndDrop);
  // With a camera on the canvas, screen points no longer equal canvas positions, so the icon has
  // to be converted to end up under the finger.
  Get<engine::Canvas>("").setCamera(&SceneObject::New("Camera").AddComponent<engine::Camera>());
  Step();
  EXPECT_FALSE(Get("Icon").gameObject().activeSelf());
  Press(kMiddle);
  MoveTo({867, 385});
  EXPECT_TRUE(Get("Icon").gameObject().activeSelf() && !Get<Image>("Item").enabled());
  // The finger is 200 to the right of and 10 above the middle at 667, 375, and the icon's position
  // is measured from that middle.
  EXPECT_LT(Vector2::Distance(Get("Icon").anchoredPosition(), {200, 10}), 0.1f);
  EXPECT_EQ(Get("Icon").localScale().x, 2);
  Release({867, 385});
  // The drag ends before the drop is reported. The drop carries the target's controlID 4 and then
  // the item's 3, so a handler can tell which item landed where.
  EXPECT_EQ(Events(), "{14 3 0}{14 3 2 867/385}{14 3 1}{15 4 3}");
  EXPECT_TRUE(!Get("Icon").gameObject().activeSelf() && Get<Image>("Item").enabled());
}

TEST_F(PointerWidgetsTest, DragsThatMissOrBreakOffDropNothingAndScriptsCanDrop) {
  Show(kDragAndDrop);
  Drag(kMiddle, {100, 100});
  EXPECT_EQ(Events(), "{14 3 0}{14 3 1}");
  Press(kMiddle);
  MoveTo({867, 375});
  // Hiding the item breaks the drag off: icon and image are restored, but neither an end nor a
  // drop is sent, although the finger is released over the slot.
  Get("Item").gameObject().SetActive(false);
  Release({867, 375});
  EXPECT_TRUE(!Get("Icon").gameObject().activeSelf() && Get<Image>("Item").enabled());
  // FireUIDroperEvent returns whether a target lies under the point. OnGuideDrag reports a drop
  // with target 0, as no slot is involved.
  Lua(R"(assert(ClientFramework.Util.FireUIDroperEvent(Engine.Vector2.New(867, 375), 55))
         assert(not ClientFramework.Util.FireUIDroperEvent(Engine.Vector2.New(5, 5), 56))
         Get('Item', Game.UI.UIDrager):OnGuideDrag())");
  EXPECT_EQ(Events(), "{14 3 0}{15 4 55}{15 0 3}");
}

TEST_F(PointerWidgetsTest, AWindowMayDestroyItselfInAnyOfItsEvents) {
  // The number is how many events the gesture causes. It must be exact: if it were too high, the
  // last round would never reach its fatal event and the panel would still exist.
  const std::pair<std::string, int> cases[] = {
      {Widget("UIButton", R"("clickInterval": 100, "pressThreshold": 0)"), 4},
      {Widget("UIToggle"), 1},
      {Widget("UISlider"), 2},
      {Widget("UIDragDir"), 1},
      {Widget("UIDrager"), 2},
      {kDragAndDrop, 2},
  };
  for (const auto& [widgets, events] : cases) {
    // Destroys the panel in the first event, then in the second and so on, each time with a new
    // panel. A widget that touches itself after sending an event would fail in one of these
    // rounds.
    for (int fatal = 1; fatal <= events; ++fatal) {
      Show(widgets);
      SetGlobal("fatal", fatal);
      Lua("function Answer() if #events == fatal then Engine.SceneObject.DestroyImmediate(Panel.m_go) end end");
      Drag(kMiddle, kMiddle + Vector2{40, 0});
      ASSERT_FALSE(PanelExists()) << widgets << fatal;
    }
  }
}

TEST_F(PointerWidgetsTest, AListenerHearsHoverAndClick) {
  Show(Widget("UIDroper"));
  auto& listener = Get("It").gameObject().AddComponent<UIEventListener>();
  std::string heard;
  listener.OnMouseEnter.Add([&](SceneObject&) { heard += "enter "; });
  listener.OnClick.Add([&](SceneObject& object) { heard += object.name; });
  listener.OnMouseExit.Add([&](SceneObject&) { heard += " exit"; });
  Click(kMiddle);
  MoveTo({5, 5});
  // Only the two ends are compared, so whatever is heard in between doesn't matter.
  EXPECT_THAT(heard, testing::AllOf(testing::StartsWith("enter It"), testing::EndsWith(" exit")));
}

TEST_F(PointerWidgetsTest, OnlyTheLastFingerTapsAModel) {
  Spawn(R"({"name": "Eye", "components": [{"type": "Camera"}, {"type": "UIModelCamera"}]})");
  // Has no Camera beside it, so a press makes it log the error while Eye goes on working.
  Spawn(R"({"name": "Blind", "components": [{"type": "UIModelCamera"}]})");
  SceneObject& model = Spawn(R"({"name": "Hero", "layer": 10, "tag": "UIModel", "components": [
    {"type": "Transform", "localPosition": [0, 0, 5]}, {"type": "BoxCollider"}]})");
  Lua("taps = ''; Engine.SceneObject.Find('Eye'):GetComponent(Game.UI.UIModelCamera)"
      ":AddLuaFunc(function(tapped) taps = taps .. tapped.name end)");
  Press(kMiddle);
  EXPECT_EQ(support::TakeLogged("UIModelCamera is not binding to a Camera!"), 1);
  // A second finger is down before the first is lifted, so lifting the first taps nothing.
  Press(kMiddle, 1);
  Release(kMiddle);
  EXPECT_EQ(Lua<std::string>("return taps"), "");
  Release(kMiddle, 1);
  // The tap of the second finger has already named Hero. With another tag the model is hit again
  // but not reported, so the name stands there once.
  model.tag = "Scenery";
  Click(kMiddle);
  EXPECT_EQ(Lua<std::string>("return taps"), "Hero");
}

}  // namespace
}  // namespace game
