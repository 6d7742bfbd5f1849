/*
 * Answers containment and overlap questions for rectangles whose axes may run backwards.
 */
#include "core/math/VRect.h"

#include "core/text/Format.h"

namespace game {

bool VRect::Contains(VInt3 p, bool allowInverse) const {
  const auto within = [allowInverse](int value, int from, int to, int size) {
    // An axis from 10 with size -10 holds 10 but not 0; without `allowInverse` its far edge lies
    // below its near one, and no value fits.
    return allowInverse && size < 0 ? from >= value && value > to : from <= value && value < to;
  };
  return within(p.x, xMin(), xMax(), width()) && within(p.y, yMin(), yMax(), height());
}

bool VRect::Overlaps(VRect o, bool allowInverse) const {
  if (allowInverse) return OrderMinMax(*this).Overlaps(OrderMinMax(o));
  // Strict comparisons keep rectangles that merely touch, such as 0 to 10 and 10 to 20, from
  // overlapping.
  return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
}

VRect VRect::OrderMinMax(VRect r) {
  const VInt2 low = VInt2::Min(r.min(), r.max());
  const VInt2 high = VInt2::Max(r.min(), r.max());
  return MinMaxRect(low.x, low.y, high.x, high.y);
}

// Without the shifts, equal x and y would cancel out, as would equal width and height.
int VRect::GetHashCode() const { return x() ^ (width() << 2) ^ (y() >> 2) ^ (height() >> 1); }

std::string VRect::ToString(std::string_view format) const {
  return Format("(x:{0}, y:{1}, width:{2}, height:{3})", ToText(x(), format), ToText(y(), format),
                ToText(width(), format), ToText(height(), format));
}

}  // namespace game
