#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A texture that cameras and copies draw into. It starts transparent, and stays so without a GL context.
class RenderTexture : public Texture {
 public:
  /// A camera needs `withDepth` to hide what lies behind. Throws for a side outside 1 to `kMaxSize`.
  RenderTexture(int width, int height, bool withDepth);

  /// Lends a texture without depth and with any content. A side below 1 counts as 1.
  static AssetRef<RenderTexture> GetTemporary(int width, int height);
  /// Hands it back for the next `GetTemporary` of its size.
  static void ReleaseTemporary(RenderTexture& texture);
  /// Frees the temporaries that nobody has asked for since the last call. The frame calls it.
  static void TrimTemporaries();

  std::vector<uint8_t> GetPixels(int x, int y, int width, int height) override;

  /// The name of its GL framebuffer. The first call makes it, which disturbs the current target.
  unsigned Framebuffer();

  static void Describe(meta::Class<RenderTexture, Texture>& c);

 private:
  bool withDepth_;
  bool lent_ = false;
  bool wanted_ = false;
  gl::Handle framebuffer_{gl::Handle::Kind::Framebuffer};
  gl::Handle depthBuffer_{gl::Handle::Kind::Renderbuffer};
};

}  // namespace engine
