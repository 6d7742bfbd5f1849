/*
 * Drives scroll views with simulated fingers and wheels, first a plain ScrollRect, then a
 * RecyclingList that gets its rows from Feed. The scroll tests read the anchored y of the content,
 * which runs from 0 at the bottom to -1000 at the top. The list tests name each row after its
 * index, so Rows can tell which indices are shown while the row objects behind them are reused.
 * Feed's onRow hook lets a test interfere in the middle of a reload.
 */
#include "ControlsFixture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/RecyclingList.h"
#include "engine/ui/controls/ScrollRect.h"

namespace engine {
namespace {

using support::Near;

/// A view of 200 by 200 on content that is 1200 high, showing its bottom.
class ScrollRectTest : public ControlsFixture {
 protected:
  ScrollRectTest() {
    scroll.content = RectOf(Box("content", {0, 0, 200, 1200}, {}, &scroll.gameObject()));
    Step();
  }

  float y() const { return scroll.content->anchoredPosition().y; }

  /// Leaves the finger down, at (150, 200 + distance).
  void Pull(float distance, int frames) {
    // The press starts 20 units before y = 200, so the first move passes the drag threshold and
    // the drag is counted from 200. The content can then follow by the full distance. For -90 the
    // finger goes down at 220.
    Press({150, 200 - Sign(distance) * 20});
    for (int i = 0; i <= frames; ++i)
      MoveTo({150, 200 + distance * static_cast<float>(i) / static_cast<float>(frames)});
  }

  ScrollRect& scroll =
      *Box("view", {100, 100, 200, 200}, R"({"type": "ScrollRect", "horizontal": false})").GetComponent<ScrollRect>();
};

TEST_F(ScrollRectTest, ADragTakesTheFingerFromAButtonAndCoastsOn) {
  Button& row =
      *Box("row", {0, 0, 200, 1200}, R"({"type": "Button"})", &scroll.content->gameObject()).GetComponent<Button>();
  row.onClick.Add([] { ADD_FAILURE() << "clicked"; });
  Vector2 reported;
  scroll.onValueChanged.Add([&](Vector2 position) { reported = position; });
  Step();
  Pull(-90, 9);
  EXPECT_NEAR(y(), -90, 0.01);
  // The content can travel 1200 - 200 = 1000, so 90 units are a fraction of 0.09.
  EXPECT_TRUE(Near(reported, {0, 0.09f}));
  EXPECT_NE(row.GetComponent<Image>()->tint(), row.colors().pressed);
  Release({150, 110});
  StepSeconds(4);
  EXPECT_NEAR(y(), -90 - 140, 15) << "300 units a second, of which 13.5% are left after each";
  // Decay alone would leave about 0.1 units a second after four seconds, so an exact zero needs a
  // cutoff for small speeds.
  EXPECT_EQ(scroll.velocity(), Vector2{});
}

TEST_F(ScrollRectTest, TheEndIsElasticHardOrAbsent) {
  // Without inertia, what happens after the release is due to the movement mode alone.
  scroll.inertia = false;
  // Unrestricted has to come last: it leaves the content at 100, while the other two return it to
  // the 0 from which the next pull is measured.
  const std::tuple<ScrollMovement, float, float> cases[] = {
      {ScrollMovement::Elastic, 43.1f, 0}, {ScrollMovement::Clamped, 0, 0}, {ScrollMovement::Unrestricted, 100, 100}};
  for (const auto& [movement, held, rested] : cases) {
    scroll.movement = movement;
    Pull(100, 2);
    EXPECT_NEAR(y(), held, 0.1);
    Release({150, 300});
    StepSeconds(1);
    EXPECT_NEAR(y(), rested, 0.01);
  }
}

TEST_F(ScrollRectTest, AFlingPastTheEndComesBackToIt) {
  scroll.setVelocity({500, -4000});
  float farthest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    farthest = std::min(farthest, y());
  }
  // The fling must overshoot the end at -1000 by more than 10 before it is pulled back. Its
  // sideways part has no effect, as horizontal scrolling is off.
  EXPECT_LT(farthest, -1010);
  EXPECT_TRUE(Near(scroll.content->anchoredPosition(), {0, -1000}));
}

TEST_F(ScrollRectTest, TheWheelAndTheNormalizedPositionMoveWithinFreshlyLaidOutContent) {
  MoveTo({150, 150});
  // Two notches move by 80. Five the other way would lead to -80 + 200 = 120 and are stopped at 0.
  for (const auto& [notches, expected] : {std::pair{2.f, -80.f}, {-5.f, 0.f}}) {
    InputFeed::Wheel(notches);
    Step(4);
    EXPECT_EQ(y(), expected);
  }
  scroll.content = RectOf(Box("grown", {0, 0, 200, 0}, R"({"type": "LayoutElement", "preferredHeight": 600},
    {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"})",
                              &scroll.gameObject()));
  // No frame has run since the content was created with height 0, so the call has to lay it out
  // first. The range is then 600 - 200 = 400, and 0.75 of it is 300.
  scroll.setVerticalNormalizedPosition(0.75f);
  EXPECT_EQ(y(), -300);
}

/// Rows that are 40 and 60 high by turns.
struct Feed : Component, RecyclingSource {
  Ref<RecyclingRow> original;
  int count = 100'000;
  int handedOut = 0;
  // Called once a row is named and counted but not yet returned, the point at which the tests
  // reload, throw or destroy the list.
  std::function<void()> onRow;

  int GetNumberOfCells(RecyclingList*) override { return count; }
  float GetCellViewSize(RecyclingList*, int index) override { return index % 2 == 0 ? 40 : 60; }
  RecyclingRow* GetCellView(RecyclingList* list, int index, int) override {
    RecyclingRow& row = list->GetCellView(*original);
    row.gameObject().name = std::to_string(index);
    ++handedOut;
    if (onRow) onRow();
    return &row;
  }

  static void Describe(meta::Class<Feed, Component>&) {}
};

class RecyclingListTest : public ControlsFixture {
 protected:
  RecyclingListTest() {
    feed.original = Box("row", {0, 0, 10, 10}, R"({"type": "RecyclingRow"})").GetComponent<RecyclingRow>();
    feed.original->gameObject().SetActive(false);
    list.setSource(&feed);
    Step();
  }

  std::string Rows() const {
    std::string names;
    for (const RecyclingRow* row : list.activeRows()) names += (names.empty() ? "" : " ") + row->name();
    return names;
  }

  RecyclingList& list =
      *Box("list", {100, 100, 200, 200}, R"({"type": "RecyclingList"})").GetComponent<RecyclingList>();
  Feed& feed = canvas.AddComponent<Feed>();
};

TEST_F(RecyclingListTest, OnlyTheRowsInViewHaveObjects) {
  EXPECT_EQ(Rows(), "0 1 2 3");
  std::string changes;
  list.onRowVisibilityChanged.Add([&](RecyclingRow& row) { changes += (row.active() ? '+' : '-') + row.name(); });
  Press({150, 110});
  MoveTo({150, 130});
  MoveTo({170, 180});
  // Row heights 40, 60, 40, 60 fill the view of 200. A drag by 50 shows 50 to 250 of the list, so
  // row 0 (0 to 40) leaves and rows 4 and 5 (from 200 and 240) enter.
  EXPECT_EQ(changes, "-0+4+5");
  EXPECT_EQ(feed.handedOut, 6);
  EXPECT_FALSE(list.container().Find("0"));
  const auto corners = list.container().Find("2")->GetComponent<RectTransform>()->GetWorldCorners();
  EXPECT_TRUE(Near(corners[0], {100, 210, 0}));
  EXPECT_TRUE(Near(corners[2], {300, 250, 0}));
  Release({170, 180});

  list.setScrollFraction(1);
  Step(30);
  EXPECT_EQ(Rows(), "99996 99997 99998 99999");
  // Four rows are active and one object is kept spare, because five was the most in view at once.
  EXPECT_EQ(list.container().childCount(), 5);
}

TEST_F(RecyclingListTest, AReloadKeepsTheFractionItIsGiven) {
  list.setScrollFraction(0.5f);
  feed.count = 20;
  list.ReloadData(list.scrollFraction());
  // Twenty rows are 1000 high and leave a range of 800. Half of that is 400, where row 8 starts.
  EXPECT_EQ(Rows(), "8 9 10 11");
  list.GetComponent<ScrollRect>()->horizontal = true;
  list.GetComponent<ScrollRect>()->vertical = false;
  list.spacing = 50;
  list.ReloadData();
  // Along the x axis row 1 now spans 90 to 150, and row 2 would start at 200, just outside the
  // view.
  EXPECT_EQ(Rows(), "0 1");
  EXPECT_TRUE(Near(list.activeRows()[1]->rectTransform().GetWorldCorners()[2], {250, 300, 0}));
  feed.count = -3;
  list.ReloadData(std::nanf(""));
  EXPECT_EQ(Rows(), "");
  feed.count = INT32_MAX;
  list.ReloadData();
  EXPECT_EQ(support::TakeLogged("at most"), 1);
}

TEST_F(RecyclingListTest, ItsCallbacksMayReloadFailOrDestroyIt) {
  feed.onRow = [&] {
    // The first row sets the count to 2 and reloads from inside the reload. The nested calls find
    // 2 already there, which ends the recursion.
    if (std::exchange(feed.count, 2) != 2) list.ReloadData();
  };
  list.ReloadData();
  Step();
  EXPECT_EQ(Rows(), "0 1");

  feed.onRow = [] { throw Error("row failed"); };
  for (int i = 0; i < 5; ++i) list.ReloadData();
  // Five reloads of two rows: a failing row neither stops the next one nor leaves an extra object
  // behind.
  EXPECT_EQ(support::TakeLogged("row failed"), 10);
  EXPECT_EQ(list.container().childCount(), 4);

  // Kept for the end, since list refers to a destroyed component afterwards.
  feed.onRow = [&] { list.gameObject().DestroyImmediate(); };
  list.ReloadData();
  Step();
}

}  // namespace
}  // namespace engine
