/*
 * Hooks into the slider's own change event at Start and passes the current value on as a window
 * event.
 */
#include "ui/widgets/UISlider.h"

namespace game {

void UISlider::Start() {
  FindWindow(*this);
  onValueChanged.Add(*this, [this](float) { ValueChanged(); });
}

void UISlider::ValueChanged() {
  FindWindow(*this);
  Report(UIEVENT::SLIDERVALUECHANGE, value());
}

void UISlider::Describe(meta::Class<UISlider, Slider>& c) {
  c.Publish("Game.UI");
  DescribeReporting(c);
}

}  // namespace game
