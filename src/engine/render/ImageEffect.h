#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace engine {

/// Base of the components that rework the picture of the camera on their object, in component order, while enabled.
class ImageEffect : public Component {
 public:
  /// `source` holds all that the camera's target shows so far. The result goes to `destination`; null is the screen.
  virtual void OnRenderImage(RenderTexture& source, RenderTexture* destination) = 0;

  static void Describe(meta::Class<ImageEffect, Component>& c);
};

/// Copies that stretch a texture over a whole target, where null is the screen. Without a GL context they do nothing.
class Graphics {
 public:
  /// With a material, `source` is its "_MainTex".
  static void Blit(Texture& source, RenderTexture* destination, Material* material = nullptr);
  /// Also hands the shader up to eight `offsets`, given in pixels of the source, as `uTaps` and `uTapCount`.
  static void BlitMultiTap(Texture& source, RenderTexture* destination, Material& material,
                           std::span<const Vector2> offsets);

  static void Describe(meta::Class<Graphics>& c);
};

}  // namespace engine
