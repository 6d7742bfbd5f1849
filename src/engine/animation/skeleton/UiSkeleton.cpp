/*
 * Builds a skeleton's state from its asset, moves it on in `LateUpdate`, and draws its pose as
 * textured quads. `Initialize` must run again for a changed asset, starting animation or time
 * scale to count. `Advance` marks the vertices dirty when the pose may have changed, and
 * `OnPopulateMesh` then reads that pose. A null `state_` means there is nothing to step or draw.
 */
#include "engine/animation/skeleton/UiSkeleton.h"

#include "engine/platform/Time.h"

namespace engine {
namespace {

// An asset scale of 0.01 gives a `scale_` of 0.01 * 100 = 1.
constexpr float kCanvasUnitsPerWorldUnit = 100;
// Two triangles that share the diagonal between corners 0 and 2.
constexpr std::array<uint32_t, 6> kQuadIndices{0, 1, 2, 2, 3, 0};

Matrix4 MatrixOf(const Placement2D& placement) {
  return Matrix4::TRS(Vector3(placement.position), Quaternion::Euler(0, 0, placement.rotation),
                      Vector3(placement.scale, 1));
}

}  // namespace

void UiSkeleton::Initialize() {
  state_ = nullptr;
  SetVerticesDirty();
  if (!skeletonAsset) return;
  // A material set from outside is kept. One that came from the previous asset is replaced, so
  // this test must precede the update of `atlasMaterial_`.
  if (material() == nullptr || material() == atlasMaterial_.get()) setMaterial(skeletonAsset->material);
  atlasMaterial_ = skeletonAsset->material;
  scale_ = skeletonAsset->scale * kCanvasUnitsPerWorldUnit;
  try {
    state_ = Make<SkeletonState>(*skeletonAsset);
    state_->timeScale = timeScale;
    // `state_` is set by now, so an unknown animation is logged but the state stays.
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
  } catch (const Error& error) {
    Log::Error("\"{}\": {}", name(), error.what());
  }
}

Texture* UiSkeleton::mainTexture() const { return atlasMaterial_ ? atlasMaterial_->mainTexture() : nullptr; }

void UiSkeleton::LateUpdate() {
  if (state_ && state_->Advance(Time::deltaTime())) SetVerticesDirty();
}

void UiSkeleton::OnPopulateMesh(VertexBuffer& mesh) {
  if (!state_) return;
  const SkeletonData& data = state_->data();
  const SkeletonPose& pose = state_->pose();

  boneMatrices_.resize(data.bones.size());
  // A parent's matrix is read in the same pass, so parents must stand before their children. Bones
  // without a parent take the canvas scale, which the others inherit.
  for (size_t i = 0; i < data.bones.size(); ++i) {
    const auto parent = data.bones[i].parentIndex;
    boneMatrices_[i] =
        (parent ? boneMatrices_[*parent] : Matrix4::Scale({scale_, scale_, 1})) * MatrixOf(pose.bones[i]);
  }

  const Vector2 page = data.atlas.size;
  for (size_t i = 0; i < data.slots.size(); ++i) {
    const Rect region = pose.slots[i].region;
    if (region.IsEmpty()) continue;
    const Matrix4 place = boneMatrices_[data.slots[i].boneIndex] * MatrixOf(data.slots[i]);
    // Regions count y from the top of the page, texture coordinates from the bottom. On a page 256
    // high, a region at y 0 of height 64 starts at 1 - 64 / 256 = 0.75 and reaches 1.
    const Rect uv(region.x / page.x, 1 - region.yMax() / page.y, region.width / page.x, region.height / page.y);
    // Centred on the slot: a 40 by 20 region starts at (-20, -10).
    auto corners = Quad({region.size() / -2, region.size()}, uv, Color32(pose.slots[i].color * color()));
    for (Vertex& corner : corners) corner.position = place.MultiplyPoint3x4(corner.position);
    if (place.IsFinite()) mesh.AddTriangles(corners, kQuadIndices);
  }
}

void UiSkeleton::Describe(meta::Class<UiSkeleton, Graphic>& c) {
  meta::Register<SkeletonState>();
  c.Publish("Engine");
  c.Field<&UiSkeleton::skeletonAsset>("skeletonAsset", Saved);
  c.Field<&UiSkeleton::startingAnimation>("startingAnimation", Saved | Script);
  c.Field<&UiSkeleton::startingLoop>("startingLoop", Saved | Script);
  c.Field<&UiSkeleton::timeScale, &Time::CheckedFreezableScale>("timeScale", Saved | Script);
  c.Property<&UiSkeleton::state>("state");
  c.Method<&UiSkeleton::Initialize>("Initialize");
}

}  // namespace engine
