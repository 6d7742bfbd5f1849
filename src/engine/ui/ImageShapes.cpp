/*
 * Builds the quads and triangles of sliced and partly filled images. Each shape is worked out in
 * fractions or grid lines and applied alike to the rectangle and to its texture area, so the
 * picture is cut rather than squeezed.
 */
#include "engine/ui/ImageShapes.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

Vector2 PointAt(Rect rect, Vector2 fractions) { return rect.min() + Vector2::Scale(rect.size(), fractions); }

Rect PartOf(Rect rect, Rect fractions) {
  return Rect::MinMax(PointAt(rect, fractions.min()), PointAt(rect, fractions.max()));
}

/// The four grid lines of a sliced rectangle along each axis.
std::array<Vector2, 4> SliceLines(Rect rect, Vector4 border) {
  Vector2 low(border.x, border.y);
  Vector2 high(border.z, border.w);
  for (int axis = 0; axis < 2; ++axis) {
    const float both = low[axis] + high[axis];
    // Borders of 20 and 40 in a width of 30 are halved to 10 and 20, so the inner lines meet
    // instead of crossing. Without borders, the 1 avoids a division by zero.
    const float shrink = both > 0 ? Clamp01(rect.size()[axis] / both) : 1;
    low[axis] *= shrink;
    high[axis] *= shrink;
  }
  return {rect.min(), rect.min() + low, rect.max() - high, rect.max()};
}

/// Where the direction of `turns` anticlockwise from the bottom leaves the unit square.
Vector2 OnOutline(float turns) {
  const Vector2 direction(std::sin(turns * 2 * kPi), -std::cos(turns * 2 * kPi));
  // Dividing by the larger component stretches the direction to the square's edge: 0 turns gives
  // (0.5, 0), and 0.125 turns gives the corner (1, 0).
  return Vector2(0.5f, 0.5f) + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

void AddRadial(VertexBuffer& mesh, Rect rect, Rect uv, Color32 color, const Fill& fill) {
  static constexpr float kEighth = 0.125f;
  static constexpr uint32_t kIndices[] = {0, 1, 2};
  const auto vertexAt = [&](Vector2 at) { return Vertex{Vector3(PointAt(rect, at)), color, PointAt(uv, at)}; };
  const auto outline = [&](float share) {
    // Each origin step is a quarter turn, and the mask wraps other values into 0 to 3. Clockwise
    // runs the share backwards.
    return vertexAt(OnOutline(static_cast<float>(fill.origin & 3) / 4 + (fill.clockwise ? -share : share)));
  };
  // No eighth of the turn reaches around a corner.
  for (int eighth = 0; static_cast<float>(eighth) * kEighth < fill.amount; ++eighth) {
    const float from = static_cast<float>(eighth) * kEighth;
    // The last wedge stops at the amount: 0.3 gives wedges ending at 0.125, 0.25 and 0.3.
    const Vertex wedge[] = {vertexAt({0.5f, 0.5f}), outline(from), outline(std::min(from + kEighth, fill.amount))};
    mesh.AddTriangles(wedge, kIndices);
  }
}

}  // namespace

void AddSliced(VertexBuffer& mesh, Rect rect, Rect uv, Color32 color, Vector4 border, Vector4 uvBorder) {
  const auto lines = SliceLines(rect, border);
  const auto uvLines = SliceLines(uv, uvBorder);
  const auto cell = [](const std::array<Vector2, 4>& grid, int x, int y) {
    return Rect::MinMax({grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y});
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Cells without area, such as those of a zero border, add no quad.
      if (!cell(lines, x, y).IsEmpty()) mesh.AddQuad(cell(lines, x, y), cell(uvLines, x, y), color);
    }
  }
}

void AddFilled(VertexBuffer& mesh, Rect rect, Rect uv, Color32 color, const Fill& fill) {
  if (fill.amount <= 0) return;
  if (fill.method == FillMethod::Radial) return AddRadial(mesh, rect, uv, color, fill);
  // From the far end, an amount of 0.25 starts at 0.75. Any origin other than 0 counts as the far
  // end here.
  const float start = fill.origin == 0 ? 0 : 1 - fill.amount;
  const Rect part =
      fill.method == FillMethod::Horizontal ? Rect(start, 0, fill.amount, 1) : Rect(0, start, 1, fill.amount);
  mesh.AddQuad(PartOf(rect, part), PartOf(uv, part), color);
}

}  // namespace engine
