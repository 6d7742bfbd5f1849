#pragma once

#include "engine/math/Color.h"
#include "engine/meta/Object.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/RenderState.h"
#include "engine/render/gl/Handle.h"
#include "engine/render/gl/Layout.h"

namespace engine {
class RenderTexture;
}

namespace engine::gl {

/// Turns draw queues into GL calls. It exists only while there is a context.
class Device {
 public:
  /// The device, or null when nothing can be drawn.
  static Device* Get();

  Device();

  /// Sends what follows to a texture, or with null to the screen.
  void SetTarget(RenderTexture* target);
  /// Clears the target's colour at once. Its depth is cleared when something first writes depth into it, so that
  /// drawing that writes none, as of sprites and UI, costs no pass over a depth buffer.
  void Clear(std::optional<Color> color, bool depth);
  /// Clears the framebuffer that is bound now, at once.
  static void ClearBound(std::optional<Color> color, bool depth);
  /// Sorts the queue and draws it. Without a camera it is flat: no depth, no fog and no hidden sides.
  void Draw(DrawQueue& queue, const PassUniforms& uniforms);

  /// Copies a texture, or with null the screen, into a texture of the same size.
  void Copy(RenderTexture* source, RenderTexture& destination);
  /// Reads a rectangle of a texture, or with null of the screen, as RGBA rows from the bottom up.
  std::vector<uint8_t> ReadPixels(RenderTexture* source, int x, int y, int width, int height);

  /// The draw calls since it was last set to zero.
  int drawCalls = 0;

 private:
  void Upload(const DrawQueue& queue, const PassUniforms& uniforms);
  void UseMaterial(const DrawQueue::Look& look, unsigned features, bool flat);
  void Apply(const RenderState& state, bool flat, bool mirrored);
  /// Clears the depth of the target if a clear is owed to it.
  void SettleDepth();
  void DrawStreamed(const DrawQueue::Batch& batch);
  void DrawMesh(const DrawQueue::Batch& batch, std::span<const Matrix4> bones);
  /// The pixels of the target that a draw may change.
  struct Scissor {
    bool limited = false;  ///< False for the whole target.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool hidesAll() const { return limited && (width <= 0 || height <= 0); }
  };
  /// What the look's clip rectangle leaves of the target.
  Scissor ScissorOf(const DrawQueue::Look& look, const Matrix4& viewProjection) const;
  static void Limit(const Scissor& scissor);

  engine::Handle target_;  ///< Null for the screen.
  Vector2 targetSize_;
  bool depthOwed_ = false;
  Handle streamArray_{Handle::Kind::VertexArray};
  Handle vertexBuffer_{Handle::Kind::Buffer};
  Handle indexBuffer_{Handle::Kind::Buffer};
  Handle instanceBuffer_{Handle::Kind::Buffer};
  Handle passBuffer_{Handle::Kind::Buffer};
  Handle skinBuffer_{Handle::Kind::Buffer};
};

}  // namespace engine::gl
