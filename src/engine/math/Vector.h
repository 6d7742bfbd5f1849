/*
 * Gives vectors of two, three and four floats the same arithmetic out of one template. Each struct
 * hands itself to `VectorOperations` as `V` and supplies its axes, `Zip`, `Dot`, equality and
 * indexing. The base builds its arithmetic on `Zip`, directly or through `Map`, and its lengths on
 * `Dot`, so it never names an axis. Nothing here keeps shared state, and operands of the
 * arithmetic are taken by value.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/meta/Fwd.h"

namespace engine {

/// What vectors of every size share. `V` supplies `Zip`, which combines two vectors axis by axis, and `Dot`.
template <typename V>
struct VectorOperations {
  /// A vector shorter than this has no direction.
  static constexpr float kEpsilon = 1e-5F;

  static constexpr V zero() { return {}; }
  static constexpr V one() {
    // The lambda ignores the axis it is given, so the zero vector serves only to visit every axis.
    return Map(V{}, [](float) { return 1.0F; });
  }

  // Compares lengths without a root: (3, 4) gives 25, where `magnitude()` gives 5.
  constexpr float sqrMagnitude() const { return V::Dot(self(), self()); }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  /// The same direction at length 1, or zero when there is no direction.
  V normalized() const {
    const float length = magnitude();
    // A NaN length fails this comparison too and gives zero. The test also keeps the division away
    // from a length of zero.
    return length > kEpsilon ? self() / length : V{};
  }
  // A finite axis adds zero to the sum and a NaN or infinite one makes it NaN. Multiplying by zero
  // also keeps large finite axes, such as 1e30, from overflowing as their squares would.
  bool IsFinite() const { return std::isfinite(V::Dot(self(), V{})); }  // Infinity times zero is NaN.

  static float Distance(V a, V b) { return (a - b).magnitude(); }
  /// The unsigned angle between two directions in degrees; 0 when either is zero.
  static float Angle(V a, V b) {
    a = a.normalized();
    b = b.normalized();
    // An exact comparison is enough, because `normalized()` returns `V{}` itself when there is no
    // direction.
    if (a == V{} || b == V{}) return 0;
    // For unit vectors the difference is twice the sine of half the angle, and the sum twice its
    // cosine. (1, 0) and (0, 1) give two equal lengths, so 45 degrees, doubled to 90. Unlike an
    // arc cosine of `Dot`, this stays accurate near 0 and 180.
    return 2 * std::atan2((a - b).magnitude(), (a + b).magnitude()) * kRad2Deg;
  }
  /// `t` is clamped to 0..1.
  static constexpr V Lerp(V from, V to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
  // A `t` outside 0..1 goes on along the line: from 2 to 6 at 1.5 gives 8.
  static constexpr V LerpUnclamped(V from, V to, float t) { return from + (to - from) * t; }
  /// The product axis by axis.
  static constexpr V Scale(V a, V b) {
    return V::Zip(a, b, [](float p, float q) { return p * q; });
  }
  static constexpr V Min(V a, V b) {
    return V::Zip(a, b, [](float p, float q) { return std::min(p, q); });
  }
  static constexpr V Max(V a, V b) {
    return V::Zip(a, b, [](float p, float q) { return std::max(p, q); });
  }
  static V Abs(V v) {
    return Map(v, [](float p) { return std::abs(p); });
  }
  /// Steps at most `maxDistance` towards the target and never past it.
  static V MoveTowards(V current, V target, float maxDistance) {
    const float distance = Distance(current, target);
    // The test for zero matters when `maxDistance` is negative, as the second test then fails and
    // the next line would divide by zero.
    if (distance == 0 || distance <= maxDistance) return target;
    return current + (target - current) / distance * maxDistance;
  }
  static V ClampMagnitude(V v, float maxLength) { return v.magnitude() > maxLength ? v.normalized() * maxLength : v; }

  friend constexpr V operator+(V a, V b) {
    return V::Zip(a, b, [](float p, float q) { return p + q; });
  }
  friend constexpr V operator-(V a, V b) {
    return V::Zip(a, b, [](float p, float q) { return p - q; });
  }
  friend constexpr V operator-(V v) { return v * -1; }
  friend constexpr V operator*(V v, float s) {
    return Map(v, [s](float p) { return p * s; });
  }
  friend constexpr V operator*(float s, V v) { return v * s; }
  // A zero `s` is not caught: the axes become infinite or NaN, so callers test first, as
  // `normalized()` does.
  friend constexpr V operator/(V v, float s) {
    return Map(v, [s](float p) { return p / s; });
  }
  friend constexpr V& operator+=(V& a, V b) { return a = a + b; }
  friend constexpr V& operator-=(V& a, V b) { return a = a - b; }
  friend constexpr V& operator*=(V& v, float s) { return v = v * s; }
  friend constexpr V& operator/=(V& v, float s) { return v = v / s; }

 private:
  // Valid only because each struct derives from the base made for itself; naming another struct as
  // `V` would break the cast.
  constexpr const V& self() const { return static_cast<const V&>(*this); }
  static constexpr V Map(V v, auto f) {
    return V::Zip(v, v, [f](float p, float) { return f(p); });
  }
};

struct Vector2 : VectorOperations<Vector2> {
  // The axes must default to zero, since the base takes `V{}` for the zero vector.
  float x = 0;
  float y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }
  static constexpr Vector2 left() { return {-1, 0}; }
  static constexpr Vector2 right() { return {1, 0}; }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  /// Positive when `b` lies anticlockwise of `a`.
  static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
  static constexpr Vector2 Zip(Vector2 a, Vector2 b, auto f) { return {f(a.x, b.x), f(a.y, b.y)}; }

  // The index is not checked: whatever is not 0 means `y`.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
  // Exact, without a tolerance; a vector with a NaN axis does not even equal itself.
  friend constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

  static void Describe(meta::Class<Vector2>& c);
};

/// A point or direction in left-handed space: x right, y up, z forward.
struct Vector3 : VectorOperations<Vector3> {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  constexpr explicit Vector3(Vector2 v, float z = 0) : x(v.x), y(v.y), z(z) {}
  constexpr explicit operator Vector2() const { return {x, y}; }

  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Swapping the operands flips the sign: `right()` by `up()` gives `forward()`, (0, 0, 1), and
  // `up()` by `right()` gives `back()`.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Zip(Vector3 a, Vector3 b, auto f) { return {f(a.x, b.x), f(a.y, b.y), f(a.z, b.z)}; }

  constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
  constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }
  friend constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

  static void Describe(meta::Class<Vector3>& c);
};

struct Vector4 : VectorOperations<Vector4> {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  // `z` and `w` keep their default of zero.
  constexpr explicit Vector4(Vector2 v) : x(v.x), y(v.y) {}
  constexpr explicit Vector4(Vector3 v, float w = 0) : x(v.x), y(v.y), z(v.z), w(w) {}
  constexpr explicit operator Vector2() const { return {x, y}; }
  // Drops `w` without dividing by it.
  constexpr explicit operator Vector3() const { return {x, y, z}; }

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static constexpr Vector4 Zip(Vector4 a, Vector4 b, auto f) {
    return {f(a.x, b.x), f(a.y, b.y), f(a.z, b.z), f(a.w, b.w)};
  }

  constexpr float& operator[](int axis) { return axis < 2 ? (axis == 0 ? x : y) : (axis == 2 ? z : w); }
  constexpr float operator[](int axis) const { return axis < 2 ? (axis == 0 ? x : y) : (axis == 2 ? z : w); }
  friend constexpr bool operator==(Vector4 a, Vector4 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
  }

  static void Describe(meta::Class<Vector4>& c);
};

}  // namespace engine
