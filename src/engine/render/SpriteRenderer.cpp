#include "engine/render/SpriteRenderer.h"

#include "engine/meta/Class.h"
#include "engine/scene/Transform.h"

namespace engine {

Rect SpriteRenderer::LocalRect() const {
  if (!sprite) return {};
  const Rect rect = sprite->localRect();
  const Vector2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
  return {Vector2::Scale(rect.position(), flip), Vector2::Scale(rect.size(), flip)};
}

Bounds SpriteRenderer::bounds() const {
  const Rect rect = LocalRect();
  return Bounds(Vector3(rect.center()), Vector3(Vector2::Abs(rect.size())))
      .Transformed(transform().localToWorldMatrix());
}

void SpriteRenderer::Submit(DrawQueue& queue) {
  if (!sprite || !sprite->texture()) return;
  Draw draw = MakeDraw();
  draw.texture = sprite->texture();
  queue.AddQuads(draw, Quad(LocalRect(), sprite->uvRect(), Color32(color)));
}

void SpriteRenderer::Describe(meta::Class<SpriteRenderer, Renderer>& c) {
  c.Publish("Engine");
  c.Field<&SpriteRenderer::sprite>("sprite", Saved | Script);
  c.Field<&SpriteRenderer::color>("color", Saved | Script);
  c.Field<&SpriteRenderer::flipX>("flipX", Saved | Script);
  c.Field<&SpriteRenderer::flipY>("flipY", Saved | Script);
}

}  // namespace engine
