/*
 * Connects a recycling list to script callbacks. Start makes the component the source of its
 * Scroller, which can then ask it for the row count, sizes and rows. GetCellView takes a row from
 * the list, names it after its index and lets OnGetCellView fill it. Later, RefreshUI has the rows
 * in view refresh themselves through OnRefreshCellView, and GetCellObj finds a row by its name.
 */
#include "ui/scroll/RecyclingListView.h"

#include <string>

#include "framework/lua/CallbackType.h"

namespace game {
namespace {

/// Calls a copy, because the script may replace its callback from inside it.
void Notify(const CellViewEventDelegate& callback, const engine::Component& row) {
  if (callback) CellViewEventDelegate{callback}(row.gameObject());
}

}  // namespace

void RecyclingListViewCell::RefreshCellView() { Notify(OnRefreshCellView, *this); }

void RecyclingListView::Start() {
  if (!Scroller || !CellViewPrefab) return engine::Log::Error("请设置scroller 和 cellViewPrefab");
  Scroller->setSource(this);
  Scroller->onRowVisibilityChanged.Add(*this, [this](const engine::RecyclingRow& row) {
    // The event's row may be inactive, and then the script is not told.
    if (row.active()) Notify(OnCellViewVisiable, row);
  });
}

void RecyclingListView::SetCellCount(int cellCount, bool isReloadData) {
  _CellCount = cellCount;
  // The fraction is kept, not the row: a list halfway down at 20 rows is halfway down again at 40,
  // with other rows in view.
  if (isReloadData && Scroller) Scroller->ReloadData(Scroller->scrollFraction());
}

void RecyclingListView::RefreshUI() const {
  if (!Scroller) return;
  for (engine::RecyclingRow* row : Scroller->activeRows()) {
    if (row->alive() && row->active()) row->RefreshCellView();
  }
}

engine::SceneObject* RecyclingListView::GetCellObj(int dataIndex) const {
  // The name has to be formed just as in GetCellView, since the lookup has nothing else to go by.
  return Scroller ? Scroller->container().gameObject().FindChild(std::to_string(dataIndex)) : nullptr;
}

float RecyclingListView::GetCellViewSize(engine::RecyclingList*, int dataIndex) {
  // Calls a copy for the same reason as Notify.
  return OnCellViewSize ? CellViewSizeDelegate{OnCellViewSize}(dataIndex) : CellViewSize;
}

engine::RecyclingRow* RecyclingListView::GetCellView(engine::RecyclingList* list, int dataIndex, int) {
  if (!list || !CellViewPrefab) return nullptr;
  const engine::Ref<engine::RecyclingRow> row = list->GetCellView(*CellViewPrefab);
  if (!row) return nullptr;
  // Named before the callback, which gets only the object and no index, so the script can read the
  // index from the name.
  row->gameObject().name = std::to_string(dataIndex);
  Notify(OnGetCellView, *row);
  return row;
}

void RecyclingListViewCell::Describe(meta::Class<RecyclingListViewCell, RecyclingRow>& c) {
  c.Publish("Game.UI");
  c.Field<&RecyclingListViewCell::OnRefreshCellView>("OnRefreshCellView", Script);
  c.Method<&RecyclingListViewCell::RefreshCellView>("RefreshCellView");
}

void RecyclingListView::Describe(meta::Class<RecyclingListView, Component>& c) {
  c.Publish("Game.UI");
  PublishCallbackType("Game.UI", "CellViewSizeDelegate");
  PublishCallbackType("Game.UI", "CellViewEventDelegate");
  c.Field<&RecyclingListView::OnCellViewSize>("OnCellViewSize", Script);
  c.Field<&RecyclingListView::OnGetCellView>("OnGetCellView", Script);
  c.Field<&RecyclingListView::OnCellViewVisiable>("OnCellViewVisiable", Script);
  c.Field<&RecyclingListView::Scroller>("Scroller", Saved | Script);
  c.Field<&RecyclingListView::CellViewPrefab>("CellViewPrefab", Saved | Script);
  c.Field<&RecyclingListView::CellViewSize>("CellViewSize", Saved | Script);
  c.Method<&RecyclingListView::SetCellCount>("SetCellCount");
  c.Method<&RecyclingListView::RefreshUI>("RefreshUI");
  c.Method<&RecyclingListView::GetCellObj>("GetCellObj");
  c.Method<&RecyclingListView::GetNumberOfCells>("GetNumberOfCells");
  c.Method<&RecyclingListView::GetCellViewSize>("GetCellViewSize");
  c.Method<&RecyclingListView::GetCellView>("GetCellView");
}

}  // namespace game
