/*
 * Turns pointer positions into a value and the value into anchors. A press or drag runs through
 * `FractionAt` and `Follow` to the normalized value; `ShowValue` then places the fill and the
 * handle by that fraction. `Track` and `Anchor` refer to the same parent rectangle, so the handle
 * ends up under the pointer.
 */
#include "engine/ui/controls/Slider.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace engine {

void Slider::setValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compares the stored values, so an input that rounds or clamps to the old value raises nothing.
  // NaN differs even from itself and needs its own test.
  if (value_ != before && !std::isnan(value_)) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  // Clamps after rounding, so the result stays within limits that are not whole.
  value_ = Clamp(wholeNumbers_ ? std::round(value) : value, minValue_, maxValue_);
  ShowValue();
}

void Slider::OnPointerDown(PointerEventData& event) {
  Selectable::OnPointerDown(event);
  // The base class makes this check for itself but does not return the result.
  if (!Accepts(event)) return;
  const bool onHandle = handleRect_ && handleRect_->ContainsScreenPoint(event.position, event.pressCamera);
  // Remembers how far off the value the handle was seized, so it does not jump. Seized at 0.53
  // with the value at 0.5, the grip is 0.03, and dragging to 0.73 gives 0.7. A press beside the
  // handle has no grip and moves the value there.
  grip_ = onHandle ? FractionAt(event).value_or(normalizedValue()) - normalizedValue() : 0;
  if (!onHandle) Follow(event);
}

void Slider::OnDrag(PointerEventData& event) {
  if (Accepts(event)) Follow(event);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  ShowValue();
}

void Slider::ShowValue() {
  // Changes made while inactive are shown by `OnEnable`.
  if (!isActiveAndEnabled()) return;
  const float fraction = normalizedValue();
  if (fillRect_) {
    Image* image = fillRect_->GetComponent<Image>();
    const bool filled = image && image->drawMode() == ImageDrawMode::Filled;
    if (filled) image->setFillAmount(fraction);
    // A filled image cuts itself off at the fraction, so its rectangle spans the whole track;
    // shortening that too would apply the fraction twice.
    Anchor(*fillRect_, 0, filled ? 1 : fraction);
  }
  // Equal anchors pin the handle to one point of the track.
  if (handleRect_) Anchor(*handleRect_, fraction, fraction);
}

void Slider::Anchor(RectTransform& rect, float from, float to) const {
  Vector2 low = rect.anchorMin();
  Vector2 high = rect.anchorMax();
  // When reversed, the ends swap as they are mirrored, so low stays below high: 0 to 0.3 becomes
  // 0.7 to 1.
  low[axis()] = reversed() ? 1 - to : from;
  high[axis()] = reversed() ? 1 - from : to;
  rect.setAnchorMin(low);
  rect.setAnchorMax(high);
}

// Anchors are fractions of the parent's rectangle, so the pointer is measured in that one too.
const RectTransform& Slider::Track() const {
  const RectTransform* part = handleRect_ ? handleRect_ : fillRect_;
  const auto* track = part ? dynamic_cast<const RectTransform*>(part->parent().get()) : nullptr;
  return track ? *track : rectTransform();
}

std::optional<float> Slider::FractionAt(const PointerEventData& event) const {
  const RectTransform& track = Track();
  const std::optional<Vector2> point = track.ScreenPointToLocal(event.position, event.pressCamera);
  const float length = track.rect().size()[axis()];
  // An empty track has no fraction, and `Follow` then leaves the value alone.
  if (!point || length <= 0) return std::nullopt;
  // On a track from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
  // Beyond the ends it goes below 0 or above 1.
  const float fraction = (*point - track.rect().min())[axis()] / length;
  return reversed() ? 1 - fraction : fraction;
}

void Slider::Follow(const PointerEventData& event) {
  if (const std::optional<float> fraction = FractionAt(event)) setNormalizedValue(*fraction - grip_);
}

void Slider::Describe(meta::Class<Slider, Selectable>& c) {
  using enum SliderDirection;
  meta::Enum<LeftToRight, RightToLeft, BottomToTop, TopToBottom>().Publish("Engine");
  c.Publish("Engine");
  c.Property<&Slider::fillRect, &Slider::setFillRect>("fillRect", Saved | Script);
  c.Property<&Slider::handleRect, &Slider::setHandleRect>("handleRect", Saved | Script);
  c.Property<&Slider::direction, &Slider::setDirection>("direction", Saved | Script);
  c.Property<&Slider::minValue, &Slider::setMinValue>("minValue", Saved | Script);
  c.Property<&Slider::maxValue, &Slider::setMaxValue>("maxValue", Saved | Script);
  c.Property<&Slider::wholeNumbers, &Slider::setWholeNumbers>("wholeNumbers", Saved | Script);
  c.Property<&Slider::value, &Slider::setValue>("value", Saved | Script);
  c.Property<&Slider::normalizedValue, &Slider::setNormalizedValue>("normalizedValue", Script);
  c.Field<&Slider::onValueChanged>("onValueChanged", Saved | Script);
  c.Method<&Slider::SetValueWithoutNotify>("SetValueWithoutNotify");
}

}  // namespace engine
