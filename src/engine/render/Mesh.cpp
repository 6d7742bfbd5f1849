/*
 * Holds the arrays of a mesh, checks them as they are set, and copies them to GL buffers when the
 * mesh is next bound. Setters of vertex data and triangles only raise a flag, so several changes
 * between two binds cost one upload. The vertices come first: the other arrays must match their
 * count, triangle indices must lie within it, and a new count discards both. Setting vertices also
 * renews the bounds, whereas normals are computed only on request.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/meta/Class.h"
#include "engine/render/gl/Layout.h"

namespace engine {
namespace {

// One interleaved vertex as it lies in the GL buffer. `Upload` describes each member to GL by type
// and offset, so a change here needs the same change there.
struct DeviceVertex {
  Vector3 position;
  Vector3 normal;
  Color32 color;
  Vector2 uv;
  Vector2 uv2;
  BoneWeight skin;
};

/// Kept between uploads, because some meshes change every frame.
struct UploadBuffer {
  std::vector<DeviceVertex> vertices;
};

// An optional array is either empty or as long as the vertices, so testing for emptiness is enough
// to make the index valid.
template <class T>
T At(const std::vector<T>& array, size_t index, T otherwise) {
  return array.empty() ? otherwise : array[index];
}

}  // namespace

AssetRef<Mesh> Mesh::New() { return Make<Mesh>(); }

// Only the name and the data go over; the copy has GL objects of its own.
AssetRef<Mesh> Mesh::Copy() const {
  AssetRef<Mesh> copy = New();
  copy->name = name;
  copy->data_ = data_;
  return copy;
}

// Going to no vertices drops the arrays that depend on their count. Bind poses belong to bones,
// not vertices, so they are cleared separately.
void Mesh::Clear() {
  setVertices({});
  data_.bindPoses.clear();
}

void Mesh::setVertices(const std::vector<Vector3>& vertices) {
  // Checked before anything is changed, so a refused array leaves the mesh as it was.
  if (!std::all_of(vertices.begin(), vertices.end(), [](Vector3 vertex) { return vertex.IsFinite(); })) {
    throw Error("Mesh {}: a vertex is not finite", name);
  }
  // Going from 4 vertices to 3 could leave a triangle index 3 pointing past the end, so the
  // dependent arrays go. With an equal count they stay, and a mesh that merely moves its vertices
  // keeps its triangles and colours.
  if (vertices.size() != data_.vertices.size()) {
    const auto clear = [](auto&... arrays) { (arrays.clear(), ...); };
    clear(data_.normals, data_.colors, data_.uv, data_.uv2, data_.boneWeights, data_.triangles, data_.subMeshEnds);
  }
  data_.vertices = vertices;
  changed_ = true;
  RecalculateBounds();
}

// An empty array is accepted for any vertex count and takes the values away again; `Upload` then
// fills in a default.
template <class T>
void Mesh::SetPerVertex(std::vector<T>& array, const std::vector<T>& values, const char* what) {
  if (!values.empty() && values.size() != data_.vertices.size()) {
    throw Error("Mesh {}: {} {} do not match its {} vertices", name, values.size(), what, vertexCount());
  }
  array = values;
  changed_ = true;
}

void Mesh::setNormals(const std::vector<Vector3>& normals) { SetPerVertex(data_.normals, normals, "normals"); }
void Mesh::setColors(const std::vector<Color>& colors) { SetPerVertex(data_.colors, colors, "colours"); }
void Mesh::setUv(const std::vector<Vector2>& uv) { SetPerVertex(data_.uv, uv, "texture coordinates"); }
void Mesh::setUv2(const std::vector<Vector2>& uv2) { SetPerVertex(data_.uv2, uv2, "lightmap coordinates"); }

void Mesh::setBoneWeights(const std::vector<BoneWeight>& boneWeights) {
  SetPerVertex(data_.boneWeights, boneWeights, "bone weights");
}

void Mesh::setBindPoses(const std::vector<Matrix4>& bindPoses) {
  if (bindPoses.size() > kMaxBones) throw Error("Mesh {}: it has more than {} bones", name, kMaxBones);
  // The flag stays as it is, because bind poses are not part of what is uploaded.
  data_.bindPoses = bindPoses;
}

void Mesh::CheckTriangles(const std::vector<int>& triangles) const {
  if (triangles.size() % 3 != 0) throw Error("Mesh {}: {} indices make no whole triangles", name, triangles.size());
  for (const int index : triangles) {
    if (index < 0 || index >= vertexCount()) {
      throw Error("Mesh {}: the triangle index {} lies outside its {} vertices", name, index, vertexCount());
    }
  }
}

void Mesh::setTriangles(const std::vector<int>& triangles) {
  CheckTriangles(triangles);
  data_.triangles = triangles;
  // Replaces all earlier sub-meshes by a single one that spans the whole list.
  data_.subMeshEnds.assign(1, triangles.size());
  changed_ = true;
}

// Indices count from the mesh's first vertex, not from the sub-mesh's. After 6 indices, adding 3
// more records an end of 9.
void Mesh::AddSubMesh(const std::vector<int>& triangles) {
  CheckTriangles(triangles);
  data_.triangles.insert(data_.triangles.end(), triangles.begin(), triangles.end());
  data_.subMeshEnds.push_back(data_.triangles.size());
  changed_ = true;
}

// A sub-mesh starts where the one before it ends: with ends 6 and 9, sub-mesh 1 has the 3 indices
// from 6 on. The span looks into the mesh's own list, so it must not be kept across a change of
// triangles.
std::span<const int> Mesh::SubMesh(int index) const {
  if (index < 0 || index >= subMeshCount()) return {};
  const size_t start = index == 0 ? 0 : data_.subMeshEnds[index - 1];
  return std::span(data_.triangles).subspan(start, data_.subMeshEnds[index] - start);
}

void Mesh::RecalculateBounds() {
  // Starting from the first vertex keeps the origin out of the box unless the vertices reach it.
  // Without vertices the box has no size and lies at the origin.
  Vector3 low = At(data_.vertices, 0, {});
  Vector3 high = low;
  for (const Vector3 vertex : data_.vertices) {
    low = Vector3::Min(low, vertex);
    high = Vector3::Max(high, vertex);
  }
  data_.bounds = Bounds::MinMax(low, high);
}

void Mesh::RecalculateNormals() {
  const std::vector<Vector3>& vertices = data_.vertices;
  data_.normals.assign(vertices.size(), {});
  for (size_t first = 0; first < data_.triangles.size(); first += 3) {
    const std::span<const int> corners = std::span(data_.triangles).subspan(first, 3);
    const Vector3 origin = vertices[corners[0]];
    // The cross product is left at its full length, twice the triangle's area, so larger triangles
    // weigh more in the normal of a shared corner.
    const Vector3 normal = Vector3::Cross(vertices[corners[1]] - origin, vertices[corners[2]] - origin);
    for (const int corner : corners) data_.normals[corner] += normal;
  }
  // Not `normalized`: the sums of a finely divided mesh are shorter than what that counts as a direction.
  for (Vector3& normal : data_.normals) {
    const float length = normal.magnitude();
    // The sum is zero for a vertex that no triangle uses or whose triangles cancel out; dividing
    // by its length would give no number.
    normal = length > 0 ? normal / length : Vector3::up();
  }
  changed_ = true;
}

void Mesh::Bind() {
  // The vertex array has to be bound before an upload, since it records the index buffer and the
  // attributes that are set there.
  glBindVertexArray(vertexArray_.Get());
  if (std::exchange(changed_, false)) Upload();
}

void Mesh::Upload() {
  std::vector<DeviceVertex>& vertices = Service<UploadBuffer>().vertices;
  vertices.clear();
  for (size_t i = 0; i < data_.vertices.size(); ++i) {
    // Without lightmap coordinates of its own, a vertex uses its texture coordinates for both.
    const Vector2 uv = At(data_.uv, i, {});
    vertices.push_back({data_.vertices[i], At(data_.normals, i, Vector3::up()),
                        Color32(At(data_.colors, i, Color::white())), uv, At(data_.uv2, i, uv),
                        At(data_.boneWeights, i, {})});
  }
  // The attributes below refer to the buffer bound as `GL_ARRAY_BUFFER`, so the vertices must be
  // filled in before them.
  gl::Fill(GL_ARRAY_BUFFER, vertexBuffer_, std::as_bytes(std::span(vertices)), GL_STATIC_DRAW);
  gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, std::as_bytes(std::span(data_.triangles)), GL_STATIC_DRAW);

  constexpr size_t kStride = sizeof(DeviceVertex);
  gl::PointAttribute(gl::kPosition, 3, GL_FLOAT, kStride, offsetof(DeviceVertex, position));
  gl::PointAttribute(gl::kNormal, 3, GL_FLOAT, kStride, offsetof(DeviceVertex, normal));
  gl::PointAttribute(gl::kColor, 4, GL_UNSIGNED_BYTE, kStride, offsetof(DeviceVertex, color));
  gl::PointAttribute(gl::kUv, 2, GL_FLOAT, kStride, offsetof(DeviceVertex, uv));
  gl::PointAttribute(gl::kUv2, 2, GL_FLOAT, kStride, offsetof(DeviceVertex, uv2));
  gl::PointAttribute(gl::kBones, 4, GL_UNSIGNED_BYTE, kStride, offsetof(DeviceVertex, skin.bones));
  gl::PointAttribute(gl::kWeights, 4, GL_FLOAT, kStride, offsetof(DeviceVertex, skin.weights));
}

void Mesh::Describe(meta::Class<Mesh, Asset>& c) {
  meta::Enum<Primitive::Quad, Primitive::Plane, Primitive::Cube, Primitive::Sphere>().Publish("Engine");
  c.Publish("Engine");
  c.Static<&New>("New");
  c.Static<&Of>("Of");
  c.Method<&Mesh::Copy>("Copy");
  c.Method<&Mesh::Clear>("Clear");
  // Has no setter, because the count follows from `vertices`.
  c.Property<&Mesh::vertexCount>("vertexCount");
  c.Property<&Mesh::vertices, &Mesh::setVertices>("vertices", Script);
  c.Property<&Mesh::normals, &Mesh::setNormals>("normals", Script);
  c.Property<&Mesh::colors, &Mesh::setColors>("colors", Script);
  c.Property<&Mesh::uv, &Mesh::setUv>("uv", Script);
  c.Property<&Mesh::uv2, &Mesh::setUv2>("uv2", Script);
  c.Property<&Mesh::triangles, &Mesh::setTriangles>("triangles", Script);
  c.Property<&Mesh::bounds, &Mesh::setBounds>("bounds", Script);
  c.Method<&Mesh::RecalculateBounds>("RecalculateBounds");
  c.Method<&Mesh::RecalculateNormals>("RecalculateNormals");
}

}  // namespace engine
