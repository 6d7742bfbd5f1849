#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/meta/Object.h"
#include "engine/render/DrawQueue.h"

namespace engine {

/// The triangles of one graphic, in the space of its rectangle.
/// A quad is four vertices: top left, top right, bottom right, bottom left.
class VertexBuffer : public Object {
 public:
  static constexpr size_t kStreamVerticesPerQuad = 6;

  /// Keeps the memory.
  void Clear();

  std::span<Vertex> vertices() { return vertices_; }
  std::span<const Vertex> vertices() const { return vertices_; }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  /// Three a triangle.
  std::span<const uint32_t> indices() const { return indices_; }

  void AddQuad(Rect rect, Rect uv, Color32 color);
  /// `indices` count from the first of these vertices. Throws for one outside them.
  void AddTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices);

  /// Three vertices a triangle, and so six a quad.
  std::vector<Vertex> TriangleStream() const;
  /// Replaces the content by the triangles of a stream.
  void SetTriangleStream(std::span<const Vertex> stream);

  static void Describe(meta::Class<VertexBuffer, Object>& c);

 private:
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine
