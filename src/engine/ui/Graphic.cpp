/*
 * Keeps a graphic's mesh and reports what has gone stale. A change of shape or colour queues the
 * graphic with CanvasUpdate, and RebuildMesh later refills the mesh and passes it through the
 * enabled modifiers. A new tint or material only marks the root canvas's batches, which is
 * cheaper.
 */
#include "engine/ui/Graphic.h"

#include "engine/meta/Class.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/MeshModifier.h"

namespace engine {

void Graphic::setTint(Color tint) {
  if (std::exchange(tint_, tint) != tint) SetBatchesDirty();
}

void Graphic::setMaterial(Material* material) {
  if (material_ == material) return;
  material_ = material;
  SetBatchesDirty();
}

void Graphic::SetVerticesDirty() {
  // The flag is set only when the graphic is enabled, and keeps it from being queued twice before
  // RebuildMesh clears it.
  if (isActiveAndEnabled() && !std::exchange(queued_, true)) CanvasUpdate::QueueMesh(*this);
}

void Graphic::OnPopulateMesh(VertexBuffer& mesh) {
  const Rect rect = rectTransform().rect();
  if (!rect.IsEmpty()) mesh.AddQuad(rect, {0, 0, 1, 1}, Color32(color_));
}

void Graphic::OnEnable() {
  rectTransform();
  SetVerticesDirty();
  SetLayoutDirty();
  SetCanvasDirty();
}

void Graphic::OnDisable() {
  SetLayoutDirty();
  SetCanvasDirty();
}

void Graphic::RebuildMesh() {
  // Cleared before the early return; otherwise a graphic disabled while queued could not be queued
  // again.
  queued_ = false;
  if (!isActiveAndEnabled()) return;
  SetBatchesDirty();
  mesh_.Clear();
  OnPopulateMesh(mesh_);
  gameObject().ForEachComponent<MeshModifier>([this](MeshModifier& modifier) {
    if (modifier.isActiveAndEnabled()) modifier.ModifyMesh(mesh_);
  });
}

void Graphic::SetBatchesDirty() {
  if (!isActiveAndEnabled()) return;
  if (Canvas* root = rectTransform().drawnBy_) root->content().SetBatchesDirty();
}

void Graphic::Describe(meta::Class<Graphic, UiComponent>& c) {
  c.Publish("Engine");
  c.Property<&Graphic::color, &Graphic::setColor>("color", Saved | Script);
  c.Property<&Graphic::material, &Graphic::setMaterial>("material", Saved | Script);
  c.Field<&Graphic::raycastTarget>("raycastTarget", Saved | Script);
  c.Property<&Graphic::mesh>("mesh");
  c.Method<&Graphic::SetVerticesDirty>("SetVerticesDirty");
}

}  // namespace engine
