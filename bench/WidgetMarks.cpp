/*
 * Checks that user interface widgets at rest allocate no memory from frame to frame. The mark
 * fills one panel with 50 rounds of ten widgets, steps the engine until they have settled, and
 * then counts the allocations of another 100 frames.
 */
#include "Marks.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "ui/Register.h"
#include "ui/scroll/RecyclingListView.h"
#include "ui/scroll/UICenterOnChild.h"
#include "ui/scroll/UIScrollPage.h"
#include "ui/scroll/UIScrollRing.h"
#include "ui/scroll/UIScrollView.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIDragDir.h"
#include "ui/widgets/UIDrager.h"
#include "ui/widgets/UISlider.h"
#include "ui/widgets/UIToggle.h"

namespace {

using namespace engine;
using namespace game;

constexpr int kOfEachKind = 50;
// At 30 frames a second this is five seconds of game time.
constexpr int kFramesToSettle = 150;
constexpr int kFrames = 100;

// The widget shares its scene object with an `Image`, which is added first.
template <class Widget>
Widget& Add(SceneObject& parent) {
  return parent.NewChild("Widget").AddComponent<Image>().gameObject().AddComponent<Widget>();
}

// Gives the scroller a content object of 300 by 100 with three images in it. `content` has to be
// set before its size and its children are reached through it.
template <class Scroller>
Scroller& AddScroller(SceneObject& panel) {
  auto& scroller = Add<Scroller>(panel);
  scroller.content = scroller.gameObject().NewChild("Content").template AddComponent<RectTransform>();
  scroller.content->setSizeDelta({300, 100});
  for (int item = 0; item < 3; ++item) scroller.content->gameObject().NewChild("Item").template AddComponent<Image>();
  return scroller;
}

/// Ten widgets, some of which have yet to glide to their place.
void AddOneOfEachKind(SceneObject& panel) {
  Add<UIButton>(panel);
  Add<UIToggle>(panel);
  Add<UISlider>(panel);
  Add<UIDragDir>(panel);
  Add<UIDrager>(panel);
  AddScroller<UIScrollView>(panel).initOnStart = true;
  AddScroller<UIScrollRing>(panel).initOnStart = true;

  auto& pages = AddScroller<UIScrollRect>(panel).gameObject().AddComponent<UIScrollPage>();
  for (int page = 0; page < 4; ++page) pages.AddPage(SceneObject::New());
  pages.Go(1);

  const auto& scroll = AddScroller<UIScrollRectSimple>(panel);
  auto& grid = scroll.gameObject().AddComponent<UICenterOnChild>();
  // The grid is the same object that the scroller has as its content.
  grid.UIGrid = scroll.content;
  grid.SetCurrentPageIndex(1);

  auto& list = Add<RecyclingListView>(panel);
  list.Scroller = list.gameObject().AddComponent<RecyclingList>();
  // The cell template is a scene object on the panel too, beside the list that uses it.
  list.CellViewPrefab = Add<RecyclingListViewCell>(panel);
  list.CellViewSize = 40;
  list.SetCellCount(1000, false);
}

}  // namespace

MARK(IdleWidgets) {
  RegisterUi();
  Engine running(1.0 / 30);
  SceneObject& panel = SceneObject::New("Panel").AddComponent<Canvas>().gameObject();
  panel.AddComponent<UIWindowBase>();
  for (int i = 0; i < kOfEachKind; ++i) AddOneOfEachKind(panel);
  const auto step = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) running.Step();
  };
  // Start-up work and the glides begun by `Go` and `SetCurrentPageIndex` belong to these frames,
  // so that they stay out of the count below.
  step(kFramesToSettle);
  bench::AtMost(state, "allocations per frame of 500 idle widgets",
                bench::Allocations([&] { step(kFrames); }) / kFrames, 0);
}
