/*
 * Registers the scroll views and rects first, then the pages and their dots, the centring
 * component, and the recycling list with its row.
 */
#include "ui/scroll/Register.h"

#include "ui/scroll/RecyclingListView.h"
#include "ui/scroll/UICenterOnChild.h"
#include "ui/scroll/UIScrollPageDot.h"
#include "ui/scroll/UIScrollRing.h"
#include "ui/scroll/UIScrollView.h"

namespace game {

void RegisterScrollers() {
  meta::Register<UIScrollView, UIScrollRing, UIScrollRect, UIScrollRectSimple>();
  meta::Register<UIScrollPage, UIScrollPageDot, UICenterOnChild, RecyclingListView, RecyclingListViewCell>();
}

}  // namespace game
