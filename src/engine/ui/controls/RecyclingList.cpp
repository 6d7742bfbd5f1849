/*
 * Shows a long list with row objects for just the part in view. A reload asks the source for the
 * count and sizes and stores the running starts in starts_; after that, Refresh compares the
 * scrolled range with the rows in shown_, recycles those that left and asks the source for those
 * that came in. The source can get its rows from GetCellView, which prefers an idle row over a new
 * copy. Data index and place in shown_ always differ by firstShown_.
 */
#include "engine/ui/controls/RecyclingList.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollRect.h"

namespace engine {
namespace {

constexpr float kLargestRow = 1e6f;

}  // namespace

void RecyclingList::setSource(Component* source) {
  if (source && !dynamic_cast<RecyclingSource*>(source)) throw Error("\"{}\" cannot feed a list", source->name());
  source_ = source;
  // The reload waits for the next Refresh, and a fraction already asked for is kept.
  pendingReload_ = pendingReload_.value_or(0);
}

RecyclingRow& RecyclingList::GetCellView(RecyclingRow& original) {
  // Idle rows may have been destroyed in the meantime.
  std::erase_if(idle_, [](const Ref<RecyclingRow>& row) { return !row; });
  // Only a copy of the same original will do, as a source may use several kinds of row.
  const auto found = std::find_if(idle_.begin(), idle_.end(),
                                  [&](const RecyclingRow* row) { return row->original_.get() == &original; });
  Ref<RecyclingRow> row;
  if (found != idle_.end()) {
    row = *found;
    idle_.erase(found);
  } else {
    row = SceneObject::Instantiate(original.gameObject(), &container()).GetComponent<RecyclingRow>();
    row->original_ = original;
  }
  // Remembered so that Show can still take the row if the source fails after getting it.
  handedOut_ = row;
  row->gameObject().SetActive(true);
  return *row;
}

void RecyclingList::ReloadData(std::optional<float> scrollFraction) {
  // No fraction means back to the start. When called from within a refresh, the request stays
  // pending for a later one.
  pendingReload_ = Clamp01(scrollFraction.value_or(0));
  Refresh();
}

float RecyclingList::scrollFraction() const {
  // Until the reload has run, the sizes are out of date, so the answer is where the list is going
  // to be.
  if (pendingReload_) return *pendingReload_;
  return ScrollSize() > 0 ? Clamp01(Scrolled() / ScrollSize()) : 0;
}

void RecyclingList::setScrollFraction(float fraction) {
  if (pendingReload_) pendingReload_ = Clamp01(fraction);
  ScrollTo(Clamp01(fraction));
  // Keeps earlier movement from carrying the list away from the new place.
  scroll().StopMovement();
  Refresh();
}

RectTransform& RecyclingList::container() const {
  ScrollRect& scroller = scroll();
  if (!scroller.content)
    scroller.content = scroller.view().gameObject().NewChild("Container").AddComponent<RectTransform>();
  return *scroller.content;
}

std::vector<RecyclingRow*> RecyclingList::activeRows() const {
  std::vector<RecyclingRow*> rows;
  // Leaves out the empty places of rows that the source did not deliver.
  std::copy_if(shown_.begin(), shown_.end(), std::back_inserter(rows), [](const RecyclingRow* row) { return row; });
  return rows;
}

void RecyclingList::OnCreate() {
  // The scroll rect may move the content after this component's late update.
  scroll().onValueChanged.Add(*this, [this](Vector2) {
    if (isActiveAndEnabled()) Refresh();
  });
}

ScrollRect& RecyclingList::scroll() const { return gameObject().GetOrAddComponent<ScrollRect>(); }

// Vertical unless the scroll rect allows horizontal movement alone.
int RecyclingList::axis() const { return scroll().horizontal && !scroll().vertical ? 0 : 1; }

RecyclingSource* RecyclingList::source() const { return dynamic_cast<RecyclingSource*>(source_.get()); }

float RecyclingList::Scrolled() const {
  const Vector2 position = container().anchoredPosition();
  // Content moves left to show what is further right, but up to show what is further down, hence
  // the one minus sign.
  return axis() == 0 ? -position.x : position.y;
}

float RecyclingList::ScrollSize() const {
  // Content of 1000 in a view of 300 can scroll by 700; content shorter than the view cannot
  // scroll.
  return std::max(0.0f, (container().rect().size() - scroll().view().rect().size())[axis()]);
}

void RecyclingList::ScrollTo(float fraction) {
  const float distance = fraction * ScrollSize();
  scroll().SetContentAnchoredPosition(axis() == 0 ? Vector2{-distance, 0} : Vector2{0, distance});
}

void RecyclingList::Refresh() {
  // Moving the content or calling the source can lead back here while shown_ is being changed.
  if (busy_ || gameObject().isTemplate()) return;
  busy_ = true;
  Guarded([this] {
    // The request is cleared before it is carried out, so that one made by the source meanwhile is
    // kept.
    if (const std::optional<float> fraction = std::exchange(pendingReload_, std::nullopt)) Reload(*fraction);
    if (alive()) ShowRowsInView();
  });
  busy_ = false;
}

void RecyclingList::Reload(float fraction) {
  // shown_ is emptied first, so handlers called by Recycle do not find the old rows in it.
  for (const Ref<RecyclingRow>& row : std::exchange(shown_, {})) Recycle(row);
  MeasureRows();
  if (!alive()) return;
  if (axis() == 1) scroll().horizontal = false;
  const Vector2 position = container().anchoredPosition();
  container().setPivot(Vector2::up());
  // The gap after the last row is not part of the list: three rows of 20 with a gap of 5 end at 75
  // and make 70. An empty list would give less than 0.
  Place(container(), 0, std::max(0.0, starts_.back() - gap_));
  // Back to where a drag believes it to be, so that the drag follows the jump.
  container().setAnchoredPosition(axis() == 0 ? Vector2{position.x, 0} : Vector2{0, position.y});
  ScrollTo(fraction);
}

void RecyclingList::MeasureRows() {
  // Holds one entry more than there are rows, so that each row's size follows from the next start.
  starts_.assign(1, 0);
  gap_ = Clamp(spacing, 0, kLargestRow);
  const int count = source() ? source()->GetNumberOfCells(this) : 0;
  if (count > kMostRows) throw Error("a list has at most {} rows, not {}", kMostRows, count);
  // Each call to the source may remove it or destroy the list, so both are checked again.
  for (int index = 0; index < count && source() && alive(); ++index) {
    starts_.push_back(starts_.back() + Clamp(source()->GetCellViewSize(this, index), 0, kLargestRow) + gap_);
  }
}

void RecyclingList::ShowRowsInView() {
  // With rows of 20, a gap of 5, the view at 22 and 50 long, row 0 has ended at 20 and row 3
  // starts at 75, beyond 72, so rows 1 and 2 show.
  const double from = Scrolled();
  const double to = from + scroll().view().rect().size()[axis()];
  // The first row that ends after the view's start, and the first that starts at or after its end.
  const auto first =
      static_cast<int>(std::upper_bound(starts_.begin() + 1, starts_.end(), from + gap_) - starts_.begin()) - 1;
  const auto beyond = static_cast<int>(std::lower_bound(starts_.begin(), starts_.end() - 1, to) - starts_.begin());
  // The cap matters for rows of little or no size, of which a view could hold the whole list.
  const int end = std::clamp(beyond, first, first + kMostRowsInView);

  const auto endShown = [this] { return firstShown_ + static_cast<int>(shown_.size()); };
  // Rows that left go first, so that they are idle when the source wants some for those coming in.
  // Each is taken out of shown_ before Recycle calls handlers.
  while (!shown_.empty() && firstShown_ < first) {
    const Ref<RecyclingRow> row = shown_.front();
    shown_.pop_front();
    ++firstShown_;
    Recycle(row);
  }
  while (!shown_.empty() && endShown() > end) {
    const Ref<RecyclingRow> row = shown_.back();
    shown_.pop_back();
    Recycle(row);
  }
  // After a jump past all shown rows, the list starts afresh at the new place.
  if (shown_.empty()) firstShown_ = first;
  while (firstShown_ > first) {
    // The place is made before the source is asked and stays if no row comes, or later rows would
    // get the wrong index.
    shown_.emplace_front();
    Show(--firstShown_, 0);
  }
  while (endShown() < end) {
    shown_.emplace_back();
    Show(endShown() - 1, static_cast<int>(shown_.size()) - 1);
  }
}

void RecyclingList::Show(int dataIndex, int cellIndex) {
  RecyclingRow* row = nullptr;
  // Otherwise a row handed out for an earlier index could be taken for this one.
  handedOut_ = nullptr;
  if (source() && alive()) Guarded([&] { row = source()->GetCellView(this, dataIndex, cellIndex); });
  // A source that fails halfway would otherwise leave a stray object behind for every row.
  if (!row) row = handedOut_;
  if (!row || !row->alive() || !alive()) return;
  shown_[cellIndex] = row;
  row->dataIndex_ = dataIndex;
  row->active_ = true;
  // The distance between two starts includes the gap: 25 to 50 with a gap of 5 is a row of 20.
  Place(row->rectTransform(), starts_[dataIndex], starts_[dataIndex + 1] - starts_[dataIndex] - gap_);
  onRowVisibilityChanged(*row);
}

void RecyclingList::Place(RectTransform& rect, double start, double size) const {
  const bool down = axis() == 1;
  const auto length = static_cast<float>(size);
  const auto offset = static_cast<float>(start);
  // Anchored to the top or left edge and stretched across the other direction, where a size delta
  // of 0 fills the container.
  rect.setAnchorMin(down ? Vector2::up() : Vector2::zero());
  rect.setAnchorMax(down ? Vector2::one() : Vector2::up());
  rect.setSizeDelta(down ? Vector2{0, length} : Vector2{length, 0});
  // Takes the pivot into account: a row at 25 that is 20 long with its pivot in the middle goes to
  // -35.
  rect.setAnchoredPosition(down ? Vector2{0, -offset - length * (1 - rect.pivot().y)}
                                : Vector2{offset + length * rect.pivot().x, 0});
}

void RecyclingList::Recycle(RecyclingRow* row) {
  if (!row) return;
  row->active_ = false;
  onRowVisibilityChanged(*row);
  // The handler may have destroyed the row, which must then not join the idle ones.
  if (!row->alive()) return;
  row->gameObject().name = "Recycled";
  idle_.emplace_back(row);
  row->gameObject().SetActive(false);
}

void RecyclingRow::Describe(meta::Class<RecyclingRow, UiComponent>& c) {
  c.Publish("Engine");
  c.Property<&RecyclingRow::dataIndex>("dataIndex");
  c.Property<&RecyclingRow::active>("active");
  c.Method<&RecyclingRow::RefreshCellView>("RefreshCellView");
}

void RecyclingList::Describe(meta::Class<RecyclingList, UiComponent>& c) {
  c.Publish("Engine");
  // The spacing is saved, while the scroll position is there for scripts alone.
  c.Field<&RecyclingList::spacing>("spacing", Saved | Script);
  c.Property<&RecyclingList::scrollFraction, &RecyclingList::setScrollFraction>("scrollFraction", Script);
  c.Property<&RecyclingList::container>("container");
  c.Property<&RecyclingList::activeRows>("activeRows");
  c.Method<&RecyclingList::ReloadData>("ReloadData");
}

}  // namespace engine
