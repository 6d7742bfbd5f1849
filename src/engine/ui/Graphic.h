#pragma once

#include <cstdint>

#include "engine/render/Material.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/VertexBuffer.h"

namespace engine {

/// Something that a canvas draws and that pointers hit. By itself it is a rectangle of its colour.
/// A subclass that overrides a hook calls this class's too.
class Graphic : public UiComponent {
 public:
  /// Whether hit tests find it.
  bool raycastTarget = true;

  Color color() const { return color_; }
  void setColor(Color color) { Restyle(color_, color); }
  /// Multiplies the finished mesh, without rebuilding it: how a button shows its state.
  Color tint() const { return tint_; }
  void setTint(Color tint);
  /// Null for the ordinary look.
  Material* material() const { return material_.get(); }
  void setMaterial(Material* material);

  /// What the mesh's texture coordinates point into; null for the material's own texture.
  virtual Texture* mainTexture() const { return nullptr; }
  /// As of the last UI phase.
  const VertexBuffer& mesh() const { return mesh_; }

  /// Has the mesh, and the choice of texture, made again in the next UI phase.
  void SetVerticesDirty();

  static void Describe(meta::Class<Graphic, UiComponent>& c);

 protected:
  /// Fills the mesh, which is empty. The object's mesh modifiers follow.
  virtual void OnPopulateMesh(VertexBuffer& mesh);

  /// The pixels that one unit of its canvas covers.
  float pixelScale() const { return resolution_.pixelScale; }
  /// Whether the mesh points into the glyph atlas. It then follows the atlas and the pixel scale, and its origin is put
  /// on a whole pixel.
  virtual bool drawsGlyphs() const { return false; }

  /// Assigns a field that the mesh depends on.
  template <class Field, class Value>
  void Restyle(Field& field, const Value& value) {
    if (field == value) return;
    field = value;
    SetVerticesDirty();
  }

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { SetCanvasDirty(); }
  void OnRectChanged() override { SetVerticesDirty(); }

 private:
  friend class CanvasContent;
  friend class CanvasUpdate;

  /// What glyphs are drawn for.
  struct Resolution {
    float pixelScale = 1;
    uint32_t atlasGeneration = 0;

    bool operator==(const Resolution&) const = default;
  };

  void RebuildMesh();
  void SetBatchesDirty();

  Color color_ = Color::white();
  Color tint_ = Color::white();
  AssetRef<Material> material_;
  VertexBuffer mesh_;
  Resolution resolution_;
  bool queued_ = false;
};

}  // namespace engine
