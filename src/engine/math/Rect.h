#pragma once

#include "engine/math/Vector.h"

namespace engine {

/// An upright rectangle, given by its lowest corner and its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
  constexpr Rect(Vector2 corner, Vector2 extent) : Rect(corner.x, corner.y, extent.x, extent.y) {}
  static constexpr Rect MinMax(Vector2 low, Vector2 high) { return {low, high - low}; }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  constexpr Vector2 position() const { return min(); }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return min() + size() / 2; }
  constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }

  /// The low edges are inside and the high edges outside, so that neighbours share no point.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
  constexpr bool Overlaps(Rect other) const {
    return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
  }
  /// The area that both cover, with no size where they do not meet.
  static constexpr Rect Intersection(Rect a, Rect b) {
    const Vector2 low = Vector2::Max(a.min(), b.min());
    return MinMax(low, Vector2::Max(low, Vector2::Min(a.max(), b.max())));
  }

  friend constexpr bool operator==(Rect, Rect) = default;

  static void Describe(meta::Class<Rect>& c);
};

}  // namespace engine
