/*
 * Checks a sprite's numbers against its texture and derives from them the rectangles that drawing
 * uses, so that these are computed once, in New.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Error.h"
#include "engine/meta/Class.h"

namespace engine {

AssetRef<Sprite> Sprite::New(Texture& texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
  const Vector2 size = texture.size();
  const auto require = [&](bool holds, std::string_view otherwise) {
    if (!holds) throw Error("Sprite {}: {}", texture.name, otherwise);
  };
  // A NaN fails these comparisons too, and so is refused.
  require(!rect.IsEmpty() && rect.x >= 0 && rect.y >= 0 && rect.xMax() <= size.x && rect.yMax() <= size.y,
          "its rectangle is empty or leaves the texture");
  require(pivot.IsFinite(), "its pivot is not finite");
  require(pixelsPerUnit > 0 && std::isfinite(pixelsPerUnit), "its pixels per unit are not a positive number");
  // Equality with its absolute value rules out negative sides. Opposite sides may meet but not
  // overlap: 40 left and 24 right fit a width of 64, 40 and 30 do not.
  require(border == Vector4::Abs(border) && border.x + border.z <= rect.width && border.y + border.w <= rect.height,
          "its border does not fit its rectangle");

  AssetRef<Sprite> sprite = Make<Sprite>();
  sprite->name = texture.name;
  sprite->texture_ = texture;
  sprite->rect_ = rect;
  // In a texture 256 pixels wide, x 64 and width 128 become 0.25 and 0.5.
  sprite->uvRect_ = {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
  sprite->pivot_ = pivot;
  sprite->pixelsPerUnit_ = pixelsPerUnit;
  sprite->border_ = border;
  const Vector2 localSize = rect.size() / pixelsPerUnit;
  // Places the pivot at the origin: 200 by 100 pixels at 100 per unit with pivot (0.5, 0) give
  // size (2, 1) from (-1, 0).
  sprite->localRect_ = {-Vector2::Scale(localSize, pivot), localSize};
  return sprite;
}

void Sprite::Describe(meta::Class<Sprite, Asset>& c) {
  c.Publish("Engine");
  c.Static("New", [](Texture& texture, Rect rect, Vector2 pivot, std::optional<float> pixelsPerUnit,
                     std::optional<Vector4> border) {
    return New(texture, rect, pivot, pixelsPerUnit.value_or(kUsualPixelsPerUnit), border.value_or(Vector4()));
  });
  c.Property<&Sprite::texture>("texture");
  c.Property<&Sprite::rect>("rect");
  c.Property<&Sprite::pivot>("pivot");
  c.Property<&Sprite::pixelsPerUnit>("pixelsPerUnit");
  c.Property<&Sprite::border>("border");
}

}  // namespace engine
