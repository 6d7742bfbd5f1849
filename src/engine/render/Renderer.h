#pragma once

#include <span>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace engine {

/// Base of the components that cameras draw, while enabled. A subclass that overrides `OnEnable` calls this one's.
class Renderer : public Component {
 public:
  /// The first material as it is shared with others; null when there is none and the default one draws.
  Material* sharedMaterial() const;
  void setSharedMaterial(Material* material);
  /// One for each sub-mesh. Further ones draw the last sub-mesh again.
  const std::vector<AssetRef<Material>>& sharedMaterials() const { return materials_; }
  void setSharedMaterials(std::vector<AssetRef<Material>> materials);

  /// The first material as this renderer's own copy, made on first use; changing it affects no other renderer.
  Material* material();
  void setMaterial(Material* material) { setSharedMaterial(material); }
  const std::vector<AssetRef<Material>>& materials();
  void setMaterials(std::vector<AssetRef<Material>> materials) { setSharedMaterials(std::move(materials)); }

  /// A box around what it draws, in world space. A camera that sees nothing of the box skips the renderer.
  virtual Bounds bounds() const = 0;

  /// Adds its geometry for the queue's camera. It must not call scripts or change the scene.
  virtual void Submit(DrawQueue& queue) = 0;

  /// A higher order draws later, among renderers and camera canvases alike.
  int sortingOrder = 0;
  /// Its entry of the scene's lightmaps, or -1.
  int lightmapIndex = -1;
  /// Its part of that lightmap: scale x and y, offset x and y.
  Vector4 lightmapScaleOffset{1, 1, 0, 0};

  static void Describe(meta::Class<Renderer, Component>& c);

  /// For the cameras' walk over the renderers: first its object, then its transform.
  static constexpr int kPrefetchSteps = 2;
  void PrefetchParts(int step) const;

 protected:
  void OnEnable() override;

  /// What draws where no material is set: the lit one, unless overridden.
  virtual Material& defaultMaterial() const;

  /// A draw with one of the materials, the transform's matrix, the sorting and the lightmap filled in.
  Draw MakeDraw(size_t materialIndex = 0) const;
  /// Adds each sub-mesh with its material; `bones` as for `DrawQueue::AddMesh`.
  void SubmitMesh(DrawQueue& queue, Mesh& mesh, std::span<const Matrix4> bones = {}) const;

 private:
  /// Puts this renderer's own copy into a slot of the materials, unless it is there already.
  void OwnMaterial(AssetRef<Material>& slot);

  std::vector<AssetRef<Material>> materials_;
  std::vector<Ref<Material>> ownMaterials_;
  Roster<Renderer>::Seat seat_;
};

}  // namespace engine
