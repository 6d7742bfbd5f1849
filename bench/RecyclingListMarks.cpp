/*
 * Compares the time to scroll a list of 100,000 rows with that for a list of 100. `Rows` builds a
 * list and is also its source, answering its calls for the count, height and content of rows. Both
 * lists live in one engine, so each timed step runs both of them while only one is moved.
 */
#include <string>

#include "Marks.h"
#include "engine/Register.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/RecyclingList.h"

namespace {

using namespace engine;

constexpr float kRowHeight = 40;
constexpr float kViewHeight = 600;
constexpr int kFrames = 200;
constexpr float kUnitsPerFrame = 15;

/// A list whose rows each show an image and a label.
class Rows : public Component, public RecyclingSource {
 public:
  // The row made here is the original that `GetCellView` hands to the list; it is inactive, so it
  // does not show itself. `count_` and `original_` are set before the list learns of its source,
  // since the callbacks read them.
  void Build(int count) {
    count_ = count;
    SceneObject& row = gameObject().NewChild("Row");
    row.SetActive(false);
    row.AddComponent<Image>();
    row.NewChild("Label").AddComponent<Text>();
    original_ = row.AddComponent<RecyclingRow>();
    list_ = gameObject().NewChild("List").AddComponent<RecyclingList>();
    list_->rectTransform().setSizeDelta({400, kViewHeight});
    list_->setSource(this);
  }

  /// Scrolls the same distance through the middle of the list, whatever its length.
  void Scroll(Engine& running) const {
    // For 100 rows the middle is (100 * 40 - 600) / 2 = 1,700, and the frames run from 1,700 -
    // 1,500 = 200 to 1,700 + 1,485 = 3,185. That stays within the 3,400 that such a list can
    // scroll, so the short list moves in every frame too.
    const float middle = (static_cast<float>(count_) * kRowHeight - kViewHeight) / 2;
    for (int frame = -kFrames / 2; frame < kFrames / 2; ++frame) {
      list_->container().setAnchoredPosition({0, middle + static_cast<float>(frame) * kUnitsPerFrame});
      running.Step();
    }
  }

  int GetNumberOfCells(RecyclingList*) override { return count_; }
  float GetCellViewSize(RecyclingList*, int) override { return kRowHeight; }
  RecyclingRow* GetCellView(RecyclingList* list, int dataIndex, int) override {
    RecyclingRow& row = list->GetCellView(*original_);
    // Padding to six digits gives labels of equal length in both lists, so the text costs the same
    // in each.
    row.GetComponentInChildren<Text>()->setText(fmt::format("Row {:06}", dataIndex));
    return &row;
  }

  static void Describe(meta::Class<Rows, Component>&) {}

 private:
  int count_ = 0;
  Ref<RecyclingRow> original_;
  Ref<RecyclingList> list_;
};

Rows& NewList(int count) {
  Rows& rows = SceneObject::New("Canvas").AddComponent<Canvas>().gameObject().AddComponent<Rows>();
  rows.Build(count);
  return rows;
}

}  // namespace

MARK(ScrollingALongList) {
  RegisterEngine();
  Engine running(1.0 / 30);
  const Rows& many = NewList(100'000);
  const Rows& few = NewList(100);
  running.Step();
  bench::AtMost(state, "scrolling 100,000 rows, against 100",
                bench::Ratio([&] { many.Scroll(running); }, [&] { few.Scroll(running); }, 21), 1.1);
}
