#pragma once

#include "engine/ui/VertexBuffer.h"

namespace engine {

enum class FillMethod {
  Horizontal,  ///< From the left (origin 0) or the right (1).
  Vertical,    ///< From the bottom (0) or the top (1).
  Radial,      ///< Around the centre, from the bottom (0), right (1), top (2) or left (3).
};

/// Which part of a filled image shows.
struct Fill {
  FillMethod method = FillMethod::Horizontal;
  int origin = 0;
  bool clockwise = true;
  float amount = 1;
};

/// Adds nine quads, or those of them that have an area. Borders are left, bottom, right and top: `border` in the units
/// of `rect`, and `uvBorder` in those of `uv`. Borders that do not fit shrink.
void AddSliced(VertexBuffer& mesh, Rect rect, Rect uv, Color32 color, Vector4 border, Vector4 uvBorder);

void AddFilled(VertexBuffer& mesh, Rect rect, Rect uv, Color32 color, const Fill& fill);

}  // namespace engine
