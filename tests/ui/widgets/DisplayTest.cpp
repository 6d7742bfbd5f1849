/*
 * Drives the display widgets through Lua as a window script would and compares positions, sizes,
 * materials and reported events as strings. Add puts a widget below a shared panel and points the
 * Lua globals t and w at it, Lua calls start an action, stepping moves the clock, and Show reads
 * the outcome. Window events gather in the Lua string `events`, which tests clear themselves when
 * earlier entries would get in the way. Screen size, orientation and host are global settings that
 * a test makes before it adds its widget.
 */
#include "engine/platform/HostActivity.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "support/GameTest.h"
#include "ui/Register.h"

namespace game {
namespace {

using engine::SceneObject;

/// Widgets under a Lua panel that notes each window event in `events`, as "code,id,value ".
class DisplayTest : public support::GameTest {
 protected:
  DisplayTest() { RegisterUi(); }

  void SetUp() override {
    Boot({{"assets/_shader/CustomGray.mat", R"({"shader": {"asset": "builtin:shaders/Sprite"}})"}});
    engine::Time::setManualStep(0.125);
    // List relies on table.concat, which accepts only strings and numbers, so booleans and nil
    // have to go through tostring first.
    Lua(R"(events = ''
           Panel = { OnEvent = function(e) events = events .. e[1] .. ',' .. e[2] .. ',' .. e[3] .. ' ' end }
           function List(...) return table.concat({...}, ' ') end)");
    panel_ =
        Spawn(R"({"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 20},
                                                       {"type": "LuaBehaviour"}]})");
  }

  /// Puts a rectangle with these components under the panel. Scripts get its transform as `t` and the last one as `w`.
  SceneObject& Add(const std::string& components, const std::string& children = "") {
    // The component list is joined behind a comma, so it must hold at least one entry, and its
    // last entry becomes w. Objects from earlier calls stay under the panel; only the globals move
    // on.
    SceneObject& object =
        Spawn(R"({"components": [{"type": "RectTransform"}, )" + components + R"(], "children": [)" + children + "]}",
              &panel_->transform());
    SetGlobal("t", object.transform());
    SetGlobal("w", object.components().back().get());
    return object;
  }

  // A call without a result counts as nil inside an expression, so "w:SetValue(1.5) or State()"
  // first acts and then reads the state, all in one string.
  std::string Show(const std::string& expression) { return Lua<std::string>("return tostring(" + expression + ")"); }

  engine::Ref<SceneObject> panel_;
};

TEST_F(DisplayTest, EachTweenMovesItsOwnProperty) {
  struct Case {
    // Continues the type name from "UITween", so the text closes that quote itself and then adds
    // further fields.
    std::string tween;
    const char* read;
    const char* forward;
    const char* backward;
  };
  // Each row gives the value right after Play and after 0.5, 1 and 1.5 seconds. A rotation to 400
  // passes 200 and reads 40, as Euler angles wrap at 360. PositionBetween and CityBuilding add to
  // where the object stands, so playing backward from 4 starts at 4 + 4 = 8 and returns to 4. Beat
  // is at 4 after half a second, three quarters of the way from 1 to 5, so it isn't linear. Path
  // runs the same way in both directions.
  const Case cases[] = {
      {R"(Scale", "from": [1, 1, 1], "to": [3, 1, 1])", "t.localScale.x", "1 2 3 3", "3 2 1 1"},
      {R"(LocalPosition", "to": [4, 0, 0])", "t.localPosition.x", "0 2 4 4", "4 2 0 0"},
      {R"(Position", "to": [0, 0, 4])", "t.position.z", "0 2 4 4", "4 2 0 0"},
      {R"(LocalRotation", "to": [0, 0, 400])", "math.floor(t.localEulerAngles.z + 0.5)", "0 200 40 40", "40 200 0 0"},
      {R"(SizeDelta", "to": [8, 0])", "t.sizeDelta.x", "0 4 8 8", "8 4 0 0"},
      {R"(Move", "to": [0, 8])", "t.anchoredPosition.y", "0 4 8 8", "8 4 0 0"},
      {R"(RectPosition", "to": [0, 8])", "t.anchoredPosition.y", "0 4 8 8", "8 4 0 0"},
      {R"(Fade")", "t:GetComponent('CanvasGroup').alpha", "1 0.5 0 0", "0 0.5 1 1"},
      {R"(Color", "to": [0, 1, 1, 1])", "t:GetComponent('Image').color.r", "1 0.5 0 0", "0 0.5 1 1"},
      {R"(LocalPositionBetween", "x": 4)", "t.localPosition.x", "0 2 4 4", "4 2 0 0"},
      {R"(PositionBetween", "z": 4)", "t.position.z", "0 2 4 4", "8 6 4 4"},
      {R"(RectPositionBetween", "from": [2, 0], "x": 4)", "t.anchoredPosition.x", "2 4 6 6", "6 4 2 2"},
      {R"(CityBuilding", "y": 2)", "t.localPosition.y", "0 1 2 2", "4 3 2 2"},
      {R"(Beat", "from": [1, 1, 1], "to": [5, 1, 1], "end": [9, 1, 1])", "t.localScale.x", "1 4 5 8", "9 9 9 3"},
      {R"(Jump", "to": [4, 0, 0], "end": [1, 0, 0])", "t.localPosition.x", "0 4 1 1", "1 1 0 0"},
      {R"(Path", "path": [[4, 0], [6, 0]], "path_duration": [0.5, 0.5])", "t.anchoredPosition.x", "0 4 6 6", "0 4 6 6"},
  };
  for (const Case& c : cases) {
    Add(R"({"type": "CanvasGroup"}, {"type": "Image"}, {"duration": 1, "ease": 1, "type": "UITween)" + c.tween + "}");
    for (const bool forward : {true, false}) {
      Lua(forward ? "w:Play(true)" : "w:Play(false)");
      std::string seen = Show(c.read);
      for (int i = 0; i < 3; ++i) {
        StepSeconds(0.5);
        seen += ' ' + Show(c.read);
      }
      EXPECT_EQ(seen, forward ? c.forward : c.backward) << c.tween;
      // Beat takes two seconds, one for each leg, and still reads 8 after 1.5. Without this pause
      // the next Play would cut it off before it reaches 9.
      StepSeconds(1);
    }
  }
}

TEST_F(DisplayTest, ATweenReportsItsFinishUnlessItIsKilledQuietlyPausedOrEndless) {
  Add(R"({"type": "UITweenScale", "controlID": 7, "duration": 1, "delay": 1, "playOnStart": true, "to": [2, 2, 2]})");
  Lua("w.onFinish = function(go, way) events = events .. (go.transform == t and 'finish' or '?') .. way .. ' ' end");
  // One second of delay and one of movement lead to the first finish, way 0.
  StepSeconds(2);
  // No frame passes between these calls. Kill(true) finishes the backward play at once, which
  // gives way 1, while ToInit ends the next play without a report and disabling the component
  // holds the last one.
  Lua("w:Play(false); w:Kill(true); w:Play(true); w:ToInit(); w:Play(true); w.enabled = false");
  StepSeconds(3);
  // An endless loop has no finish, so five seconds add no event although the tween is still
  // playing.
  Lua("w.loop = -1; w.enabled = true; w:Play(true)");
  StepSeconds(5);
  // For each finish onFinish is called before the window event, which carries code 3, the
  // controlID and the way.
  EXPECT_EQ(Show("events .. tostring(w.isPlaying)"), "finish0 3,7,0 finish1 3,7,1 true");

  Add(R"({"type": "UITweenColor"})");
  // With no graphic to colour, Play and Kill each end in the log, hence two entries.
  Lua("w:Play(true); w:Kill(true)");
  EXPECT_EQ(support::TakeLogged("Can't Find Graphic or SpriteRender!"), 2);
}

TEST_F(DisplayTest, AProgressBarPlaysItsFillsAndAnEndCallbackMayPlayAgain) {
  Add(R"({"type": "UIProgress", "mode": "ExpandHorizon", "progress": {"ref": "bar"}, "fullProgress": {"ref": "full"}})",
      R"({"name": "bar", "components": [{"type": "RectTransform", "sizeDelta": [200, 10]}, {"type": "Image"}]},
         {"name": "full", "components": [{"type": "RectTransform"}, {"type": "Image"}]})");
  Lua("function State() return List(t:Find('bar').sizeDelta.x, tostring(t:Find('full').gameObject.activeSelf)) end");
  // NaN counts as 0 and 1.5 is cut to 1, which is the bar's whole width of 200 and switches the
  // full image on.
  EXPECT_EQ(Show("w:SetValue(0/0) or State()"), "0 false");
  EXPECT_EQ(Show("w:SetValue(1.5) or State()"), "200 true");
  // The end callback starts another play from inside the finish of the first. The bar must not
  // clear its callbacks after calling this one, or the new play would lose its own and "again"
  // would never be noted.
  Lua(R"(local function Note(text) return function() events = events .. text end end
         w:Play(0, 0.25, 2, 1, function() Note('end ')(); w:Play(0, 7, 0, 0, Note('again')) end, Note('full '))
         w:Play(0.9, 0.5, 99, 1))");
  StepSeconds(5.375);
  EXPECT_EQ(Show("events .. State()"), "full full 100 false");
  StepSeconds(2);
  EXPECT_EQ(Show("events"), "full full end again");
}

TEST_F(DisplayTest, AStarBarGreysTheStarsBeyondItsCount) {
  Add(R"({"type": "Image"}, {"type": "UIStarBar", "MaxStarCount": 4})");
  // A grey star carries a material and a lit one has none, which is how the marks are told apart.
  // The search includes the object's own Image as well as the copies below it.
  Lua(R"(function Stars()
           local text = ''
           for _, star in ipairs(t:GetComponentsInChildren(Engine.Image)) do text = text .. (star.material and '.' or '*') end
           return text
         end
         w:ShowStar(3, 0xFF0000FF))");
  Step();
  // The result joins the four marks and the position of copy3, so it reads as "***." followed by
  // 45.
  EXPECT_EQ(Show("Stars() .. t:Find('copy3').anchoredPosition.x"), "***.45");
  // Five is more than MaxStarCount, so the call changes nothing.
  EXPECT_EQ(Show("w:ShowStar(5, 0) or Stars()"), "***.");
  // Raising MaxStarCount once the stars exist adds no images: nine lights the four that are there.
  Lua("w:ShowStar(1, 0); assert(Stars() == '*...'); w.MaxStarCount = 9; w:ShowStar(9, 0)");
  EXPECT_EQ(Show("Stars()"), "****");
}

TEST_F(DisplayTest, NoticesStackShrinkAndAreRefusedWhileAllAreInUse) {
  Add(R"({"type": "UIIndicator", "IndicatorImage": {"ref": "spinner"}, "ImageRotationZ": 30},
         {"type": "UIPopWindow", "controlID": 4, "objPool": [{"ref": "notice"}, null]})",
      R"({"name": "notice", "active": false, "components": [{"type": "UITweenLocalPosition", "controlID": 1}],
          "children": [{"children": [{"components": [{"type": "UITweenScale", "controlID": 2, "duration": 0.5}]}]}]},
         {"name": "spinner", "components": [{"type": "Image"}]})");
  // Pop returns the content, two levels below the notice, so parent.parent is the notice itself.
  // The second pool entry is null, yet two notices can be open at the same time.
  Lua("w.uiMod = Panel.m_behaviour; first = w:Pop(); second = w:Pop()");
  Step(4);
  // The older notice has been pushed up by 35 to make room for the newer one at 0.
  EXPECT_EQ(Show("List(first.parent.parent.localPosition.y, second.parent.parent.localPosition.y, w.currCount)"),
            "35 0 2");
  EXPECT_NEAR(Lua<float>("return t:Find('spinner').eulerAngles.z"), 30, 0.01);
  // Both places are taken, so both calls return nil. Event 1000 nevertheless appears once, not
  // twice.
  Lua("events = ''; assert(not w:Pop() and not w:Pop())");
  StepSeconds(0.5);
  // The shrinking tween of the first notice reports 3,2,0, and with that the notice gives back its
  // place.
  EXPECT_EQ(Show("events .. w.currCount"), "1000,4,0 3,2,0 1");
  StepSeconds(2);
  // Places are used again: the next notice brings back the same content object.
  EXPECT_EQ(Show("List(w.currCount, tostring(w:Pop() == first))"), "0 true");
  // The content leaves its notice while it is shown, so the end of the notice can't depend on
  // finding the content below it.
  Lua("first:SetParent(nil)");
  StepSeconds(3);
  EXPECT_EQ(Show("w.currCount"), "0") << "a notice ends even when a script has moved its content away";

  // Puts the content back where Pop expects it, since the rest of the test works with both notices
  // again.
  Lua("first:SetParent(t:Find('notice'):GetChild(0)); first = w:Pop(); second = w:Pop()");
  Lua("Engine.SceneObject.DestroyImmediate(first.gameObject)");
  // The refused Pop is also what notices the loss: the broken notice no longer counts, leaving 1,
  // and the log names the reason.
  EXPECT_EQ(Show("List(tostring(w:Pop()), w.currCount)"), "nil 1") << "a notice without its content gives up its place";
  EXPECT_EQ(support::TakeLogged("need a child that holds their content"), 1);
  StepSeconds(3);
  EXPECT_EQ(Show("tostring(w:Pop() == second)"), "true");

  Add(R"({"type": "UIPopWindow", "objPool": [{"ref": "bare"}]})", R"({"name": "bare"})");
  EXPECT_EQ(Show("w:Pop()"), "nil");
  EXPECT_EQ(support::TakeLogged("need a child that holds their content"), 1);
  Add(R"({"type": "UIPopWindow"})");
  EXPECT_EQ(Show("w:Pop()"), "nil");
}

struct NotchedHost : engine::HostActivity {
  // Answers each host call alike. The tests below show the 80 at work as the width of the notch in
  // pixels.
  engine::HostCall::Result Invoke(const engine::HostCall&) override { return "true#80#0#0#0"; }
};

TEST_F(DisplayTest, TheSafeAreaFollowsTheNotchAroundTheScreen) {
  engine::HostActivity::Install(std::make_unique<NotchedHost>());
  engine::Screen::Resize(1280, 600);
  Add(R"({"type": "SafeAreaResizer"})",
      R"({"name": "bg", "components": [{"type": "RectTransform"}, {"type": "SafeAreaBgExtender"}]})");
  // The anchors are fractions, multiplied by the screen width of 1280 to read as pixels. Those of
  // bg are fractions of its parent, the safe area, and not of the screen.
  const auto edges = [&](engine::ScreenOrientation orientation, int frames) {
    engine::Screen::setOrientation(orientation);
    Step(frames);
    return Show(
        "List(t.anchorMin.x * 1280, t.anchorMax.x * 1280, t:Find('bg').anchorMin.x * 1280, t:Find('bg').anchorMax.x * "
        "1280)");
  };
  // After two frames the anchors still have their starting value, 0.5 * 1280 = 640. The third
  // frame applies the notch.
  EXPECT_EQ(edges(engine::ScreenOrientation::LandscapeLeft, 2), "640 640 640 640");
  // The safe area is 1200 wide, so reaching the left screen edge takes -80 / 1200 of it, which
  // times 1280 is about -85.
  EXPECT_EQ(edges(engine::ScreenOrientation::LandscapeLeft, 1), "80 1280 -85 1280");
  // With the notch on the other side bg has to reach 1280 / 1200 of the safe area, and times 1280
  // that is about 1365. A turn of the screen is taken up within one frame.
  EXPECT_EQ(edges(engine::ScreenOrientation::LandscapeRight, 1), "0 1200 0 1365");
}

TEST_F(DisplayTest, EffectsSortWithTheirCanvasShrinkOnTabletsAndLearnTheirClipRectangle) {
  engine::Screen::Resize(1000, 750);
  panel_->name = "Canvas";
  Add(R"({"type": "ScrollRect"}, {"type": "RectMask2D"}, {"type": "SortingOrder"})",
      R"({"name": "sparks", "components": [{"type": "ParticleSystem"}, {"type": "ParticleRenderer", "sortingOrder": 3},
          {"type": "UIEffectClip"}, {"type": "UIEffectClipTrans", "m_rectTrans": {"ref": ""}}]},
         {"name": "top", "components": [{"type": "RectTransform"}, {"type": "Canvas", "overrideSorting": true},
                                        {"type": "SortingCanvas", "sortOrder": 5}]})");
  Lua(R"(sparks = t:Find('sparks'):GetComponent(Engine.ParticleRenderer); top = t:Find('top'):GetComponent(Engine.Canvas)
         function Area(name) local v = sparks.material:GetVector(name); return List(v.x, v.y, v.z, v.w) end)");
  Step(2);
  // Both orders build on the canvas order of 20: sparks lands at 20 + 1 + 3 and top at 20 + 5.
  EXPECT_EQ(Show("List(sparks.sortingOrder, top.sortingOrder)"), "24 25");
  // Top is switched off and on after the change while sparks is left alone, so the renderer has to
  // pick up the new canvas order by itself.
  Lua("Panel.m_go:GetComponent(Engine.Canvas).sortingOrder = 40; top.gameObject:SetActive(false); "
      "top.gameObject:SetActive(true)");
  Step(3);
  EXPECT_EQ(Show("List(sparks.sortingOrder, top.sortingOrder)"), "44 45");
  // The screen is 1000 by 750, a tablet's 4:3, where effects are drawn at three quarters of their
  // size.
  EXPECT_NEAR(Lua<float>("return sparks:GetComponent(Engine.ParticleSystem).startSize"), 0.75, 0.001);
  EXPECT_EQ(Show("Area('_ClipRect')"), Show("Area('_Area')"));
  // x and z are the left and right edges of the rectangle, so their difference is its width.
  EXPECT_EQ(Lua<float>("local v = sparks.material:GetVector('_Area'); return v.z - v.x"), 100);
}

TEST_F(DisplayTest, EffectsAreClippedWhereTheLayoutPutsTheirRectangle) {
  panel_->name = "Canvas";
  Add(R"({"type": "HorizontalLayoutGroup", "padding": {"left": 300}})",
      R"({"name": "view", "components": [{"type": "RectTransform"}, {"type": "RectMask2D"}, {"type": "ParticleRenderer"},
          {"type": "UIEffectClip"}, {"type": "UIEffectClipTrans", "m_rectTrans": {"ref": "view"}}]})");
  Step(2);
  Lua("view = t:Find('view'); material = view:GetComponent(Engine.ParticleRenderer).material");
  // The padding of 300 moves the view only when the layout runs. The left edge is its final
  // position less half its width, 100 / 2 = 50; a rectangle taken before the layout would keep the
  // old place.
  EXPECT_EQ(Show("material:GetVector('_ClipRect').x"), Show("view.position.x - 50"));
  EXPECT_EQ(Show("material:GetVector('_Area').x"), Show("view.position.x - 50"));
}

}  // namespace
}  // namespace game
