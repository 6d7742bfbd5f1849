#include "ui/scroll/ReportingScrollRect.h"

#include "ui/scroll/ScrollPhase.h"

namespace game {

void ReportingScrollRect::OnBeginDrag(engine::PointerEventData& event) {
  ScrollRect::OnBeginDrag(event);
  Report(UIEVENT::SCROLLDRAG, ScrollPhase::Begin);
}

void ReportingScrollRect::OnDrag(engine::PointerEventData& event) {
  if (enableDrag) ScrollRect::OnDrag(event);
  if (enableOnDragEvent) Report(UIEVENT::SCROLLDRAG, ScrollPhase::Step);
}

void ReportingScrollRect::OnEndDrag(engine::PointerEventData& event) {
  ScrollRect::OnEndDrag(event);
  Report(UIEVENT::SCROLLDRAG, ScrollPhase::End);
}

void ReportingScrollRect::Describe(meta::Class<ReportingScrollRect, ScrollRect>& c) {
  DescribeReporting(c);
  c.Field<&ReportingScrollRect::enableOnDragEvent>("enableOnDragEvent", Saved | Script);
  c.Field<&ReportingScrollRect::enableDrag>("enableDrag", Saved | Script);
}

void UIScrollRectSimple::Describe(meta::Class<UIScrollRectSimple, ReportingScrollRect>& c) {
  c.Publish("Game.UI");
  c.Method<&UIScrollRectSimple::OnBeginDrag>("OnBeginDrag");
  c.Method<&UIScrollRectSimple::OnDrag>("OnDrag");
  c.Method<&UIScrollRectSimple::OnEndDrag>("OnEndDrag");
}

}  // namespace game
