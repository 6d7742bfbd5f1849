/*
 * Lets a renderer draw the mesh held by the filter beside it, while the filter compares two
 * references to tell a shared mesh from its own.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/meta/Class.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Mesh* MeshFilter::mesh() {
  // A mesh from `setSharedMesh` differs from `ownMesh_` and is copied; after `setMesh` the two
  // agree, so later calls return the same copy.
  if (!mesh_ || mesh_.get() != ownMesh_.get()) setMesh(mesh_ ? mesh_->Copy() : Mesh::New());
  return mesh_;
}

void MeshFilter::Describe(meta::Class<MeshFilter, Component>& c) {
  c.Publish("Engine");
  c.Field<&MeshFilter::mesh_>("sharedMesh", Saved | Script);
  c.Property<&MeshFilter::mesh, &MeshFilter::setMesh>("mesh", Script);
  // Only a way for data to name a mesh: copies take `sharedMesh`.
  c.Property(
      "primitive", Saved, [](const MeshFilter&) { return std::optional<Primitive>(); },
      [](MeshFilter& filter, std::optional<Primitive> primitive) {
        // Writes `mesh_` alone, so the primitive stays shared until `mesh` copies it.
        if (primitive) filter.mesh_ = Mesh::Of(*primitive);
      });
}

Mesh* MeshRenderer::FindMesh() const {
  // The search is repeated until it finds a filter, so one added later still counts.
  if (!filter_) filter_ = gameObject().GetComponent<MeshFilter>();
  return filter_ ? filter_->sharedMesh() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  const Mesh* mesh = FindMesh();
  return (mesh ? mesh->bounds() : Bounds()).Transformed(transform().localToWorldMatrix());
}

void MeshRenderer::Submit(DrawQueue& queue) {
  if (Mesh* mesh = FindMesh()) SubmitMesh(queue, *mesh);
}

void MeshRenderer::Describe(meta::Class<MeshRenderer, Renderer>& c) { c.Publish("Engine"); }

}  // namespace engine
