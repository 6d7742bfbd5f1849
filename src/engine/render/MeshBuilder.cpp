/*
 * Gathers grid points, coordinates and triangles, then copies them into a new mesh, vertices first
 * because setting them can empty the other arrays.
 */
#include "engine/render/MeshBuilder.h"

namespace engine {

void MeshBuilder::AddGrid(int columns, int rows, const std::function<Vector3(Vector2 uv)>& place) {
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const int here = static_cast<int>(vertices_.size());
      const int above = here + columns + 1;
      uv_.emplace_back(static_cast<float>(column) / columns, static_cast<float>(row) / rows);
      vertices_.push_back(place(uv_.back()));
      if (row < rows && column < columns) {
        // Both triangles run clockwise seen from the front: a 1 by 1 grid gives 0, 2, 3 and 0, 3,
        // 1. The last row and column start no cell.
        triangles_.insert(triangles_.end(), {here, above, above + 1, here, above + 1, here + 1});
      }
    }
  }
}

AssetRef<Mesh> MeshBuilder::Build(std::string_view name) const {
  AssetRef<Mesh> mesh = Mesh::New();
  mesh->name = name;
  mesh->setVertices(vertices_);
  mesh->setUv(uv_);
  mesh->setTriangles(triangles_);
  mesh->RecalculateNormals();
  return mesh;
}

}  // namespace engine
