#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Holds the mesh that the `MeshRenderer` on its object draws.
class MeshFilter : public Component {
 public:
  Mesh* sharedMesh() const { return mesh_; }
  void setSharedMesh(Mesh* mesh) { mesh_ = mesh; }

  /// The mesh as this object's own copy, made on first use; an empty one when there was none.
  Mesh* mesh();
  /// Takes the mesh as this object's own.
  void setMesh(Mesh* mesh) { ownMesh_ = mesh_ = mesh; }

  static void Describe(meta::Class<MeshFilter, Component>& c);

 private:
  AssetRef<Mesh> mesh_;
  Ref<Mesh> ownMesh_;
};

/// Draws the mesh of the `MeshFilter` on its object.
class MeshRenderer : public Renderer {
 public:
  Bounds bounds() const override;
  void Submit(DrawQueue& queue) override;

  static void Describe(meta::Class<MeshRenderer, Renderer>& c);

 private:
  Mesh* FindMesh() const;

  mutable Ref<MeshFilter> filter_;
};

}  // namespace engine
