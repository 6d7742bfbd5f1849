/*
 * Implements what all renderers share: a seat in the stage's roster, the material slots and the
 * draws made from them. The shared accessors give the slots as they stand, while `material` and
 * `materials` first put this renderer's own copies into them. `MakeDraw` and `SubmitMesh` read the
 * same slots, so an own copy is drawn as soon as it is in place.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/meta/Class.h"
#include "engine/render/Mesh.h"
#include "engine/render/Stage.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void Renderer::OnEnable() { seat_.Join(Stage::Get().renderers, *this); }

Material* Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0].get(); }

void Renderer::setSharedMaterial(Material* material) {
  // Only the first slot changes. Null empties an existing slot, which then draws with the default
  // material, but adds no slot to an empty list.
  if (!materials_.empty()) {
    materials_[0] = material;
  } else if (material) {
    materials_.emplace_back(material);
  }
}

void Renderer::setSharedMaterials(std::vector<AssetRef<Material>> materials) { materials_ = std::move(materials); }

Material* Renderer::material() {
  // The added empty slot makes `OwnMaterial` copy the default material, so the caller gets
  // something to change.
  if (materials_.empty()) materials_.resize(1);
  OwnMaterial(materials_[0]);
  return materials_[0];
}

const std::vector<AssetRef<Material>>& Renderer::materials() {
  if (materials_.empty()) materials_.resize(1);
  for (AssetRef<Material>& slot : materials_) OwnMaterial(slot);
  return materials_;
}

void Renderer::OwnMaterial(AssetRef<Material>& slot) {
  // A material copied earlier is kept, so repeated calls return the same one with its changes. Two
  // slots that share a material A get separate copies, since A itself is not in the list.
  if (slot && std::find(ownMaterials_.begin(), ownMaterials_.end(), slot.get()) != ownMaterials_.end()) return;
  slot = (slot ? *slot : defaultMaterial()).Copy();
  // Entries that have become null go first, so they do not pile up as materials are replaced.
  std::erase(ownMaterials_, nullptr);
  ownMaterials_.emplace_back(slot.get());
}

void Renderer::PrefetchParts(int step) const {
  if (step == 0) {
    FetchAhead(&gameObject(), sizeof(SceneObject));
  } else {
    // The transform is reached through the object, which is why the object is fetched a step
    // earlier.
    FetchAhead(&gameObject().transform(), sizeof(Transform));
  }
}

Material& Renderer::defaultMaterial() const {
  static Material::Remembered material(shaders::kLit);
  return material.get();
}

Draw Renderer::MakeDraw(size_t materialIndex) const {
  Material* material = materialIndex < materials_.size() ? materials_[materialIndex].get() : nullptr;
  // Column 3 of the matrix is the translation, so draws are sorted by the object's world position.
  const Matrix4& localToWorld = transform().localToWorldMatrix();
  return {.material = material ? material : &defaultMaterial(),
          .localToWorld = &localToWorld,
          .sortingOrder = sortingOrder,
          .sortingPoint = Vector3(localToWorld.GetColumn(3)),
          .lightmapIndex = lightmapIndex,
          .lightmapScaleOffset = lightmapScaleOffset};
}

void Renderer::SubmitMesh(DrawQueue& queue, Mesh& mesh, std::span<const Matrix4> bones) const {
  // Two sub-meshes with three materials give three draws, the last of which repeats sub-mesh 1
  // with material 2. Three sub-meshes with one material also give three, and the last two use the
  // default material.
  const int count = std::max(mesh.subMeshCount(), static_cast<int>(materials_.size()));
  for (int index = 0; index < count; ++index) {
    queue.AddMesh(MakeDraw(index), mesh, std::min(index, mesh.subMeshCount() - 1), bones);
  }
}

void Renderer::Describe(meta::Class<Renderer, Component>& c) {
  c.Publish("Engine");
  // Data and copies take the shared materials; scripts that ask for `material` get this renderer's own.
  c.Property<&Renderer::sharedMaterials, &Renderer::setSharedMaterials>("sharedMaterials", Saved | Script);
  c.Property(
      "sharedMaterial", Saved | Script, [](const Renderer& self) { return AssetRef<Material>(self.sharedMaterial()); },
      [](Renderer& self, const AssetRef<Material>& material) { self.setSharedMaterial(material); });
  c.Property<&Renderer::materials, &Renderer::setMaterials>("materials", Script);
  c.Property<&Renderer::material, &Renderer::setMaterial>("material", Script);
  c.Property<&Renderer::bounds>("bounds");
  c.Field<&Renderer::sortingOrder>("sortingOrder", Saved | Script);
  c.Field<&Renderer::lightmapIndex>("lightmapIndex", Saved | Script);
  c.Field<&Renderer::lightmapScaleOffset>("lightmapScaleOffset", Saved | Script);
}

}  // namespace engine
