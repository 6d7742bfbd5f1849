/*
 * Keeps a target position for the current page and eases the scroll rect towards it each frame.
 * InitPageArray gathers the pages, GoTo checks a page number and sets the target, and Update
 * glides there unless a drag is under way. Letting go picks the nearest page.
 */
#include "ui/scroll/UICenterOnChild.h"

#include <algorithm>

namespace game {

void UICenterOnChild::InitPageArray() {
  if (!UIGrid) return;
  // Dead objects leave the list first. Children not yet listed are then appended, so known pages
  // keep their order and a new child comes last, wherever it stands in the grid.
  std::erase_if(items, [](const engine::SceneObject* item) { return !item; });
  for (engine::SceneObject* child : UIGrid->gameObject().children()) {
    if (child->activeSelf() && std::find(items.begin(), items.end(), child) == items.end()) items.emplace_back(child);
  }
  pageArray.count = static_cast<int>(items.size());
  // With no pages this asks for -1, which GoTo ignores.
  if (currentPage >= pageArray.count) GoTo(pageArray.count - 1);
}

void UICenterOnChild::Update() {
  if (isDrag || !scrollRect || (!scrollRect->horizontal && !scrollRect->vertical)) return;
  GlideTowards(*scrollRect, axis(), targetPagePosition, scrollSpeed);
}

void UICenterOnChild::OnEndDrag(engine::PointerEventData&) {
  isDrag = false;
  if (scrollRect) GoTo(pageArray.NearestTo(scrollRect->normalizedPosition()[axis()]));
}

void UICenterOnChild::SetCurrentPageIndex(int index) {
  InitPageArray();
  GoTo(index);
}

void UICenterOnChild::GoTo(int page) {
  if (!pageArray.Has(page)) return;
  currentPage = page;
  targetPagePosition = pageArray.PositionOf(page);
}

void UICenterOnChild::Describe(meta::Class<UICenterOnChild, Component>& c) {
  c.Publish("Game.UI");
  c.Field<&UICenterOnChild::UIGrid>("UIGrid", Saved | Script);
  c.Field<&UICenterOnChild::scrollSpeed>("scrollSpeed", Saved | Script);
  c.Method<&UICenterOnChild::OnBeginDrag>("OnBeginDrag");
  c.Method<&UICenterOnChild::OnEndDrag>("OnEndDrag");
  c.Method<&UICenterOnChild::ToLeft>("ToLeft");
  c.Method<&UICenterOnChild::ToRight>("ToRight");
  c.Method<&UICenterOnChild::GetCurrentPageIndex>("GetCurrentPageIndex");
  c.Method<&UICenterOnChild::GetTotalPages>("GetTotalPages");
  c.Method<&UICenterOnChild::SetCurrentPageIndex>("SetCurrentPageIndex");
}

}  // namespace game
