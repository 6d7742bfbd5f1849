#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace engine {

/// Draws a mesh that bones bend. They alone place it; a part whose bone is missing follows the renderer's object.
class SkinnedMeshRenderer : public Renderer {
 public:
  AssetRef<Mesh> sharedMesh;
  /// One for each bind pose of the mesh.
  std::vector<Ref<Transform>> bones;

  Bounds bounds() const override;
  void Submit(DrawQueue& queue) override;

  static void Describe(meta::Class<SkinnedMeshRenderer, Renderer>& c);

 private:
  /// For each bone, from the mesh's space into the world.
  std::span<const Matrix4> Skin() const;

  mutable std::vector<Matrix4> skin_;
};

}  // namespace engine
