#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/meta/Event.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class RecyclingList;
class ScrollRect;

/// The root of one row of a `RecyclingList`.
class RecyclingRow : public UiComponent {
 public:
  /// The row of the data that it shows, or showed last.
  int dataIndex() const { return dataIndex_; }
  /// Whether it is in view; otherwise it waits, inactive, to be used again.
  bool active() const { return active_; }

  /// Asks the row to show its data anew.
  virtual void RefreshCellView() {}

  static void Describe(meta::Class<RecyclingRow, UiComponent>& c);

 private:
  friend RecyclingList;

  int dataIndex_ = -1;
  bool active_ = false;
  Ref<RecyclingRow> original_;
};

/// Feeds a `RecyclingList`.
class RecyclingSource {
 public:
  virtual int GetNumberOfCells(RecyclingList* list) = 0;
  /// Along the scrolling axis. Asked for every row at each reload, and never in between.
  virtual float GetCellViewSize(RecyclingList* list, int dataIndex) = 0;
  /// A row that the list keeps idle or copies, filled for that index. `cellIndex` is its place among the rows in view.
  virtual RecyclingRow* GetCellView(RecyclingList* list, int dataIndex, int cellIndex) = 0;

 protected:
  ~RecyclingSource() = default;
};

/// A list of any length that keeps objects only for the rows in view, and uses them again as it scrolls.
///
/// It works the `ScrollRect` on its object, adding one and its content if need be, and runs from the top down; from
/// left to right when that scrolls only horizontally. It sizes the content and places the rows itself.
class RecyclingList : public UiComponent {
 public:
  static constexpr int kMostRows = 5'000'000;
  static constexpr int kMostRowsInView = 1000;

  /// Between two rows, from the next reload on.
  float spacing = 0;

  /// Raised after a row has come into view, and when it leaves; `RecyclingRow::active` tells which.
  Event<RecyclingRow&> onRowVisibilityChanged;

  /// A component that is a `RecyclingSource`, or null. The list reloads from it later in the frame.
  void setSource(Component* source);

  /// For the source: an idle copy of `original`, made if there is none.
  RecyclingRow& GetCellView(RecyclingRow& original);

  /// Asks the source for everything again and scrolls to `scrollFraction`, the start by default.
  /// From inside one of the list's own callbacks it takes effect later in the frame or in the next.
  void ReloadData(std::optional<float> scrollFraction = {});

  /// From 0 at the first row to 1 at the last.
  float scrollFraction() const;
  void setScrollFraction(float fraction);

  /// The parent of the rows. An idle one is named "Recycled".
  RectTransform& container() const;
  /// The rows in view, in the order of the data.
  std::vector<RecyclingRow*> activeRows() const;

  static void Describe(meta::Class<RecyclingList, UiComponent>& c);

 protected:
  void OnCreate() override;
  void LateUpdate() override { Refresh(); }

 private:
  ScrollRect& scroll() const;
  int axis() const;
  RecyclingSource* source() const;
  /// How far the content reaches past the start of the view, and how far it can.
  float Scrolled() const;
  float ScrollSize() const;
  void ScrollTo(float fraction);

  void Refresh();
  void Reload(float fraction);
  void MeasureRows();
  void ShowRowsInView();
  void Show(int dataIndex, int cellIndex);
  void Place(RectTransform& rect, double start, double size) const;
  void Recycle(RecyclingRow* row);

  Ref<Component> source_;
  std::optional<float> pendingReload_;
  bool busy_ = false;
  /// Where each row starts, and where one more would.
  std::vector<double> starts_{0};
  float gap_ = 0;
  /// The rows from `firstShown_` on; null where the source gave none.
  std::deque<Ref<RecyclingRow>> shown_;
  int firstShown_ = 0;
  std::vector<Ref<RecyclingRow>> idle_;
  Ref<RecyclingRow> handedOut_;
};

}  // namespace engine
