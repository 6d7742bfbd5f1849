#pragma once

#include "engine/meta/Fwd.h"

namespace engine {

class RectTransform;
class SceneObject;

/// The room that something wants along one axis.
struct Demand {
  float min = 0;
  float preferred = 0;  ///< Never below `min`.
  float flexible = 0;   ///< Its share of what is left over.
};

/// The layout pass. Once a frame it lays out the trees of groups in which something has changed: all widths first,
/// then the heights, which may depend on them.
class Layout {
 public:
  /// Has the layout that a rectangle is part of made again.
  static void MarkDirty(RectTransform& rect);
  /// Makes the dirty layouts now, for code that needs their sizes before the frame gets there.
  static void Flush();

  /// What the enabled layout sources of an object ask for. Axis 0 is the width.
  static Demand DemandOf(const SceneObject& object, int axis);

  static void Describe(meta::Class<Layout>& c);
};

}  // namespace engine
