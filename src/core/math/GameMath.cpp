/*
 * Implements the larger helpers: rotation, mirror detection, component searches, layer changes
 * over a tree and off-centre projection. The `SetLayer` overloads resolve names to numbers where
 * needed and all end in the four-argument `SetLayerRecursively`. `SetOffsetX` computes a window on
 * the near plane and passes it to `SetPerspectiveOffCenter`, which builds the matrix.
 */
#include "core/math/GameMath.h"

#include "core/text/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

constexpr std::string_view kSkillIndicatorTag = "SCI";
/// The factor of degrees to radians as the view window has always been measured with, a little short of pi / 180.
constexpr float kDegreesToRadians = 0.01745329F;

}  // namespace

// A quarter turn, pi / 2, takes forward (0, 0, 1) to right (1, 0, 0). The height is kept.
Vector3 GameMath::RotateY(Vector3 v, float angle) {
  const float s = std::sin(angle);
  const float c = std::cos(angle);
  return {v.z * s + v.x * c, v.y, v.z * c - v.x * s};
}

std::string GameMath::ToString2(Vector3 a) { return Format("({0},{1},{2})", a.x, a.y, a.z); }

bool GameMath::isMirror(const engine::Matrix4& m) {
  const auto axis = [&m](int column) { return toVec3(m.GetColumn(column)); };
  // The cross product of the first two axes points along the third unless the matrix flips
  // handedness. Identity gives 1; with x scaled by -1 the cross product is (0, 0, -1), the dot
  // product -1 and the answer true.
  return Dot3(Vector3::Cross(axis(0), axis(1)).normalized(), axis(2).normalized()) < 0;
}

Ref<Renderer> GameMath::GetRendererInChildren(const SceneObject& go) {
  return go.GetComponentInChildren<Renderer>(true);
}

Ref<engine::MeshRenderer> GameMath::GetMeshRendererInChildren(const SceneObject& go) {
  return go.GetComponentInChildren<engine::MeshRenderer>(true);
}

Ref<engine::SkinnedMeshRenderer> GameMath::GetSkinnedMeshRendererInChildren(const SceneObject& go) {
  return go.GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
}

void GameMath::SetLayerRecursively(SceneObject& go, int layer, int layerParticles, bool bFileSkillIndicator) {
  // Returning before the loop spares the children as well. The flag is passed down, so tagged
  // objects deeper in the tree are skipped too.
  if (bFileSkillIndicator && go.tag == kSkillIndicatorTag) return;
  // Decided for each object by its own components: a plain child of a particle system takes
  // `layer`.
  go.setLayer(go.GetComponent<engine::ParticleSystem>() ? layerParticles : layer);
  for (SceneObject* child : go.children()) SetLayerRecursively(*child, layer, layerParticles, bFileSkillIndicator);
}

void GameMath::SetLayerRecursively(SceneObject& go, int layer, bool bFileSkillIndicator) {
  SetLayerRecursively(go, layer, layer, bFileSkillIndicator);
}

void GameMath::SetLayer(SceneObject& go, int layer, int layerParticles, bool bFileSkillIndicator) {
  SetLayerRecursively(go, layer, layerParticles, bFileSkillIndicator);
}

void GameMath::SetLayer(SceneObject& go, int layer, bool bFileSkillIndicator) {
  SetLayerRecursively(go, layer, bFileSkillIndicator);
}

void GameMath::SetLayer(SceneObject& go, std::string_view layerName, bool bFileSkillIndicator) {
  SetLayer(go, layerName, layerName, bFileSkillIndicator);
}

void GameMath::SetLayer(SceneObject& go, std::string_view layerName, std::string_view layerNameParticles,
                        bool bFileSkillIndicator) {
  using engine::Layers;
  SetLayer(go, Layers::NameToLayer(layerName), Layers::NameToLayer(layerNameParticles), bFileSkillIndicator);
}

void GameMath::SetOffsetX(Camera& camera, float offsetX) {
  const float height = 2 * std::tan(camera.fieldOfView * kDegreesToRadians * 0.5F) * camera.nearClipPlane;
  const float width = height * camera.aspect();
  // With a width of 4 and an offset of 0.5, `right` is 1 and the left edge -3. Offset 0 gives the
  // centred window from -2 to 2.
  const float right = (width - engine::Clamp(offsetX, -1, 1) * width) * 0.5F;
  SetPerspectiveOffCenter(camera, right - width, right, -0.5F * height, 0.5F * height, camera.nearClipPlane,
                          camera.farClipPlane);
}

void GameMath::SetPerspectiveOffCenter(Camera& camera, float left, float right, float bottom, float top, float near,
                                       float far) {
  // The camera looks along -z: the -1 in the last row makes w the distance ahead, and after the
  // division by w depth runs from -1 at `near` to 1 at `far`. Opposite edges must differ, as must
  // `near` and `far`, since their differences are divisors. The window from -3 to 1 puts -0.5 in
  // (0, 2), which shifts the image sideways.
  engine::Matrix4 m = engine::Matrix4::zero();
  m(0, 0) = 2 * near / (right - left);
  m(1, 1) = 2 * near / (top - bottom);
  m(0, 2) = (right + left) / (right - left);
  m(1, 2) = (top + bottom) / (top - bottom);
  m(2, 2) = (far + near) / (near - far);
  m(3, 2) = -1;
  m(2, 3) = 2 * far * near / (near - far);
  camera.setProjectionMatrix(m);
}

}  // namespace game
