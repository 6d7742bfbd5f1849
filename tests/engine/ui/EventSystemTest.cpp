/*
 * Feeds pointer, touch, wheel and key input to the event system and compares the handler calls it
 * makes with an expected order. A box built by Recorded carries a Recorder, whose overrides pass a
 * short event name to Note; the callback appends "box.event" to one string that the boxes of a
 * test share. Heard hands that string over and empties it, so an expectation covers what happened
 * since the previous call. Tests that need a handler to act, such as by destroying its object,
 * install their own callback instead.
 */
#include "ControlsFixture.h"
#include "engine/platform/Application.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"

namespace engine {
namespace {

struct Recorder : EventTrigger {
  // Must be set before the first event arrives: calling an empty std::function throws
  // std::bad_function_call.
  std::function<void(std::string_view)> Note;
  int framesSelected = 0;

  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnInitializePotentialDrag(PointerEventData&) override { Note("prepare"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  void OnDrop(PointerEventData&) override { Note("drop"); }
  void OnScroll(PointerEventData&) override { Note("scroll"); }
  void OnSelect(BaseEventData&) override { Note("select"); }
  void OnDeselect(BaseEventData&) override { Note("deselect"); }
  void OnSubmit(BaseEventData&) override { Note("submit"); }
  void OnCancel(BaseEventData&) override { Note("cancel"); }
  void OnMove(AxisEventData& event) override { Note(event.moveVector() == Vector2::up() ? "move-up" : "move"); }
  // Counted and not noted, because it repeats while the object stays selected and would bury the
  // other names.
  void OnUpdateSelected(BaseEventData&) override { ++framesSelected; }

  static void Describe(meta::Class<Recorder, EventTrigger>&) {}
};

class EventSystemTest : public ControlsFixture {
 protected:
  // The Note callbacks write to heard_ through this, so the engine is ended here, while heard_
  // still exists. A base class destructor would run after the member is gone.
  ~EventSystemTest() override { EndEngine(); }

  SceneObject& Recorded(const std::string& name, Rect area, SceneObject* parent = nullptr) {
    SceneObject& box = Box(name, area, {}, parent);
    box.AddComponent<Recorder>().Note = [this, name](std::string_view event) {
      heard_ += fmt::format("{}{}.{}", heard_.empty() ? "" : " ", name, event);
    };
    Step();
    return box;
  }

  std::string Heard() { return std::exchange(heard_, {}); }

  static void RunAs(Platform platform) { Application::Configure({.platform = platform}); }

 private:
  std::string heard_;
};

TEST_F(EventSystemTest, APressBubblesToTheNearestHandlerWhileHoverReachesAllAbove) {
  // Children are placed relative to their parent, so inner covers 100 to 200 on both axes and
  // outer 100 to 400. The label has no handlers: a press at (110, 110) climbs from it to inner and
  // stops there, while the enter goes on to outer.
  SceneObject& inner = Recorded("inner", {0, 0, 100, 100}, &Recorded("outer", {100, 100, 300, 300}));
  Box("label", {0, 0, 50, 50}, {}, &inner);
  MoveTo({110, 110});
  EXPECT_EQ(Heard(), "inner.enter outer.enter");
  Click({110, 110});
  EXPECT_EQ(Heard(), "inner.down inner.prepare inner.up inner.click");
  MoveTo({300, 300});
  EXPECT_EQ(Heard(), "inner.exit");
  InputFeed::Wheel(1);
  Step(5);
  EXPECT_EQ(Heard(), "outer.scroll") << "and the pinch that the wheel plays presses nothing";
  // Both edges are queued before a frame runs, and neither may swallow the other.
  InputFeed::MouseButton(1, true, {300, 300});
  InputFeed::MouseButton(1, false, {300, 300});
  Step(2);
  EXPECT_EQ(Heard(), "outer.down outer.prepare outer.up outer.click");
}

TEST_F(EventSystemTest, ADragBeginsPastTheThresholdAndDropsOnWhatItEndsOver) {
  for (const Platform platform : {Platform::Linux, Platform::WindowsEditor}) {
    RunAs(platform);
    SceneObject& from = Recorded("a", {100, 100, 100, 100});
    SceneObject& to = Recorded("b", {300, 100, 100, 100});
    MoveTo({150, 150});
    Press({150, 150});
    // 9 units from the press are no drag yet, the 11 units of the next move are. The extra frame
    // without movement must not add a second drag.
    MoveTo({159, 150});
    EXPECT_EQ(Heard(), "a.enter a.down a.prepare");
    MoveTo({161, 150});
    Step();
    EXPECT_EQ(Heard(), "a.begin a.drag");
    Release({350, 150});
    EXPECT_EQ(Heard(), "a.exit b.enter a.drag a.up b.drop a.end");
    from.Destroy();
    to.Destroy();
    Step();
    // Otherwise the pointer would rest where b is built again in the next round, and b's enter
    // would be heard ahead of a's.
    MoveTo({1, 1});
  }
}

TEST_F(EventSystemTest, FingersAreIndependentAndACancelledOneDoesNotClick) {
  RunAs(Platform::Ios);
  Recorded("a", {100, 100, 100, 100});
  Recorded("b", {300, 100, 100, 100});
  Press({150, 150}, 0);
  Press({350, 150}, 1);
  EXPECT_EQ(Heard(), "a.enter a.down a.prepare b.enter b.down b.prepare");
  Release({350, 150}, 1);
  EXPECT_EQ(Heard(), "b.up b.click b.exit");
  EXPECT_TRUE(EventSystem::IsPointerOverUi(1));
  InputFeed::CancelAll();
  Step(2);
  EXPECT_EQ(Heard(), "a.up a.exit");
  EXPECT_FALSE(EventSystem::IsPointerOverUi());
}

TEST_F(EventSystemTest, KeysGoToTheSelectedObjectUntilAPressElsewhere) {
  SceneObject& box = Recorded("a", {100, 100, 100, 100});
  EventSystem::setSelected(&box);
  for (const Key key : {Key::Up, Key::Return, Key::Escape}) Strike(key);
  EXPECT_EQ(box.GetComponent<Recorder>()->framesSelected, 3);
  // The click hits no box and so clears the selection, which is why the second Return adds no
  // submit.
  Click({500, 500});
  Strike(Key::Return);
  EXPECT_EQ(Heard(), "a.select a.move-up a.submit a.cancel a.deselect");
}

TEST_F(EventSystemTest, HandlersMayDestroyTheirObjectOrFailAtAnyPoint) {
  // One gesture has to produce all ten events. The box is pressed, dragged and released over
  // itself, so it hears a click and a drop besides the end of the drag.
  for (const std::string fatal : {"enter", "down", "prepare", "begin", "drag", "up", "click", "drop", "end", "exit"}) {
    const Ref<SceneObject> box = Box("a", {100, 100, 100, 100});
    box->AddComponent<Recorder>().Note = [&](std::string_view event) {
      // The Ref tests false once its object is destroyed, so an event that still arrives after the
      // fatal one fails here.
      EXPECT_TRUE(box) << event << " after " << fatal;
      if (event != fatal) return;
      box->DestroyImmediate();
      throw Error("handler failed");
    };
    Step();
    Press({110, 110});
    MoveTo({150, 150});
    Release({150, 150});
    MoveTo({500, 500});
    EXPECT_EQ(support::TakeLogged("handler failed"), 1) << fatal;
  }
}

TEST_F(EventSystemTest, AClickThatClosesItsPanelStillCountsAsOverUi) {
  SceneObject& panel = Box("panel", {100, 100, 100, 100}, R"({"type": "Button"})");
  panel.GetComponent<Button>()->onClick.Add([&] { panel.SetActive(false); });
  Step();
  Click({150, 150});
  EXPECT_FALSE(panel.activeSelf());
  // The answer must hold for the rest of the frame, even though the panel is already inactive, so
  // that code asking after the click does not take it for one on the world behind.
  EXPECT_TRUE(EventSystem::IsPointerOverUi());
  Step();
  EXPECT_FALSE(EventSystem::IsPointerOverUi());
}

TEST_F(EventSystemTest, ScriptsCastRaysAndMakeEventsOfTheirOwn) {
  // Layer 5 is the bit 1 << 5 = 32, the mask of the script's second raycast, which therefore finds
  // only "back". The script also calls the button's handler itself: the default button clicks, the
  // right one does not.
  Box("back", {0, 0, 200, 200}).setLayer(5);
  Box("front", {0, 0, 100, 100}, R"({"type": "Button"})");
  Step();
  EXPECT_EQ(Lua<std::string>(R"(
    local event = Engine.PointerEventData.New()
    event.position = Engine.Vector2.New(50, 50)
    local all, some = Engine.EventSystem.RaycastAll(event.position), Engine.EventSystem.RaycastAll(event.position, 32)
    local button, said = all[1]:GetComponent(Engine.Button), ""
    button.onClick:Add(function() said = said .. " clicked" end)
    button:OnPointerClick(event)
    event.button = Engine.PointerButton.Right
    button:OnPointerClick(event)
    return all[1].name .. " " .. all[2].name .. " " .. some[1].name .. said)"),
            "front back back clicked");
}

}  // namespace
}  // namespace engine
