/*
 * Interpolates a `Vector4` and hands each result to the setter. The first `Show` reads the start;
 * `Rebase` drops it but keeps the change, so the next `Show` begins from the value of that moment.
 */
#include "engine/tween/ValueTween.h"

namespace engine {

ValueTween& ValueTween::Start(Getter get, Setter set, Vector4 end, float duration) {
  if (!end.IsFinite()) throw Error("The end value of a tween must be finite");
  const auto tween = Make<ValueTween>(std::move(get), std::move(set), end, duration);
  Launch(tween);
  return *tween;
}

ValueTween::ValueTween(Getter get, Setter set, Vector4 end, float duration)
    : Tween(Ease::OutQuad), get_(std::move(get)), set_(std::move(set)), end_(end), duration_(SaneSeconds(duration)) {}

void ValueTween::Show(double cycle, float progress) {
  if (!start_) {
    start_ = get_();
    if (change_) end_ = *start_ + *change_;
  }
  // Finished cycles add whole changes: from 0 to 10, cycle 2 at progress 0.5 gives 2.5 and shows
  // 25.
  if (loopType() == LoopType::Incremental) progress += static_cast<float>(cycle);
  // The end is set exactly, without the rounding of the interpolation.
  set_(progress == 1 ? end_ : Vector4::LerpUnclamped(*start_, end_, progress));
}

void ValueTween::Release() {
  Tween::Release();
  get_ = nullptr;
  set_ = nullptr;
}

void ValueTween::Rebase() {
  if (start_ && !change_) change_ = end_ - *start_;
  start_.reset();
}

}  // namespace engine
