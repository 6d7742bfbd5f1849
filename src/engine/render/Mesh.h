#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Vector.h"
#include "engine/render/gl/Handle.h"

namespace engine {

/// The bones that move a vertex, as indices into the mesh's bind poses, and their shares.
struct BoneWeight {
  std::array<uint8_t, 4> bones{};
  std::array<float, 4> weights{};
};

enum class Primitive { Quad, Plane, Cube, Sphere };

/// Triangles, whose front is the side from which they run clockwise. Set the vertices first: every other array is
/// empty or has one entry a vertex. A setter throws, naming the mesh, and changes nothing when its array is unusable.
class Mesh : public Asset {
 public:
  static constexpr size_t kMaxBones = 256;

  static AssetRef<Mesh> New();
  /// The shared mesh of a primitive, one unit across. The quad faces -z; the plane is ten units across and faces +y.
  static Mesh& Of(Primitive primitive);

  AssetRef<Mesh> Copy() const;
  void Clear();

  int vertexCount() const { return static_cast<int>(data_.vertices.size()); }
  const std::vector<Vector3>& vertices() const { return data_.vertices; }
  /// Also recomputes the bounds. A different count empties the other per-vertex arrays and the triangles.
  void setVertices(const std::vector<Vector3>& vertices);
  const std::vector<Vector3>& normals() const { return data_.normals; }
  void setNormals(const std::vector<Vector3>& normals);
  const std::vector<Color>& colors() const { return data_.colors; }
  void setColors(const std::vector<Color>& colors);
  const std::vector<Vector2>& uv() const { return data_.uv; }
  void setUv(const std::vector<Vector2>& uv);
  /// The lightmap coordinates; without them `uv` serves.
  const std::vector<Vector2>& uv2() const { return data_.uv2; }
  void setUv2(const std::vector<Vector2>& uv2);
  const std::vector<BoneWeight>& boneWeights() const { return data_.boneWeights; }
  void setBoneWeights(const std::vector<BoneWeight>& boneWeights);
  /// For each bone, the matrix from the mesh's space into the bone's.
  const std::vector<Matrix4>& bindPoses() const { return data_.bindPoses; }
  void setBindPoses(const std::vector<Matrix4>& bindPoses);

  /// Three vertex indices a triangle, of all sub-meshes. Setting them leaves one sub-mesh.
  const std::vector<int>& triangles() const { return data_.triangles; }
  void setTriangles(const std::vector<int>& triangles);
  /// Appends triangles that are drawn with the renderer's next material.
  void AddSubMesh(const std::vector<int>& triangles);
  int subMeshCount() const { return static_cast<int>(data_.subMeshEnds.size()); }
  std::span<const int> SubMesh(int index) const;

  Bounds bounds() const { return data_.bounds; }
  void setBounds(Bounds bounds) { data_.bounds = bounds; }
  void RecalculateBounds();
  /// Gives each vertex the mean normal of its triangles, weighted by area.
  void RecalculateNormals();

  /// Binds its vertex array, uploading it if it changed. For the drawing code.
  void Bind();

  static void Describe(meta::Class<Mesh, Asset>& c);

 private:
  struct Data {
    std::vector<Vector3> vertices, normals;
    std::vector<Color> colors;
    std::vector<Vector2> uv, uv2;
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4> bindPoses;
    std::vector<int> triangles;
    std::vector<size_t> subMeshEnds;
    Bounds bounds;
  };

  template <class T>
  void SetPerVertex(std::vector<T>& array, const std::vector<T>& values, const char* what);
  void CheckTriangles(const std::vector<int>& triangles) const;
  void Upload();

  Data data_;
  bool changed_ = true;
  gl::Handle vertexArray_{gl::Handle::Kind::VertexArray};
  gl::Handle vertexBuffer_{gl::Handle::Kind::Buffer};
  gl::Handle indexBuffer_{gl::Handle::Kind::Buffer};
};

}  // namespace engine
