/*
 * Turns page numbers into scroll positions and back, and eases a scroll rect towards such a
 * position.
 */
#include "ui/scroll/PageStops.h"

#include <cmath>

#include "engine/platform/Time.h"
#include "engine/ui/controls/ScrollRect.h"

namespace game {

// Of 5 pages, page 1 sits at 1 / 4 = 0.25. A single page would divide by zero, hence the 0.
float PageStops::PositionOf(int page) const {
  return count > 1 ? engine::Clamp01(static_cast<float>(page) / static_cast<float>(count - 1)) : 0;
}

// With no pages this still returns 0, which Has rejects.
int PageStops::NearestTo(float position) const {
  int nearest = 0;
  for (int page = 1; page < count; ++page) {
    if (std::abs(PositionOf(page) - position) < std::abs(PositionOf(nearest) - position)) nearest = page;
  }
  return nearest;
}

void GlideTowards(engine::ScrollRect& scroll, int axis, float target, float speed) {
  // Easing on through the last rounding errors would never let the canvas rest.
  constexpr float kArrived = 1e-5f;
  const float position = scroll.normalizedPosition()[axis];
  // A rect that still has velocity is written to even at its target.
  if (std::abs(position - target) < kArrived && scroll.velocity()[axis] == 0) return;
  const float next = engine::Lerp(position, target, engine::Time::deltaTime() * speed);
  axis == 0 ? scroll.setHorizontalNormalizedPosition(next) : scroll.setVerticalNormalizedPosition(next);
}

}  // namespace game
