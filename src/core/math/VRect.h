#pragma once

#include <string>
#include <string_view>

#include "core/math/VInt3.h"

namespace game {

/// An integer rectangle that holds its near edges but not its far ones. Its size may be negative.
class VRect {
 public:
  constexpr VRect() = default;
  constexpr VRect(int left, int top, int width, int height) : corner_(left, top), size_(width, height) {}

  static constexpr VRect MinMaxRect(int left, int top, int right, int bottom) {
    VRect rect(left, top, 0, 0);
    rect.setMax({right, bottom});
    return rect;
  }
  constexpr void Set(int left, int top, int width, int height) { *this = {left, top, width, height}; }

  /// Setting these moves the rectangle and keeps its size.
  constexpr VInt2 position() const { return corner_; }
  constexpr int x() const { return corner_.x; }
  constexpr int y() const { return corner_.y; }
  constexpr VInt2 center() const { return corner_ + halfSize(); }
  constexpr void setPosition(VInt2 value) { corner_ = value; }
  constexpr void setX(int value) { corner_.x = value; }
  constexpr void setY(int value) { corner_.y = value; }
  constexpr void setCenter(VInt2 value) { corner_ = value - halfSize(); }

  /// Setting these keeps the far corner.
  constexpr VInt2 min() const { return corner_; }
  constexpr int xMin() const { return corner_.x; }
  constexpr int yMin() const { return corner_.y; }
  constexpr void setMin(VInt2 value) { *this = MinMaxRect(value.x, value.y, xMax(), yMax()); }
  constexpr void setXMin(int value) { setMin({value, yMin()}); }
  constexpr void setYMin(int value) { setMin({xMin(), value}); }

  /// Setting these keeps the near corner.
  constexpr VInt2 max() const { return corner_ + size_; }
  constexpr int xMax() const { return max().x; }
  constexpr int yMax() const { return max().y; }
  constexpr VInt2 size() const { return size_; }
  constexpr int width() const { return size_.x; }
  constexpr int height() const { return size_.y; }
  constexpr void setMax(VInt2 value) { size_ = value - corner_; }
  constexpr void setXMax(int value) { setMax({value, yMax()}); }
  constexpr void setYMax(int value) { setMax({xMax(), value}); }
  constexpr void setSize(VInt2 value) { size_ = value; }
  constexpr void setWidth(int value) { size_.x = value; }
  constexpr void setHeight(int value) { size_.y = value; }

  /// With `allowInverse`, an axis of negative size counts from its other end. A `VInt3` is tested on x and y.
  bool Contains(VInt2 p) const { return Contains(VInt3(p.x, p.y, 0)); }
  bool Contains(VInt3 p, bool allowInverse = false) const;
  bool Overlaps(VRect o, bool allowInverse = false) const;

  /// The same area with no axis running backwards.
  static VRect OrderMinMax(VRect r);

  int GetHashCode() const;
  std::string ToString(std::string_view format = "F2") const;
  constexpr bool operator==(const VRect&) const = default;

 private:
  constexpr VInt2 halfSize() const { return {size_.x >> 1, size_.y >> 1}; }

  VInt2 corner_;
  VInt2 size_;
};

}  // namespace game
