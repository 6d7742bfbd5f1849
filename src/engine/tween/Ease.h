#pragma once

namespace engine {

/// Easing curves. Templates and scripts store these numbers, so the order is fixed.
enum class Ease {
  Default,  ///< The same as `OutQuad`.
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,  ///< To the end, back, and to the end again. The other flashes ease each of these legs.
  InFlash,
  OutFlash,
  InOutFlash,
};

/// How far a value has come when `time` (0..1) of its way has passed: exactly 0 at the start and 1 at the end, and
/// outside that range where the curve overshoots. A number that names no curve counts as `Default`.
float EvaluateEase(Ease ease, float time);

/// Lets data and scripts name the curves.
void DescribeEase();

}  // namespace engine
