/*
 * Computes a matrix for each bind pose of the mesh and uses these both for the bounds and for
 * drawing.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

// Needs a mesh, which both callers check. The result views `skin_`, which the next call refills.
std::span<const Matrix4> SkinnedMeshRenderer::Skin() const {
  const auto& bindPoses = sharedMesh->bindPoses();
  skin_.resize(bindPoses.size());
  for (size_t i = 0; i < skin_.size(); ++i) {
    const Transform* bone = i < bones.size() ? bones[i].get() : nullptr;
    // The bind pose acts first, taking a vertex from the mesh's space to the bone's, and the bone
    // then takes it into the world.
    skin_[i] = bone ? bone->localToWorldMatrix() * bindPoses[i] : transform().localToWorldMatrix();
  }
  return skin_;
}

Bounds SkinnedMeshRenderer::bounds() const {
  if (!sharedMesh) return {transform().position(), {}};
  // The union starts from a real box, the first bone's, because an empty one at the origin would
  // stretch it.
  const auto skin = Skin();
  // A vertex lies between the places to which its bones would each take it, and so within all their boxes together.
  Bounds all = sharedMesh->bounds().Transformed(skin.empty() ? transform().localToWorldMatrix() : skin.front());
  for (const Matrix4& bone : skin) {
    const Bounds box = sharedMesh->bounds().Transformed(bone);
    all.Encapsulate(box.min());
    all.Encapsulate(box.max());
  }
  return all;
}

void SkinnedMeshRenderer::Submit(DrawQueue& queue) {
  if (sharedMesh) SubmitMesh(queue, *sharedMesh, Skin());
}

void SkinnedMeshRenderer::Describe(meta::Class<SkinnedMeshRenderer, Renderer>& c) {
  c.Publish("Engine");
  c.Field<&SkinnedMeshRenderer::sharedMesh>("sharedMesh", Saved | Script);
  c.Field<&SkinnedMeshRenderer::bones>("bones", Saved | Script);
}

}  // namespace engine
