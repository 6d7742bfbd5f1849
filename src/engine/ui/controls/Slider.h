#pragma once

#include "engine/meta/Event.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between two limits, shown by a fill and a handle and set by pressing or dragging.
class Slider : public Selectable, public InitializePotentialDragHandler, public DragHandler {
 public:
  Event<float> onValueChanged;

  float value() const { return value_; }
  /// Clamped to the limits.
  void setValue(float value);
  void SetValueWithoutNotify(float value);
  /// The value as a fraction of the way between the limits.
  float normalizedValue() const { return InverseLerp(minValue_, maxValue_, value_); }
  void setNormalizedValue(float fraction) { setValue(Lerp(minValue_, maxValue_, fraction)); }

  float minValue() const { return minValue_; }
  void setMinValue(float limit) { Configure(minValue_, limit); }
  float maxValue() const { return maxValue_; }
  void setMaxValue(float limit) { Configure(maxValue_, limit); }
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool on) { Configure(wholeNumbers_, on); }
  SliderDirection direction() const { return direction_; }
  void setDirection(SliderDirection direction) { Configure(direction_, direction); }

  /// Is anchored to the value's part of its parent; a filled image gets the value as its fill amount instead.
  RectTransform* fillRect() const { return fillRect_; }
  void setFillRect(RectTransform* rect) { Configure(fillRect_, rect); }
  /// Is anchored to the value's place in its parent.
  RectTransform* handleRect() const { return handleRect_; }
  void setHandleRect(RectTransform* rect) { Configure(handleRect_, rect); }

  void OnPointerDown(PointerEventData& event) override;
  void OnInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
  void OnDrag(PointerEventData& event) override;

  static void Describe(meta::Class<Slider, Selectable>& c);

 protected:
  void OnEnable() override;

 private:
  template <class Field, class Value>
  void Configure(Field& field, Value setting) {
    field = setting;
    setValue(value_);
  }

  int axis() const { return direction_ >= SliderDirection::BottomToTop ? 1 : 0; }
  bool reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  }
  void ShowValue();
  void Anchor(RectTransform& rect, float from, float to) const;
  /// The rectangle whose length stands for the range.
  const RectTransform& Track() const;
  /// Where the pointer is along the track, 0 at the lower limit and 1 at the upper.
  std::optional<float> FractionAt(const PointerEventData& event) const;
  void Follow(const PointerEventData& event);

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  float grip_ = 0;  ///< How far from the value the handle was seized, as a fraction.
};

}  // namespace engine
