/*
 * Builds small trees of layout groups from JSON, runs a frame and compares where the children
 * ended up. Places turns the result into one string, measured from the group's upper left corner
 * and in sibling order, so a single comparison covers positions, sizes and order. Tests then
 * change a size, a child, a text or a group setting and ask again, which checks that the change
 * alone triggers a new layout.
 */
#include "ControlsFixture.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {
namespace {

class LayoutTest : public ControlsFixture {
 protected:
  /// After a frame, each active child as "left,top widthxheight", from the group's upper left corner.
  std::string Places(const SceneObject& group) {
    // Layout is brought up to date by the frame, so a change made just before the call is
    // included.
    Step();
    std::string text;
    for (const SceneObject* child : group.children()) {
      if (!child->activeSelf()) continue;
      const RectTransform& rect = RectOf(*child);
      const Vector2 at(rect.localPosition());
      const Rect around = RectOf(group).rect();
      // The y axis points up, so the distance from the top is the group's upper edge minus the
      // child's. A child 10 high whose pivot lies on its lower edge, 70 below the group's top,
      // gives 70 - 10 = 60.
      text += fmt::format("{}{:g},{:g} {:g}x{:g}", text.empty() ? "" : "; ", at.x + rect.rect().xMin() - around.xMin(),
                          around.yMax() - at.y - rect.rect().yMax(), rect.rect().width, rect.rect().height);
    }
    return text;
  }
};

TEST_F(LayoutTest, ALineGivesMinimumThenPreferredThenFlexibleRoom) {
  SceneObject& row = Box("row", {0, 0, 0, 50}, R"({"type": "HorizontalLayoutGroup", "spacing": 10,
    "padding": {"left": 5, "right": 5}, "controlChildWidth": true, "controlChildHeight": true, "expandChildHeight": true})");
  Box("a", {}, R"({"type": "LayoutElement", "minWidth": 20, "preferredWidth": 100, "flexibleWidth": 1})", &row);
  Box("b", {}, R"({"type": "LayoutElement", "minWidth": 40, "preferredWidth": 60, "flexibleWidth": 3})", &row);
  // Padding and spacing take 20 of the width. At 10 both children keep their minimum and overflow.
  // At 130 the 110 left lie halfway between the minimum sum 60 and the preferred sum 160, hence 60
  // and 50. At 220 the 40 beyond the preferred sum are shared 1 to 3, hence 110 and 90.
  const std::pair<float, std::string> cases[] = {
      {10, "5,0 20x50; 35,0 40x50"}, {130, "5,0 60x50; 75,0 50x50"}, {220, "5,0 110x50; 125,0 90x50"}};
  for (const auto& [width, places] : cases) {
    RectOf(row).SetSize(0, width);
    EXPECT_EQ(Places(row), places);
  }
}

TEST_F(LayoutTest, ALineFollowsEveryChangeOfItsChildren) {
  SceneObject& column =
      Box("column", {0, 0, 100, 100}, R"({"type": "VerticalLayoutGroup", "childAlignment": "LowerCenter"})");
  SceneObject& a = Box("a", {0, 0, 20, 10}, {}, &column);
  auto& bare = column.NewChild("bare").AddComponent<RectTransform>();
  bare.setSizeDelta({40, 30});
  EXPECT_EQ(Places(column), "40,60 20x10; 30,70 40x30");
  // Axis 1 is the height. The children now add up to 60, so the block starts 40 from the top to
  // stay at the bottom.
  bare.SetSize(1, 50);
  EXPECT_EQ(Places(column), "40,40 20x10; 30,50 40x50");
  bare.SetAsFirstSibling();
  EXPECT_EQ(Places(column), "30,40 40x50; 40,90 20x10");
  a.SetActive(false);
  EXPECT_EQ(Places(column), "30,50 40x50");
  a.SetActive(true);
  bare.gameObject().DestroyImmediate();
  EXPECT_EQ(Places(column), "40,90 20x10");
  a.AddComponent<LayoutElement>().setIgnoreLayout(true);
  RectOf(a).setAnchoredPosition({1, -12});
  EXPECT_EQ(Places(column), "1,2 20x10");
}

TEST_F(LayoutTest, NestedFittersGrowWithAWrappedTextWithinTheFrame) {
  // The last object is left open on purpose: each box closes it, or adds a property first.
  const std::string fitted = R"({"type": "ContentSizeFitter", "verticalFit": "PreferredSize"},
    {"type": "VerticalLayoutGroup", "padding": {"top": 5}, "controlChildWidth": true, "expandChildWidth": true)";
  SceneObject& chat = Box("chat", {0, 0, 120, 0}, fitted + "}");
  // The bubble sets the height of its text, which has no fitter. The chat leaves the bubble's
  // height alone, as the bubble's own fitter sets it.
  SceneObject& bubble = Box("bubble", {}, fitted + R"(, "controlChildHeight": true})", &chat);
  auto& text = bubble.NewChild("text").AddComponent<Text>();
  text.setText("one");
  Step();
  const float line = text.preferredHeight();
  // The 10 are the top padding of 5 from each of the two nested groups.
  EXPECT_FLOAT_EQ(RectOf(chat).rect().height, line + 10);

  text.setText("a text that is far too long for one line of the bubble");
  Step();
  EXPECT_EQ(text.rectTransform().rect().width, 120);
  EXPECT_GT(text.preferredHeight(), 2 * line);
  EXPECT_FLOAT_EQ(RectOf(chat).rect().height, text.preferredHeight() + 10);
}

TEST_F(LayoutTest, AGridWrapsByItsRoomOrItsConstraint) {
  SceneObject& box =
      Box("grid", {0, 0, 70, 0}, R"({"type": "GridLayoutGroup", "cellSize": [30, 20], "spacing": [10, 5]},
    {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"})");
  for (int i = 0; i < 3; ++i) Box("cell", {}, {}, &box);
  // Two cells and a gap fill the width exactly, 30 + 10 + 30 = 70, and the third wraps. Two rows
  // are then 20 + 5 + 20 = 45 high.
  EXPECT_EQ(Places(box), "0,0 30x20; 40,0 30x20; 0,25 30x20");
  EXPECT_EQ(RectOf(box).rect().height, 45);

  SetGlobal("grid", box.GetComponent<GridLayoutGroup>());
  Lua("grid.constraint = Engine.GridConstraint.FixedRowCount grid.startAxis = Engine.GridAxis.Vertical");
  EXPECT_EQ(Places(box), "0,0 30x20; 0,25 30x20; 40,0 30x20");
  // A count below one acts as one row, even where the cells then run past the width of 70.
  Lua("grid.constraintCount = -1");
  EXPECT_EQ(Places(box), "0,0 30x20; 40,0 30x20; 80,0 30x20");
  EXPECT_THAT(LuaError("grid.cellSize = Engine.Vector2.New(0/0, 1)"), testing::HasSubstr("cellSize"));
}

}  // namespace
}  // namespace engine
