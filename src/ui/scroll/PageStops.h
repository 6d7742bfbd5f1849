#pragma once

namespace engine {
class ScrollRect;
}

namespace game {

/// Pages that sit evenly between the normalized positions 0 and 1 of a scroll rect. A lone page sits at 0.
struct PageStops {
  int count = 0;

  bool Has(int page) const { return page >= 0 && page < count; }
  float PositionOf(int page) const;
  /// Of two that are equally near, the first.
  int NearestTo(float position) const;
};

/// One frame of easing a scroll rect along an axis (0 is x) towards a normalized position; `speed` is per second.
void GlideTowards(engine::ScrollRect& scroll, int axis, float target, float speed);

}  // namespace game
