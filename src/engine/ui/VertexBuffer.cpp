/*
 * Collects one graphic's triangles as vertices plus indices, and converts them to and from a plain
 * stream of three vertices a triangle. AddQuad goes through AddTriangles, which checks its input
 * and shifts the indices past the vertices already held.
 */
#include "engine/ui/VertexBuffer.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Error.h"
#include "engine/meta/Class.h"

namespace engine {

void VertexBuffer::Clear() {
  vertices_.clear();
  indices_.clear();
}

void VertexBuffer::AddQuad(Rect rect, Rect uv, Color32 color) {
  // The two triangles share the diagonal from top left to bottom right.
  static constexpr uint32_t kIndices[] = {0, 1, 2, 2, 3, 0};
  const Vertex corners[] = {{{rect.xMin(), rect.yMax(), 0}, color, {uv.xMin(), uv.yMax()}},
                            {{rect.xMax(), rect.yMax(), 0}, color, {uv.xMax(), uv.yMax()}},
                            {{rect.xMax(), rect.yMin(), 0}, color, {uv.xMax(), uv.yMin()}},
                            {{rect.xMin(), rect.yMin(), 0}, color, {uv.xMin(), uv.yMin()}}};
  AddTriangles(corners, kIndices);
}

void VertexBuffer::AddTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  const auto isOutside = [&](uint32_t index) { return index >= vertices.size(); };
  // The check precedes the first insertion, so a throw leaves the buffer as it was.
  if (indices.size() % 3 != 0 || std::any_of(indices.begin(), indices.end(), isOutside)) {
    throw Error("{} indices do not make triangles of {} vertices", indices.size(), vertices.size());
  }
  // With one quad already held, the next quad's indices become 4, 5, 6, 6, 7, 4.
  const auto first = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  AppendIndices(indices_, indices, first);
}

std::vector<Vertex> VertexBuffer::TriangleStream() const {
  std::vector<Vertex> stream;
  stream.reserve(indices_.size());
  for (const uint32_t index : indices_) stream.push_back(vertices_[index]);
  return stream;
}

void VertexBuffer::SetTriangleStream(std::span<const Vertex> stream) {
  vertices_.assign(stream.begin(), stream.end());
  // An incomplete last triangle gets no indices: a stream of 8 vertices keeps all 8 but draws the
  // first 6.
  indices_.resize(stream.size() - stream.size() % 3);
  std::iota(indices_.begin(), indices_.end(), 0);
}

void VertexBuffer::Describe(meta::Class<VertexBuffer, Object>& c) {
  c.Publish("Engine");
  c.Property<&VertexBuffer::vertexCount>("vertexCount");
}

}  // namespace engine
