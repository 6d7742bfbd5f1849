/*
 * Builds scroll widgets from JSON scene data, drives them with a simulated finger, buttons,
 * scripts or direct calls, and checks where the content lands and which events the window hears.
 * The string builders nest: a component's text goes into a view, which Show loads with whatever
 * buttons or templates are appended. Pull and PullAndRelease drag around kMiddle, Step lets frames
 * pass, and Events hands over what has gathered since its last call, so the order of these calls
 * decides what an expectation sees. The tests of bound calls also count runs through listeners of
 * their own.
 */
#include "core/tables/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "support/PanelTest.h"
#include "ui/scroll/UIScrollPageDot.h"
#include "ui/scroll/UIScrollRing.h"
#include "ui/scroll/UIScrollView.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vector2;
using support::TakeLogged;

/// A view "It" of 400 x 100 with these components. Its content "It/Row" starts at its top left corner and lines up
/// images of 100 x 100 named "0", "1" and so on.
std::string Scroller(const std::string& components, int children, Vector2 contentSize,
                     const std::string& layout = R"({"type": "HorizontalLayoutGroup"})") {
  std::string items;
  for (int index = 0; index < children; ++index) {
    items += fmt::format(R"({}{{"name": "{}", "components": [{{"type": "RectTransform"}}, {{"type": "Image"}}]}})",
                         index > 0 ? "," : "", index);
  }
  return fmt::format(R"({{"name": "It", "components": [{{"type": "RectTransform", "sizeDelta": [400, 100]}},
    {{"type": "UIRaycast"}}, {}], "children": [{{"name": "Row", "children": [{}], "components": [{},
    {{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [{}, {}]}}]}}]}})",
                     components, items, layout, contentSize.x, contentSize.y);
}

// `fields` must hold at least one field and start without a comma, as it follows one here. The
// closing brace is added here too.
std::string Momentum(const std::string& type, const std::string& fields) {
  return R"({"type": ")" + type + R"(", "controlID": 7, "uiMod": {"ref": ""}, "content": {"ref": "It/Row"},
             "viewPort": {"ref": "It"}, "initOnStart": true, "dragSpeed": 1, )" +
         fields + "}";
}

// Child n is centred at a value of -100 * n. The row then stands at 150 - 100 * n, since (400 -
// 100) / 2 = 150 puts child 0 in the middle: child 2 gives -50.
std::string Line(const std::string& moreFields = "") {
  return Scroller(Momentum("UIScrollView", R"("valuePerChild": 100)" + moreFields), 5, {500, 100});
}

std::string Sideways(const std::string& type) {
  return R"({"type": ")" + type + R"(", "controlID": 7, "content": {"ref": "It/Row"}, "vertical": false})";
}

/// Three pages, 100 apart.
std::string Pages(const std::string& moreFields = "") {
  // Content of 600 in a view of 400 can move by 200, just enough for the third page at -200. The
  // page component stays open until `moreFields` is in, so extra fields start with a comma.
  return Scroller(Sideways("UIScrollRect") + R"(, {"type": "UIScrollPage", "controlID": 8,
    "listItem": [{"ref": "It/Row/0"}, {"ref": "It/Row/1"}, {"ref": "It/Row/2"}])" +
                      moreFields + "}",
                  3, {600, 100});
}

/// A button below the view, `x` from its middle, that calls a method of a component of "It" when clicked.
std::string Button(const char* name, int x, const char* component, const char* call) {
  return fmt::format(R"(, {{"name": "{}", "components": [
    {{"type": "RectTransform", "anchoredPosition": [{}, -200], "sizeDelta": [100, 50]}}, {{"type": "Image"}},
    {{"type": "Button", "onClick": [{{"target": {{"ref": "It"}}, "component": "{}", {}}}]}}]}})",
                     name, x, component, call);
}

class ScrollTest : public support::PanelTest {
 protected:
  /// Passes the drag threshold and the dead zone, moves sideways from there, and gives where the finger is.
  Vector2 Pull(float distance) {
    // A plain scroll rect counts its drag from kMiddle + 1, where the first move ends, so
    // Pull(-50) moves it by -51. The momentum views count from kMiddle, so there it is exactly
    // -50.
    Press(kMiddle + Vector2{21, 0});
    MoveTo(kMiddle + Vector2{1, 0});
    MoveTo(kMiddle);
    MoveTo(kMiddle + Vector2{distance, 0});
    return kMiddle + Vector2{distance, 0};
  }
  /// Lets go of a finger that has come to rest.
  void PullAndRelease(float distance) {
    const Vector2 end = Pull(distance);
    // This frame without movement is what lets the finger rest. `Release(Pull(...))` leaves it out
    // and makes a flick.
    Step();
    Release(end);
  }
  float value() const { return Get<UIScrollBase>("It").value(); }
  Vector2 contentPosition() const { return Get("It/Row").anchoredPosition(); }
};

TEST_F(ScrollTest, AReleasedLineOvershootsTheNearestChildAndSettlesOnIt) {
  Show(Line());
  EXPECT_EQ(Events(), "{6 7 0}");
  // The nearest child to -230 is 2, at -200. The spring runs past it to about -192.5 and comes
  // back, so the greatest value of the 40 frames is kept and not the last one.
  PullAndRelease(-230);
  EXPECT_EQ(Events(), "{4 7 0}{4 7 2}");
  float farthest = value();
  for (int frame = 0; frame < 40; ++frame, Step()) farthest = std::max(farthest, value());
  EXPECT_NEAR(farthest, -192.5, 1);
  EXPECT_EQ(contentPosition(), Vector2(150 - 200, 0));
  EXPECT_EQ(Events(), "{6 7 2}");

  // Starts from -200 and so ends at -250, which is 2.5 children.
  PullAndRelease(-50);
  Step(40);
  EXPECT_EQ(Events(), "{4 7 0}{4 7 2}{6 7 2}") << "a half goes to the even child";
}

TEST_F(ScrollTest, AFlickCoastsAndAPullBeyondTheEndSpringsBack) {
  Show(Line(R"(, "centerOnChild": false, "enableDragginEvent": true)"));
  PullAndRelease(50);
  EXPECT_EQ(Events(), "{6 7 0}{4 7 0}{4 7 1}{4 7 1}{4 7 2}");
  EXPECT_FLOAT_EQ(value(), 9);
  Step(40);
  EXPECT_EQ(value(), 0);

  // No frame passes between the last move and the release, so the speed carries on. The pull makes
  // up 100 of the final 230.4 and coasting the rest.
  Release(Pull(-100));
  int framesMoved = 1;
  // Compares each frame's value with the one before, the first with the starting 0, and stops at
  // the first frame without a change. The count starts at 1, which the check below takes off
  // again.
  for (float before = 0; std::exchange(before, value()) != value(); Step()) ++framesMoved;
  EXPECT_EQ(framesMoved - 1, 32);
  EXPECT_NEAR(value(), -230.4, 0.1);
}

TEST_F(ScrollTest, ALineGoesOnlyToChildrenThatExist) {
  Show(Line(R"(, "moveType": "Vertical")"));
  auto& line = Get<UIScrollView>("It");
  // The children are 0 to 4, so 7 and -1 are ignored without an event. TurnTo(4) takes effect in
  // the next frame, so the one event read before the Step is that of the start.
  line.ScrollTo(7);
  line.TurnToNow(-1);
  line.TurnTo(4);
  EXPECT_EQ(Events(), "{6 7 0}");
  Step();
  EXPECT_EQ(contentPosition(), Vector2(0, 150 + 400));
  line.ScrollTo(1);
  Step(40);
  EXPECT_EQ(Events(), "{6 7 4}{6 7 1}");
  line.TurnBy(0.5f);
  EXPECT_EQ(value(), -150);
}

TEST_F(ScrollTest, ARingTurnsItsChildrenToTheFrontAndShadesTheOthers) {
  Show(Scroller(Momentum("UIScrollRing", R"("anglePerChild": 90, "fadeFromCenter": true, "scaleFromCenter": true,
                  "scaleRatio": 0.005, "darkFromCenter": true)"),
                3, {}, R"({"type": "CanvasGroup"})"));
  EXPECT_NEAR(Get("It/Row/1").localPosition().y, 200, 0.01);
  EXPECT_NEAR(Get<engine::CanvasGroup>("It/Row/1").alpha(), 0.1, 0.001);
  // 80 is nearer to child 1, at 90, than to child 0, so the spring carries child 1 on to the
  // front.
  PullAndRelease(-80);
  Step(40);
  EXPECT_EQ(Events(), "{6 7 0}{4 7 0}{4 7 2}{6 7 1}");
  EXPECT_NEAR((Get("It/Row/1").position() - Get("It/Row").position()).x, 200, 0.01);
  EXPECT_NEAR(Get("It/Row/1").right().x, 1, 0.001);
  EXPECT_NEAR(Get<engine::Image>("It/Row/1").color().r, 1, 0.001);
  EXPECT_NEAR(Get<engine::Image>("It/Row/2").color().r, 0.1, 0.001);
  // Child 0 is now 90 away from the front: 1 - 0.005 * 90 = 0.55.
  EXPECT_NEAR(Get("It/Row/0").localScale().x, 0.55, 0.001);
}

TEST_F(ScrollTest, ARingsWiderLimitsSnapOntoItsEndChildrenAndNoFurther) {
  // The children lie at 0, -90 and -180, and 60 more is allowed at either end. Pulls to 50 and to
  // -230 stay within that, yet rounding to whole steps of 90 would pick children -1 and 3, so the
  // snap has to stop at 0 and 2.
  Show(Scroller(Momentum("UIScrollRing", R"("anglePerChild": 90, "limitExpand": 60)"), 3, {}));
  Step(40);
  EXPECT_EQ(value(), 0);
  EXPECT_EQ(Events(), "{6 7 0}{6 7 0}");
  for (const float pull : {50, -230}) {
    PullAndRelease(pull);
    Step(40);
    EXPECT_EQ(value(), pull > 0 ? 0 : -180);
    EXPECT_EQ(Events(), pull > 0 ? "{4 7 0}{4 7 2}{6 7 0}" : "{4 7 0}{4 7 2}{6 7 2}");
  }
}

TEST_F(ScrollTest, ScriptsReachOnlyTheSimpleScrollRect) {
  // The others are wired by scene data: a script that finds one by name can neither read nor rewire it.
  const std::pair<std::string, std::string> cases[] = {{Pages(), "UIScrollRect UIScrollPage"},
                                                       {Line(), "UIScrollView"}};
  for (const auto& [scroller, hidden] : cases) {
    Show(scroller);
    EXPECT_EQ(Lua<std::string>("local seen = ''; for name in string.gmatch('" + hidden + R"(', '%S+') do
        local component = Get('It', name)
        assert(component and Game.UI[name] == nil)
        for _, member in ipairs{'controlID', 'uiMod', 'enableDrag', 'enableOnDragEvent'} do
          if pcall(function() return component[member] end) then seen = seen .. name .. '.' .. member .. ' ' end
        end
      end
      return seen)"),
              "");
  }
  Show(Scroller(Sideways("UIScrollRectSimple"), 0, {600, 100}));
  // The scene data of this rect name no uiMod, so the second half holds only if the widget gets
  // its window's behaviour by other means.
  EXPECT_TRUE(
      Lua<bool>("local rect = Get('It', Game.UI.UIScrollRectSimple); rect.controlID = 9; "
                "return rect.controlID == 9 and rect.uiMod == Panel.m_behaviour"));
}

TEST_F(ScrollTest, AFrozenScrollRectStillReportsItsDrags) {
  Show(Scroller(Sideways("UIScrollRectSimple"), 0, {600, 100}));
  Lua("rect = Get('It', Game.UI.UIScrollRectSimple); rect.enableDrag = false");
  PullAndRelease(-50);
  EXPECT_EQ(contentPosition().x, 0);
  EXPECT_EQ(Events(), "{4 7 0}{4 7 2}");
  Lua("rect.enableDrag, rect.enableOnDragEvent = true, true");
  Pull(-50);
  EXPECT_EQ(contentPosition().x, -51);
  EXPECT_EQ(Events(), "{4 7 0}{4 7 1}{4 7 1}{4 7 1}");
}

TEST_F(ScrollTest, CentringStopsAtTheContentsStart) {
  Show(Scroller(Sideways("UIScrollRect"), 5, {600, 100}, R"({"type": "HorizontalLayoutGroup", "spacing": 10})"));
  auto& rect = Get<UIScrollRect>("It");
  rect.movement = engine::ScrollMovement::Unrestricted;
  // The middle of child 3 lies at 3 * 110 + 50 = 380, and half the view less that is 200 - 380 =
  // -180. Index 9 has no child, so the row stays there. Child 0 would give 200 - 50 = 150, which
  // is cut to 0.
  for (const auto& [index, x] : {std::pair{3, -180}, {9, -180}, {0, 0}}) {
    rect.CenterOnItem(index, rect.gameObject());
    StepSeconds(1.1);
    EXPECT_NEAR(Get("It/Row").localPosition().x, x, 0.01);
  }
}

TEST_F(ScrollTest, ButtonsOfTheTemplateCentreAChildAndShowALoadingRow) {
  // Unrestricted, as the content's local position that centres a child need not be one that it may rest at.
  const std::string rect = R"({"type": "UIScrollRect", "content": {"ref": "It/Row"}, "vertical": false,
                               "movement": "Unrestricted"})";
  Show(Scroller(rect, 5, {600, 100}, R"({"type": "HorizontalLayoutGroup", "spacing": 10})") +
           Button("Centre", -200, "UIScrollRect", R"("method": "CenterOnItem", "argument": [3, {"ref": "It"}])") +
           Button("Wait", 200, "UIScrollRect", R"("method": "ShowLoading", "argument": [false, 0.5])"),
       {{"assets/uipre/tip/LoadingPanel.prefab", R"({"name": "LoadingPanel", "children": [{"name": "Content"}]})"}});
  Tap(kMiddle + Vector2{-200, -200});
  StepSeconds(1.1);
  EXPECT_NEAR(Get("It/Row").localPosition().x, -180, 0.01);

  Tap(kMiddle + Vector2{200, -200});
  const auto& row = *Get<UIScrollRect>("It").content;
  EXPECT_TRUE(Get<UIScrollRect>("It").IsShowLoading());
  EXPECT_EQ(row.GetChild(5).Find("Content")->localPosition().y, -50) << "a row at the bottom";
  // Outlasts the 0.5 seconds given to ShowLoading, after which the row goes without a call to
  // HideLoading.
  StepSeconds(0.6);
  EXPECT_EQ(row.childCount(), 5);
}

TEST_F(ScrollTest, AColumnGoesToItsEndsAndItsChildrenAndShowsALoadingRow) {
  Show(Scroller(R"({"type": "UIScrollRect", "content": {"ref": "It/Row"}, "horizontal": false})", 5, {400, 500},
                R"({"type": "VerticalLayoutGroup"})"),
       {{"assets/uipre/tip/LoadingPanel.prefab", R"({"name": "LoadingPanel", "children": [{"name": "Content"}]})"}});
  auto& rect = Get<UIScrollRect>("It");
  rect.ScrollToBottom();
  Step();
  EXPECT_EQ(contentPosition().y, 400);
  rect.ScrollToTop();
  Step();
  // There is no child 5, so this call has no effect and the next one sets the goal. The middle of
  // child 2 lies 2 * 100 + 50 = 250 below the top; after four frames the column is still on its
  // way, at 100.
  rect.ScrollToBottom(5);
  rect.ScrollToBottom(2);
  Step(4);
  EXPECT_EQ(contentPosition().y, 100);
  Step(10);
  EXPECT_EQ(contentPosition().y, 250);

  rect.ShowLoading(true, 0.5f);
  // Ignored while the first row shows, so there are 6 children and not 7. `true` above put that
  // row first, as child 0.
  rect.ShowLoading(false, 5);
  EXPECT_EQ(rect.content->childCount(), 6);
  EXPECT_EQ(rect.content->GetChild(0).GetComponent<engine::LayoutElement>()->preferredHeight(), 100);
  rect.HideLoading();
  // The first row had 0.5 seconds, this one has 1. At 0.9 only the first time has run out; at 1.2
  // both have.
  rect.ShowLoading(false, 1);
  StepSeconds(0.9);
  EXPECT_TRUE(rect.IsShowLoading()) << "the first row's time must not end the second";
  StepSeconds(0.3);
  EXPECT_EQ(rect.content->childCount(), 5);
}

/// Scroll rects "R0", "R1" and on, each of which calls `SetContentPosition` of the rects that `targets` names on every
/// change of its own.
std::string CallingRects(int count, const std::function<std::vector<int>(int)>& targets) {
  std::string rects;
  for (int index = 0; index < count; ++index) {
    std::string calls;
    // A target may be named several times, and each mention is a call of its own; the cases below
    // use that to multiply the calls.
    for (const int target : targets(index)) {
      calls += fmt::format(R"({}{{"target": {{"ref": "R{}"}}, "component": "UIScrollRect",
        "method": "SetContentPosition", "argument": [-10, 0]}})",
                           calls.empty() ? "" : ",", target);
    }
    rects += fmt::format(R"({}{{"name": "R{}", "components": [{{"type": "RectTransform", "sizeDelta": [400, 100]}},
      {{"type": "UIScrollRect", "content": {{"ref": "R{}/Row"}}, "onValueChanged": [{}]}}],
      "children": [{{"name": "Row", "components": [{{"type": "RectTransform", "sizeDelta": [600, 100]}}]}}]}})",
                         index > 0 ? "," : "", index, index, calls);
  }
  return rects;
}

TEST_F(ScrollTest, CallsOfDataStandAtMostSoDeepAndMakeAtMostSoManyCallsAcrossAllTheirEvents) {
  constexpr int kDeepest = engine::EventBase::kDeepestCalls;
  constexpr int kMost = engine::EventBase::kMostCalls;
  const std::string deep = fmt::format("would stand more than {} deep in the events that they raise", kDeepest);
  const std::string many = fmt::format("would make more than {} calls through the events that they raise", kMost);
  const std::string r0 = R"(onValueChanged of UIScrollRect "Panel/R0")";
  const auto repeated = [](int target, int times) { return std::vector<int>(times, target); };
  const struct {
    const char* shape;
    int rects;
    std::function<std::vector<int>(int)> targets;
    int calls;    // that one change of "R0" makes in all
    int deepest;  // runs that stand one inside another
    // Names the event whose calls were refused and, if it is another one, the outermost event. In
    // the ring of a thousand, with a bound of 8, R0 leads on to R8, whose own call would be the
    // ninth in depth.
    std::string warning;
  } cases[] = {
      {"raises itself", 1, [](int) { return std::vector{0}; }, kDeepest, kDeepest, r0 + " " + deep},
      // Each of the runs in progress still makes its other calls, whose runs are skipped.
      {"moves itself twice and the next once", 7,
       [](int self) {
         // The first run and those nested in it, down to one level above the bound, each make
         // three calls: 3 * 8 = 24 with a bound of 8. If the runs of the later calls were not
         // skipped, the calls would triple at every level.
         return std::vector{self, self, (self + 1) % 7};
       },
       3 * kDeepest, kDeepest, r0 + " " + deep},
      {"all call the other seven", 8,
       [](int self) {
         std::vector<int> others;
         for (int other = 0; other < 8; ++other) {
           if (other != self) others.push_back(other);
         }
         return others;
       },
       7 * kDeepest, kDeepest, r0 + " " + deep},
      {"a ring of a thousand", 1000, [](int self) { return std::vector{(self + 1) % 1000}; }, kDeepest, kDeepest,
       fmt::format(R"(onValueChanged of UIScrollRect "Panel/R{}", raised within those of {} {})", kDeepest, r0, deep)},
      // Not deep, but seven times as many calls at each level as at the one above.
      {"seven levels, each calling the next seven times", 7,
       [&](int self) { return self < 6 ? repeated(self + 1, 7) : std::vector<int>{}; }, kMost, 6,
       ", raised within those of " + r0 + " " + many},
  };
  for (const auto& [shape, rects, targets, calls, deepest, warning] : cases) {
    SCOPED_TRACE(shape);
    // The rects move on their first frame, and report it on the next.
    Show(CallingRects(rects, targets));
    Step();
    // Takes the warnings of the start out of the log, so that the counts below see only new ones.
    TakeLogged("The calls bound to onValueChanged of UIScrollRect");
    Step();
    ASSERT_EQ(TakeLogged("The calls bound to"), 0) << "a frame without changes raises nothing";

    int raised = 0;
    int deepestSeen = 0;
    for (int index = 0; index < rects; ++index) {
      // Added once the rects have settled, so the start is not counted. A run counts even when its
      // bound calls are skipped.
      Get<UIScrollRect>(fmt::format("R{}", index)).onValueChanged.Add([&](Vector2) {
        ++raised;
        deepestSeen = std::max(deepestSeen, engine::EventBase::runningCalls());
      });
    }
    auto& first = Get<UIScrollRect>("R0");
    // Both rounds fall in one frame: the bounds start afresh with each outermost change, while the
    // warning is not repeated before the next frame.
    for (int again = 0; again < 2; ++again) {
      first.SetContentPosition({-5, 0});
      EXPECT_EQ(raised, 1 + calls);
      EXPECT_EQ(deepestSeen, deepest);
      EXPECT_EQ(engine::EventBase::runningCalls(), 0);
      raised = 0;
    }
    EXPECT_EQ(TakeLogged(warning + "; they and every further"), 1) << "one warning for the frame";
    Step();
    first.SetContentPosition({-5, 0});
    EXPECT_EQ(TakeLogged(warning), 1) << "and one for the next";
    // The listeners refer to the counters of this pass, so the window has to go while those still
    // exist.
    Get("R0").transform().parent()->gameObject().DestroyImmediate();
  }
}

TEST_F(ScrollTest, TheBoundsHoldAcrossEveryKindOfEventThatDataBinds) {
  // A click plays a typewriter, whose end moves a scroll rect, whose change plays another typewriter, whose end plays
  // the first one again. In Persian the first one ends as soon as it is played.
  const auto call = [](const char* target, const char* type, const char* method) {
    return fmt::format(R"({{"target": {{"ref": "{}"}}, "component": "{}", "method": "{}"}})", target, type, method);
  };
  const auto on = [](const char* name, const std::string& components, const char* children = "") {
    return fmt::format(R"({{"name": "{}", "components": [{{"type": "RectTransform"}}, {}], "children": [{}]}})", name,
                       components, children);
  };
  const auto writer = [&](const char* name, const char* type, const std::string& calls) {
    return on(name, fmt::format(R"({{"type": "Text", "text": "ab"}}, {{"type": "{}", "myEvent": [{}]}})", type, calls));
  };
  // Play does not end this second typewriter at once, so OnFinish is bound behind it to carry the
  // chain on within the same call.
  const std::string rect =
      fmt::format(R"({{"type": "UIScrollRect", "content": {{"ref": "R0/Row"}}, "onValueChanged": [{}, {}]}})",
                  call("Fx", "FXTypeWriter", "Play"), call("Fx", "FXTypeWriter", "OnFinish"));
  Show(on("Go", R"({"type": "Button", "onClick": [)" + call("Writer", "TypeWriter", "Play") + "]}") + "," +
       writer("Writer", "TypeWriter", call("R0", "UIScrollRect", "ResetScroll")) + "," +
       writer("Fx", "FXTypeWriter", call("Writer", "TypeWriter", "Play")) + "," +
       on("R0", rect, R"({"name": "Row", "components": [{"type": "RectTransform", "sizeDelta": [600, 100]}]})"));
  Step();

  Localization::currentLanguage() = "fa";
  int raised = 0;
  int deepest = 0;
  Get<UIScrollRect>("R0").onValueChanged.Add([&](Vector2) {
    ++raised;
    deepest = std::max(deepest, engine::EventBase::runningCalls());
  });
  Get<engine::Button>("Go").onClick();
  // The click, the first typewriter, the rect, the other typewriter, the first again and so on: the ninth is skipped.
  EXPECT_EQ(raised, 3);
  EXPECT_EQ(deepest, engine::EventBase::kDeepestCalls);
  EXPECT_EQ(TakeLogged(R"(The calls bound to onValueChanged of UIScrollRect "Panel/R0", raised within those of )"
                       R"(onClick of Button "Panel/Go" would stand more than 8 deep)"),
            1);
  EXPECT_EQ(TakeLogged("Error!"), 0);
}

TEST_F(ScrollTest, PagesSnapToTheNearestAndTurnByThemselvesUntilDragged) {
  Show(Pages(R"(, "autoInterval": 1)"));
  auto& pages = Get<UIScrollPage>("It");
  // Moves the content by -150, one more than the distance, which is halfway between page 1 at -100
  // and page 2 at -200.
  PullAndRelease(-149);
  EXPECT_EQ(Events(), "{4 7 0}{4 7 2}{20 8 1}") << "a tie goes to the lower page";
  Step(90);
  EXPECT_NEAR(contentPosition().x, -100, 0.01);
  // From page 1, Go(9) stops at the last page, 2; Next stays there and reports it again; Pre goes
  // back to 1; Set(3) names no page and reports nothing.
  pages.Go(9);
  pages.Next();
  pages.Pre();
  pages.Set(3);
  EXPECT_EQ(Events(), "{20 8 2}{20 8 2}{20 8 1}");
  // Turning goes on from page 1 to page 2 and then round to page 0.
  pages.Play();
  StepSeconds(3.5);
  EXPECT_EQ(Events(), "{20 8 2}{20 8 0}");
  // The drag ends the turning: three more seconds bring nothing after the page to which the
  // release snaps.
  PullAndRelease(100);
  StepSeconds(3);
  EXPECT_EQ(Events(), "{4 7 0}{4 7 2}{20 8 0}");
}

TEST_F(ScrollTest, ButtonsOfTheTemplateGoToAPageAndAddOne) {
  Show(Pages() + Button("Third", -200, "UIScrollPage", R"("method": "Go", "argument": 2)") +
       Button("More", 200, "UIScrollPage", R"("method": "AppendPage", "argument": {"ref": "Spare"})") +
       R"(, {"name": "Spare", "components": [{"type": "RectTransform"}]})");
  Tap(kMiddle + Vector2{-200, -200});
  EXPECT_EQ(Events(), "{20 8 2}");
  Step(90);
  EXPECT_NEAR(contentPosition().x, -200, 0.01);

  Tap(kMiddle + Vector2{200, -200});
  // Appending goes to page 0 and reports it, although page 2 was showing. The new page is moved
  // under the row, behind the three others.
  EXPECT_EQ(Events(), "{20 8 0}");
  EXPECT_EQ(Get<UIScrollPage>("It").listItem.size(), 4);
  EXPECT_EQ(Get("It/Row").transform().GetChild(3).gameObject().name, "Spare");
}

TEST_F(ScrollTest, ATemplateMayStartItsPagesTurning) {
  Show(Pages(R"(, "isplay": true)"));
  StepSeconds(2.5);
  EXPECT_EQ(Events(), "{20 8 1}");
}

TEST_F(ScrollTest, DotsFollowThePagesDownToOneAndToNone) {
  Show(Pages() + R"(, {"name": "Dot", "active": false, "components": [{"type": "Toggle", "group": {"ref": "Dots"}}]},
    {"name": "Dots", "components": [{"type": "ToggleGroup"}, {"type": "UIScrollPageDot", "pageView": {"ref": "It"},
     "toggleGroup": {"ref": "Dots"}, "togglePrefab": {"ref": "Dot"}}]})");
  // Steps first, as the dots catch up with the pages during a frame. The template dot is not among
  // these children, since it lies beside "Dots" and not under it.
  const auto dots = [&] {
    Step();
    std::string text;
    for (const SceneObject* dot : Get<engine::ToggleGroup>("Dots").gameObject().children()) {
      text += dot->GetComponent<engine::Toggle>()->isOn() ? '*' : '.';
    }
    return text;
  };
  auto& pages = Get<UIScrollPage>("It");
  pages.AppendPage(SceneObject::New());
  EXPECT_EQ(dots(), "*...");
  // SendMessage finds a method by its name, so it reaches a component whose class scripts are not
  // given.
  Lua("Engine.SceneObject.Find('It'):SendMessage('Next')");
  EXPECT_EQ(dots(), ".*..");
  // Removes the last page three times. Page 1, the one showing, is among them, so the view has to
  // return to page 0.
  for (int count = 4; count > 1; --count) pages.DelPage(*pages.listItem.back());
  EXPECT_EQ(dots(), "*");
  Step(90);
  EXPECT_NEAR(contentPosition().x, 0, 0.01);

  // Drops the events so far. Without pages, Next, OnAuto and the release have nowhere to go, and
  // only the scroll rect's own drag is reported.
  Events();
  pages.ClearPage();
  pages.Next();
  pages.OnAuto();
  PullAndRelease(-100);
  EXPECT_EQ(Events(), "{4 7 0}{4 7 2}");
}

TEST_F(ScrollTest, AScriptTurnsThePagesOfAGrid) {
  Show(Scroller(R"({"type": "ScrollRect", "content": {"ref": "It/Row"}, "vertical": false},
                   {"type": "UICenterOnChild", "UIGrid": {"ref": "It/Row"}})",
                4, {700, 100}));
  // The row exceeds the view by 300, which four pages split into steps of 100, so a drag to -181
  // is nearest to page 2 at -200.
  PullAndRelease(-180);
  Step(60);
  EXPECT_NEAR(contentPosition().x, -200, 0.01);
  // Pages count from 0: two steps right from page 2 end on 3, and -1 and 4 are ignored. With one
  // child gone, three pages share the same 300 in steps of 150, so left of page 2 is page 1 at
  // -150.
  Lua(R"(local grid = Get('It', Game.UI.UICenterOnChild)
         grid:ToRight() grid:ToRight() grid:SetCurrentPageIndex(-1) grid:SetCurrentPageIndex(4)
         assert(grid:GetCurrentPageIndex() == 3 and grid:GetTotalPages() == 4)
         Engine.SceneObject.DestroyImmediate(grid.UIGrid:GetChild(3).gameObject)
         grid:SetCurrentPageIndex(2) grid:ToLeft())");
  Step(60);
  EXPECT_NEAR(contentPosition().x, -150, 0.01);
}

TEST_F(ScrollTest, AScriptFeedsALongList) {
  Show(R"({"name": "Cell", "active": false, "components": [{"type": "RecyclingListViewCell"}]},
    {"name": "It", "components": [{"type": "RectTransform"}, {"type": "UIRaycast"}, {"type": "RecyclingList"},
     {"type": "RecyclingListView", "Scroller": {"ref": "It"}, "CellViewPrefab": {"ref": "Cell"}, "CellViewSize": 50}]})");
  // Gives what the script made the list call, as a mark and a cell's name each time: g for a cell
  // handed to OnGetCellView, v for one that shows, r for a refresh.
  const auto calls = [&](const std::string& script) {
    return Lua<std::string>("calls = ''; " + script + "; return calls");
  };
  Lua(R"(list = Get('It', Game.UI.RecyclingListView)
         local function Note(mark) return function(go) calls = calls .. mark .. go.name end end
         list.OnCellViewVisiable = Note('v')
         list.OnGetCellView = function(go)
           Note('g')(go)
           go:GetComponent(Game.UI.RecyclingListViewCell).OnRefreshCellView = Note('r')
         end)");
  EXPECT_EQ(calls("list:SetCellCount(102, false)"), "");
  EXPECT_EQ(calls("list:SetCellCount(102, true)"), "g0v0g1v1");
  // 102 cells of 50 less a view of 100 leave 5000 to scroll. Half of that is 2500, where cell 50
  // begins, and cell 0 is no longer held.
  Lua("list.Scroller.scrollFraction = 0.5; assert(list:GetCellObj(50).name == '50' and not list:GetCellObj(0))");
  EXPECT_EQ(calls("list:RefreshUI()"), "r50r51");
  // The fraction stays at 0.5 while the sizes change: (21 * 100 - 100) / 2 = 1000, where cell 10
  // begins and fills the view alone.
  EXPECT_EQ(calls("list.OnCellViewSize = function() return 100 end; list:SetCellCount(21, true)"), "g10v10");

  // The handler removes itself first, as the drag may ask for several cells, and then destroys the
  // window while the list is still asking for this one.
  Lua("list.OnGetCellView = function() list.OnGetCellView = nil; Engine.SceneObject.DestroyImmediate(Panel.m_go) end");
  Drag(kMiddle, kMiddle + Vector2{0, 200});
  EXPECT_FALSE(PanelExists());
}

TEST_F(ScrollTest, AWindowMayDestroyItselfInAnyOfItsEvents) {
  for (const std::string& widgets : {Line(R"(, "enableDragginEvent": true)"), Pages()}) {
    // The last entry is a Lua pattern that matches events starting with 6 or 20, so it covers the
    // arrival on a child as well as on a page.
    for (const char* fatal : {"{4 7 0}", "{4 7 2}", "{[62]0? "}) {
      Show(widgets);
      SetGlobal("fatal", std::string(fatal));
      // Defined after Show, so the events of the start do not set it off. It clears itself before
      // it destroys the window, and so acts once.
      Lua(R"(function Answer()
               if events[#events]:find(fatal) then Answer = nil; Engine.SceneObject.DestroyImmediate(Panel.m_go) end
             end)");
      PullAndRelease(-130);
      Step(40);
      ASSERT_FALSE(PanelExists()) << widgets << fatal;
    }
  }
}

TEST_F(ScrollTest, AMissingPartCostsOneErrorLineAtMost) {
  const std::pair<std::string, const char*> cases[] = {
      {"UIScrollView", "content is null! Set it!"},
      {"UIScrollPage", "need a UIScrollRect"},
      {"UIScrollPageDot", "need a pageView"},
      {"RecyclingListView", "请设置scroller 和 cellViewPrefab"},
      {"UIScrollRect", nullptr},
      {"UICenterOnChild", nullptr},
  };
  for (const auto& [type, line] : cases) {
    Show(Scroller(R"({"type": ")" + type + R"("}, {"type": "UIDragDir"})", 0, {}));
    PullAndRelease(-50);
    if (line) {
      // Counted after a whole drag: the message may not come again with each frame or move.
      EXPECT_EQ(TakeLogged(line), 1);
    }
    Lua("Engine.SceneObject.DestroyImmediate(Panel.m_go)");
  }
}

}  // namespace
}  // namespace game
