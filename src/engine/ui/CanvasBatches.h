#pragma once

#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/ui/VertexBuffer.h"

namespace engine {

/// The meshes of one root canvas, in its space, gathered into few draws. It keeps its memory from one filling to the
/// next.
class CanvasBatches {
 public:
  /// What meshes must share to be drawn together.
  struct Style {
    Ref<Material> material;
    Ref<Texture> texture;
    std::optional<Rect> clip;
    int sortingOrder = 0;

    bool operator==(const Style&) const = default;
  };

  void Clear() { used_ = 0; }
  /// Lays a mesh over those added before. It joins an earlier batch where nothing in between overlaps it.
  void Add(const Style& style, const VertexBuffer& mesh, const Matrix4& toCanvas, Color tint);
  void Submit(DrawQueue& queue, const Matrix4& canvasToWorld) const;

  int count() const { return static_cast<int>(used_); }

 private:
  struct Batch {
    Style style;
    Rect bounds;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
  };

  Batch& BatchFor(const Style& style, Rect bounds);

  std::vector<Batch> batches_;
  size_t used_ = 0;
  std::vector<Vertex> placed_;
};

}  // namespace engine
