/*
 * Draws a sprite as a plain, sliced or filled quad and tells layouts its natural size. Sprite
 * pixels become canvas units through UnitsPerPixel, for the mesh as well as for the sizes.
 * OnPopulateMesh picks the shape and leaves the geometry of the sliced and filled ones to the
 * ImageShapes functions.
 */
#include "engine/ui/Image.h"

#include "engine/meta/Class.h"

namespace engine {
namespace {

/// A sprite of this density shows one pixel a unit.
constexpr float kReferencePixelsPerUnit = 100;

// A sprite with 200 pixels per unit gives 0.5, so 64 of its pixels cover 32 units.
float UnitsPerPixel(const Sprite& sprite) { return kReferencePixelsPerUnit / sprite.pixelsPerUnit(); }

// Converts the border from pixels to texture coordinates: if 64 pixels span 0.25 of the texture, a
// border of 16 becomes 0.0625.
Vector4 UvBorder(const Sprite& sprite) {
  const float u = sprite.uvRect().width / sprite.rect().width;
  const float v = sprite.uvRect().height / sprite.rect().height;
  return Vector4::Scale(sprite.border(), {u, v, u, v});
}

}  // namespace

void Image::setSprite(Sprite* sprite) {
  if (sprite_ == sprite) return;
  sprite_ = sprite;
  SetVerticesDirty();
  SetLayoutDirty();
}

void Image::setDrawMode(ImageDrawMode mode) {
  Restyle(drawMode_, mode);
  // The preferred size depends on the mode as well, because a sliced sprite asks only for its
  // borders.
  SetLayoutDirty();
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform& rect = rectTransform();
  // With both anchors on one point the area between them is empty, so the size delta is the whole
  // size.
  rect.setAnchorMax(rect.anchorMin());
  rect.setSizeDelta(sprite_->rect().size() * UnitsPerPixel(*sprite_));
}

Texture* Image::mainTexture() const { return sprite_ ? sprite_->texture() : nullptr; }

float Image::PreferredSize(int axis) {
  if (!sprite_) return 0;
  const Vector4 border = sprite_->border();
  const bool sliced = drawMode_ == ImageDrawMode::Sliced;
  // The border runs left, bottom, right, top, so an axis and the entry two further on are opposite
  // sides.
  return (sliced ? border[axis] + border[axis + 2] : sprite_->rect().size()[axis]) * UnitsPerPixel(*sprite_);
}

void Image::OnPopulateMesh(VertexBuffer& mesh) {
  const Rect rect = rectTransform().rect();
  if (rect.IsEmpty()) return;
  const Rect uv = sprite_ ? sprite_->uvRect() : Rect(0, 0, 1, 1);
  const Color32 paint(color());
  if (drawMode_ == ImageDrawMode::Filled) {
    AddFilled(mesh, rect, uv, paint, fill_);
  } else if (drawMode_ == ImageDrawMode::Sliced && sprite_) {
    // Without a sprite there are no borders to keep, so sliced mode falls through to the plain
    // quad.
    AddSliced(mesh, rect, uv, paint, sprite_->border() * UnitsPerPixel(*sprite_), UvBorder(*sprite_));
  } else {
    mesh.AddQuad(rect, uv, paint);
  }
}

void Image::Describe(meta::Class<Image, Graphic>& c) {
  meta::Enum<ImageDrawMode::Simple, ImageDrawMode::Sliced, ImageDrawMode::Filled>().Publish("Engine");
  meta::Enum<FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial>().Publish("Engine");
  c.Publish("Engine");
  c.Property<&Image::sprite, &Image::setSprite>("sprite", Saved | Script);
  c.Property<&Image::drawMode, &Image::setDrawMode>("drawMode", Saved | Script);
  c.Property<&Image::fillAmount, &Image::setFillAmount>("fillAmount", Saved | Script);
  c.Property<&Image::fillMethod, &Image::setFillMethod>("fillMethod", Saved | Script);
  c.Property<&Image::fillOrigin, &Image::setFillOrigin>("fillOrigin", Saved | Script);
  c.Property<&Image::fillClockwise, &Image::setFillClockwise>("fillClockwise", Saved | Script);
  c.Method<&Image::SetNativeSize>("SetNativeSize");
}

}  // namespace engine
