#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class Texture;

/// A vertex of geometry that is handed over anew every frame.
struct Vertex {
  Vector3 position;
  Color32 color{255, 255, 255, 255};
  Vector2 uv;
};

/// The corners of a rectangle in the x-y plane, clockwise from its bottom left.
constexpr std::array<Vertex, 4> Quad(Rect rect, Rect uv, Color32 color) {
  return {{{{rect.xMin(), rect.yMin(), 0}, color, {uv.xMin(), uv.yMin()}},
           {{rect.xMin(), rect.yMax(), 0}, color, {uv.xMin(), uv.yMax()}},
           {{rect.xMax(), rect.yMax(), 0}, color, {uv.xMax(), uv.yMax()}},
           {{rect.xMax(), rect.yMin(), 0}, color, {uv.xMax(), uv.yMin()}}}};
}

/// Appends `indices` to `list`, each moved on by `base`, for vertices that follow `base` others.
inline void AppendIndices(std::vector<uint32_t>& list, std::span<const uint32_t> indices, uint32_t base) {
  const size_t first = list.size();
  list.resize(first + indices.size());
  for (size_t index = 0; index < indices.size(); ++index) list[first + index] = base + indices[index];
}

/// How a piece of geometry is drawn, and when.
struct Draw {
  static constexpr Matrix4 kUnmoved{};

  Material* material = nullptr;  ///< Null for the default sprite material.
  Texture* texture = nullptr;    ///< Takes the place of the material's "_MainTex", clamped at its edges.
  /// Read while the draw is added, and not kept: a transform's own matrix needs no copy.
  const Matrix4* localToWorld = &kUnmoved;
  /// Nothing shows outside this rectangle of the local x-y plane (outside its box on the screen, if it is turned).
  std::optional<Rect> clip;

  /// Transparent draws go by sorting order, then material queue, then far to near, then in the order added.
  int sortingOrder = 0;
  Vector3 sortingPoint;  ///< The world point whose depth counts.
  /// Sorts in the transparent queue whatever the material says, so that the batches of a canvas keep their order.
  bool asTransparent = false;

  int lightmapIndex = -1;
  Vector4 lightmapScaleOffset{1, 1, 0, 0};
};

/// Collects what one camera, or the overlay, draws. It sorts the draws and joins neighbours that look alike into one
/// draw call. Arrays are copied as they are added.
class DrawQueue {
 public:
  /// Null for the overlay, whose world is the screen in pixels, without depth.
  Camera* camera() const { return camera_; }

  /// Four vertices a quad, in order around it.
  void AddQuads(const Draw& draw, std::span<const Vertex> vertices);
  /// Three indices a triangle. Throws for an index outside the vertices.
  void AddTriangles(const Draw& draw, std::span<const Vertex> vertices, std::span<const uint32_t> indices);
  /// With `bones` (each bone's local-to-world matrix times its bind pose) the mesh is skinned, and they alone place it.
  void AddMesh(const Draw& draw, Mesh& mesh, int subMesh, std::span<const Matrix4> bones = {});
  /// Two vertices a line, which is one pixel wide.
  void AddLines(const Draw& draw, std::span<const Vertex> vertices);

  // The rest is for the code that empties the queue.

  /// What two draws must share to become one call.
  struct Look {
    Material* material = nullptr;
    Texture* texture = nullptr;
    Mesh* mesh = nullptr;  ///< Null for streamed vertices.
    int subMesh = 0;
    int lightmapIndex = -1;
    size_t firstBone = 0;
    size_t boneCount = 0;
    bool lines = false;
    bool mirrored = false;
    std::optional<std::array<Vector3, 4>> clip;  ///< World corners.

    bool operator==(const Look&) const = default;
  };
  /// One placing of a mesh.
  struct Instance {
    std::array<Vector4, 3> localToWorldRows;
    Vector4 lightmapScaleOffset;
  };
  /// One draw call: a run of `sortedInstances` for a mesh, otherwise of `sortedIndices`.
  struct Batch {
    const Look* look;
    size_t first;
    size_t count;
  };

  /// Empties it, keeping its memory.
  void Begin(Camera* camera);
  /// Turns what was added into batches.
  void Sort();
  std::span<const Batch> batches() const { return batches_; }
  std::span<const Vertex> vertices() const { return vertices_; }  ///< In world space.
  std::span<const uint32_t> sortedIndices() const { return indicesInOrder_ ? indices_ : sortedIndices_; }
  std::span<const Instance> sortedInstances() const { return sortedInstances_; }
  std::span<const Matrix4> Bones(const Look& look) const {
    return std::span(bones_).subspan(look.firstBone, look.boneCount);
  }

 private:
  /// One draw. The members stand in the order in which they sort.
  struct Item {
    bool transparent;
    int sortingOrder;
    int queue;
    float nearness;     ///< Only for transparent draws.
    uint64_t grouping;  ///< Only for opaque draws: brings those together that look alike.
    size_t sequence;
    size_t look;
    size_t first;  ///< Into `instances_` for a mesh, otherwise into `indices_`.
    size_t count;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the 0 of a defaulted comparison for a pointer.
    auto operator<=>(const Item&) const = default;
  };

  /// Whether its clip leaves anything to draw; a draw that it hides adds nothing, so streamed indices stay contiguous.
  static bool Shows(const Draw& draw) { return !draw.clip || !draw.clip->IsEmpty(); }
  /// Appends them in world space, and gives the index of the first.
  uint32_t AddVertices(const Draw& draw, std::span<const Vertex> vertices);
  /// `shape` tells the mesh and the kind of primitive; the draw gives the rest of the look. The draw `Shows`.
  void AddItem(const Draw& draw, const Look& shape, size_t first, size_t count);

  Camera* camera_ = nullptr;
  Vector3 forward_;
  Material* defaultMaterial_ = nullptr;
  std::vector<Item> items_;
  std::vector<Look> looks_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_, sortedIndices_;
  bool indicesInOrder_ = false;  ///< The sorted indices are `indices_` as they stand.
  std::vector<Instance> instances_, sortedInstances_;
  std::vector<Matrix4> bones_;
  std::vector<Batch> batches_;
};

}  // namespace engine
