#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/RecyclingList.h"

namespace game {

using CellViewSizeDelegate = std::function<float(int dataIndex)>;
using CellViewEventDelegate = std::function<void(engine::SceneObject& goCell)>;

/// A row of a `RecyclingListView`.
class RecyclingListViewCell : public engine::RecyclingRow {
 public:
  CellViewEventDelegate OnRefreshCellView;

  void RefreshCellView() override;

  static void Describe(meta::Class<RecyclingListViewCell, RecyclingRow>& c);
};

/// Lets a script feed a recycling list. The object of a row in view is named after its data index, counted from 0.
class RecyclingListView : public engine::Component, public engine::RecyclingSource {
 public:
  CellViewSizeDelegate OnCellViewSize;
  /// Fills a row that was handed out for an index.
  CellViewEventDelegate OnGetCellView;
  /// Called once such a row is in place.
  CellViewEventDelegate OnCellViewVisiable;
  engine::Ref<engine::RecyclingList> Scroller;
  engine::AssetRef<RecyclingListViewCell> CellViewPrefab;
  /// Of every row, unless `OnCellViewSize` is set.
  float CellViewSize = 0;

  /// The count takes effect with the next reload. This one keeps the list scrolled to the same fraction.
  void SetCellCount(int cellCount, bool isReloadData);
  /// Refreshes the rows in view.
  void RefreshUI() const;
  /// Null for a row that is not in view.
  engine::SceneObject* GetCellObj(int dataIndex) const;

  int GetNumberOfCells(engine::RecyclingList*) override { return _CellCount; }
  float GetCellViewSize(engine::RecyclingList* list, int dataIndex) override;
  engine::RecyclingRow* GetCellView(engine::RecyclingList* list, int dataIndex, int cellIndex) override;

  static void Describe(meta::Class<RecyclingListView, Component>& c);

 protected:
  void Start() override;

 private:
  int _CellCount = 0;
};

}  // namespace game
