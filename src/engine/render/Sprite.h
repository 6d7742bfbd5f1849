#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a texture, as images and sprite renderers show it.
class Sprite : public Asset {
 public:
  static constexpr float kUsualPixelsPerUnit = 100;

  /// Named after the texture. Throws when the rectangle leaves the texture or a number is unusable.
  static AssetRef<Sprite> New(Texture& texture, Rect rect, Vector2 pivot = {0.5F, 0.5F},
                              float pixelsPerUnit = kUsualPixelsPerUnit, Vector4 border = {});

  /// Null once the texture has been unloaded.
  Texture* texture() const { return texture_.get(); }
  /// Its part of the texture, in pixels.
  Rect rect() const { return rect_; }
  /// The same in texture coordinates.
  Rect uvRect() const { return uvRect_; }
  /// Its origin, as fractions of `rect`.
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  /// The edges that slicing does not stretch, in pixels: left, bottom, right, top.
  Vector4 border() const { return border_; }
  /// What it covers around its origin, in world units.
  Rect localRect() const { return localRect_; }

  static void Describe(meta::Class<Sprite, Asset>& c);

 private:
  AssetRef<Texture> texture_;
  Rect rect_;
  Rect uvRect_;
  Vector2 pivot_;
  float pixelsPerUnit_ = kUsualPixelsPerUnit;
  Vector4 border_;
  Rect localRect_;
};

}  // namespace engine
