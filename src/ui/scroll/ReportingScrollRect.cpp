/*
 * Runs the ordinary scroll rect and reports the beginning, steps and end of a drag to the window.
 * Each handler lets the base class act first, so the report follows the movement. The settings are
 * described twice: by the base as saved data, and by UIScrollRectSimple for scripts.
 */
#include "ui/scroll/ReportingScrollRect.h"

#include "ui/scroll/ScrollPhase.h"

namespace game {

void ReportingScrollRect::OnBeginDrag(engine::PointerEventData& event) {
  ScrollRect::OnBeginDrag(event);
  Report(UIEVENT::SCROLLDRAG, ScrollPhase::Begin);
}

void ReportingScrollRect::OnDrag(engine::PointerEventData& event) {
  // The two switches are independent: with enableDrag off and enableOnDragEvent on, the window
  // hears of each step although the step moves nothing.
  if (enableDrag) ScrollRect::OnDrag(event);
  if (enableOnDragEvent) Report(UIEVENT::SCROLLDRAG, ScrollPhase::Step);
}

void ReportingScrollRect::OnEndDrag(engine::PointerEventData& event) {
  ScrollRect::OnEndDrag(event);
  Report(UIEVENT::SCROLLDRAG, ScrollPhase::End);
}

void ReportingScrollRect::Describe(meta::Class<ReportingScrollRect, ScrollRect>& c) {
  DescribeReporting(c, Saved);
  c.Field<&ReportingScrollRect::enableOnDragEvent>("enableOnDragEvent", Saved);
  c.Field<&ReportingScrollRect::enableDrag>("enableDrag", Saved);
}

// The shared base stays out of scripts' sight, so that the scroll rect of scene data does too.
void UIScrollRectSimple::Describe(meta::Class<UIScrollRectSimple, ReportingScrollRect>& c) {
  c.Publish("Game.UI");
  DescribeReporting(c, Script);
  c.Field<&ReportingScrollRect::enableOnDragEvent>("enableOnDragEvent", Script);
  c.Field<&ReportingScrollRect::enableDrag>("enableDrag", Script);
  c.Method<&UIScrollRectSimple::OnBeginDrag>("OnBeginDrag");
  c.Method<&UIScrollRectSimple::OnDrag>("OnDrag");
  c.Method<&UIScrollRectSimple::OnEndDrag>("OnEndDrag");
}

}  // namespace game
