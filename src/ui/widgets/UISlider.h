#pragma once

#include "engine/ui/controls/Slider.h"
#include "ui/window/WindowReporter.h"

namespace game {

/// A slider that reports each change to its window, from its first frame on.
class UISlider : public engine::Slider, public WindowReporter {
 public:
  static void Describe(meta::Class<UISlider, Slider>& c);

 protected:
  void Start() override;

 private:
  void ValueChanged();
};

}  // namespace game
