#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a sprite in its object's x-y plane, with the pivot at the origin.
class SpriteRenderer : public Renderer {
 public:
  AssetRef<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;

  Bounds bounds() const override;
  void Submit(DrawQueue& queue) override;

  static void Describe(meta::Class<SpriteRenderer, Renderer>& c);

 protected:
  Material& defaultMaterial() const override;

 private:
  /// From the sprite's bottom left to its top right; a flipped side is negative.
  Rect LocalRect(const Sprite& shown) const;
};

}  // namespace engine
