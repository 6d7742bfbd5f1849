#pragma once

#include <functional>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// Puts a mesh together from rectangular grids.
class MeshBuilder {
 public:
  /// `place` gives the point for texture coordinates from (0, 0) to (1, 1). The front is the side from which u runs to
  /// the right and v upwards.
  void AddGrid(int columns, int rows, const std::function<Vector3(Vector2 uv)>& place);
  /// With normals that follow from the triangles.
  AssetRef<Mesh> Build(std::string_view name) const;

 private:
  std::vector<Vector3> vertices_;
  std::vector<Vector2> uv_;
  std::vector<int> triangles_;
};

}  // namespace engine
