#pragma once

#include "engine/render/Ribbon.h"

namespace engine {

/// Draws a band through given points. It passes over a point that is not finite.
class LineRenderer : public Ribbon {
 public:
  static constexpr int kMaxPositions = 100'000;

  /// Whether the points are in world space or in the object's own. The width is in world units either way.
  bool useWorldSpace = true;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  /// New points are zero. Throws for a count below 0 or above `kMaxPositions`.
  void setPositionCount(int count);
  /// Both count from 0, and throw when there is no such point.
  Vector3 GetPosition(int index) const { return positions_[Checked(index)]; }
  void SetPosition(int index, Vector3 position) { positions_[Checked(index)] = position; }

  const std::vector<Vector3>& positions() const { return positions_; }
  void setPositions(const std::vector<Vector3>& positions);

  static void Describe(meta::Class<LineRenderer, Ribbon>& c);

 private:
  void Trace(std::vector<Vector3>& points) const override;
  size_t Checked(int index) const;

  std::vector<Vector3> positions_;
};

}  // namespace engine
