#pragma once

#include "engine/ui/controls/Toggle.h"
#include "ui/window/WindowReporter.h"

namespace game {

/// A toggle that reports each change to its window, from its first frame on.
class UIToggle : public engine::Toggle, public WindowReporter {
 public:
  /// See `PlayClickSound`.
  int audioID = 0;
  bool ShowTouchEffect = true;

  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerClick(engine::PointerEventData& event) override;
  /// Reports "on" for the tutorial, silently and without changing.
  void OnGuideClick();

  static void Describe(meta::Class<UIToggle, Toggle>& c);

 protected:
  void Start() override;

 private:
  void ValueChanged(bool on);
};

}  // namespace game
