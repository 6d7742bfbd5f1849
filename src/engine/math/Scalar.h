#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

namespace engine {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDeg2Rad = kPi / 180;
inline constexpr float kRad2Deg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Unlike `std::clamp`, this is defined for crossed limits (the lower one is tested first). NaN gives `low`.
template <typename T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  if (!(value >= low)) return low;
  return value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) { return value >= 0 ? 1.0F : -1.0F; }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
/// `t` is clamped to 0..1.
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Like `Lerp`, easing in and out at the ends.
constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

/// Wraps `value` into 0..length, negative values too; 0 when the length is not positive.
float Repeat(float value, float length);
/// Runs back and forth between 0 and `length` as `value` grows.
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in degrees (-180..180).
float DeltaAngle(float from, float to);
/// Like `Lerp` for degrees, the short way round.
float LerpAngle(float from, float to, float t);
/// Steps at most `maxDelta` towards the target and never past it.
float MoveTowards(float current, float target, float maxDelta);
/// One step of a critically damped spring that arrives in about `smoothTime` seconds and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
/// Equal but for rounding, relative to the larger magnitude.
bool Approximately(float a, float b);

/// Truncates towards zero like a cast, but is defined for every value: it saturates, and NaN gives 0.
template <std::integral Int = int>
constexpr Int ToInt(double value) {
  using Limits = std::numeric_limits<Int>;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value > static_cast<double>(Limits::min())) return static_cast<Int>(value);
  return value <= static_cast<double>(Limits::min()) ? Limits::min() : Int{0};
}
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }
/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }

}  // namespace engine
