/*
 * Keeps the points of a line within their limit and hands them to the ribbon in world space.
 */
#include "engine/render/LineRenderer.h"

#include "engine/scene/Transform.h"

namespace engine {

// Growing keeps the points there are, and shrinking drops them from the end.
void LineRenderer::setPositionCount(int count) {
  if (count < 0 || count > kMaxPositions) throw Error("a line cannot have {} points", count);
  positions_.resize(count);
}

void LineRenderer::setPositions(const std::vector<Vector3>& positions) {
  if (positions.size() > kMaxPositions) throw Error("a line cannot have {} points", positions.size());
  positions_ = positions;
}

// The tests run on the signed index, so -1 is refused instead of turning into a huge `size_t`.
size_t LineRenderer::Checked(int index) const {
  if (index < 0 || index >= positionCount()) throw Error("the line \"{}\" has no point {}", name(), index);
  return index;
}

// Adds to `points` without clearing it. Local points are transformed anew at each call, so they
// follow the object.
void LineRenderer::Trace(std::vector<Vector3>& points) const {
  for (const Vector3 point : positions_) points.push_back(useWorldSpace ? point : transform().TransformPoint(point));
}

void LineRenderer::Describe(meta::Class<LineRenderer, Ribbon>& c) {
  c.Publish("Engine");
  c.Field<&LineRenderer::useWorldSpace>("useWorldSpace", Saved | Script);
  c.Property<&LineRenderer::positions, &LineRenderer::setPositions>("positions", Saved | Script);
  c.Property<&LineRenderer::positionCount, &LineRenderer::setPositionCount>("positionCount", Script);
  c.Method<&LineRenderer::GetPosition>("GetPosition");
  c.Method<&LineRenderer::SetPosition>("SetPosition");
}

}  // namespace engine
