#pragma once

#include "engine/ui/controls/ScrollRect.h"
#include "ui/window/WindowReporter.h"

namespace game {

/// A scroll rect that reports its drags to its window.
class ReportingScrollRect : public engine::ScrollRect, public WindowReporter {
 public:
  /// Whether every step of a drag is reported.
  bool enableOnDragEvent = false;
  /// When false, drags are reported and move nothing.
  bool enableDrag = true;

  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;

  static void Describe(meta::Class<ReportingScrollRect, ScrollRect>& c);

 protected:
  ReportingScrollRect() = default;

  void Start() override { FindWindow(*this); }
};

/// The reporting scroll rect that scripts know.
class UIScrollRectSimple : public ReportingScrollRect {
 public:
  static void Describe(meta::Class<UIScrollRectSimple, ReportingScrollRect>& c);
};

}  // namespace game
