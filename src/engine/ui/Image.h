#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageShapes.h"
#include "engine/ui/LayoutSource.h"

namespace engine {

enum class ImageDrawMode {
  Simple,  ///< Stretched over the rectangle.
  Sliced,  ///< The sprite's borders keep their thickness.
  Filled,  ///< Only a part shows, by the fill amount.
};

/// Shows a sprite, or without one a rectangle of its colour.
class Image : public Graphic, public LayoutSource {
 public:
  Sprite* sprite() const { return sprite_.get(); }
  void setSprite(Sprite* sprite);
  ImageDrawMode drawMode() const { return drawMode_; }
  void setDrawMode(ImageDrawMode mode);

  float fillAmount() const { return fill_.amount; }
  /// Clamped to 0..1.
  void setFillAmount(float amount) { Restyle(fill_.amount, Clamp01(amount)); }
  FillMethod fillMethod() const { return fill_.method; }
  void setFillMethod(FillMethod method) { Restyle(fill_.method, method); }
  /// Where the fill begins: see `FillMethod`.
  int fillOrigin() const { return fill_.origin; }
  void setFillOrigin(int origin) { Restyle(fill_.origin, origin); }
  bool fillClockwise() const { return fill_.clockwise; }
  void setFillClockwise(bool clockwise) { Restyle(fill_.clockwise, clockwise); }

  /// Gives the rectangle the size of the sprite, if there is one.
  void SetNativeSize();

  Texture* mainTexture() const override;
  /// The size of the sprite; of its borders, when sliced.
  float PreferredSize(int axis) override;

  static void Describe(meta::Class<Image, Graphic>& c);

 protected:
  void OnPopulateMesh(VertexBuffer& mesh) override;

 private:
  AssetRef<Sprite> sprite_;
  ImageDrawMode drawMode_ = ImageDrawMode::Simple;
  Fill fill_;
};

}  // namespace engine
