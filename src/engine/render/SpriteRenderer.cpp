/*
 * Draws a sprite as one textured quad, placing it by a local rectangle that the bounds and the
 * drawing share.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/meta/Class.h"
#include "engine/scene/Transform.h"

namespace engine {

Rect SpriteRenderer::LocalRect(const Sprite& shown) const {
  const Rect rect = shown.localRect();
  const Vector2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
  // Mirrors about the pivot. With flipX, a rectangle from x -1 with width 2 becomes one from 1
  // with width -2, so the picture's left edge lands on the right.
  return {Vector2::Scale(rect.position(), flip), Vector2::Scale(rect.size(), flip)};
}

Material& SpriteRenderer::defaultMaterial() const {
  static Material::Remembered material(shaders::kSprite);
  return material.get();
}

Bounds SpriteRenderer::bounds() const {
  const Sprite* shown = sprite.get();
  const Rect rect = shown ? LocalRect(*shown) : Rect();
  // A flipped rectangle has negative sides, while the box needs their lengths. Without a sprite
  // the rectangle is a default one.
  return Bounds(Vector3(rect.center()), Vector3(Vector2::Abs(rect.size())))
      .Transformed(transform().localToWorldMatrix());
}

void SpriteRenderer::Submit(DrawQueue& queue) {
  const Sprite* shown = sprite.get();
  Texture* texture = shown ? shown->texture() : nullptr;
  // Covers both a missing sprite and one whose texture has been unloaded.
  if (!texture) return;
  Draw draw = MakeDraw();
  draw.texture = texture;
  queue.AddQuads(draw, Quad(LocalRect(*shown), shown->uvRect(), Color32(color)));
}

void SpriteRenderer::Describe(meta::Class<SpriteRenderer, Renderer>& c) {
  c.Publish("Engine");
  c.Field<&SpriteRenderer::sprite>("sprite", Saved | Script);
  c.Field<&SpriteRenderer::color>("color", Saved | Script);
  c.Field<&SpriteRenderer::flipX>("flipX", Saved | Script);
  c.Field<&SpriteRenderer::flipY>("flipY", Saved | Script);
}

}  // namespace engine
