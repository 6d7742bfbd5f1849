/*
 * Wraps, steps and smooths single numbers and angles. Repeat is the base: PingPong and DeltaAngle
 * fold its result, and LerpAngle builds on DeltaAngle. SmoothDamp keeps its state in the caller's
 * `velocity`, which must be passed back in at the next step.
 */
#include "engine/math/Scalar.h"

#include <algorithm>

namespace engine {

float Repeat(float value, float length) {
  // Written as a negation so that a NaN length also gives 0.
  if (!(length > 0)) return 0;
  // Rounding down makes negative values wrap upwards: -30 with length 360 gives -30 + 360 = 330.
  // The clamp catches results that rounding pushes just outside the range.
  return Clamp(value - std::floor(value / length) * length, 0, length);
}

// For value 4 and length 3, Repeat gives 4 within 6, and 3 - |4 - 3| is 2, on the way back.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes -20
  // below.
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  constexpr float kShortestTime = 1e-4F;
  smoothTime = std::max(kShortestTime, smoothTime);
  const float frequency = 2 / smoothTime;
  const float reach = maxSpeed * smoothTime;
  // Limits the speed by acting as if the target were at most `reach` away; `current - offset`
  // below is that nearer target.
  const float offset = Clamp(current - target, -reach, reach);
  const float decay = std::exp(-frequency * deltaTime);
  const float drift = (velocity + frequency * offset) * deltaTime;
  const float next = current - offset + (offset + drift) * decay;
  // True when the step has reached or passed the real target from either side. Stopping there with
  // no velocity prevents overshoot.
  if ((target > current) == (next > target)) {
    velocity = 0;
    return target;
  }
  velocity = (velocity - frequency * drift) * decay;
  return next;
}

bool Approximately(float a, float b) {
  constexpr float kTolerance = 1e-6F;
  // The exact test is needed for two zeros, whose tolerance is 0, and for equal infinities, whose
  // difference is NaN.
  return a == b || std::abs(b - a) < kTolerance * std::max(std::abs(a), std::abs(b));
}

}  // namespace engine
