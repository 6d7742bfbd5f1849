/*
 * Checks the float helpers: distances, mirroring matrices, walks over a tree of scene objects and
 * a shifted camera projection. The tree is spawned from JSON, and the helpers then change or
 * search it from the root, inactive objects included.
 */
#include "core/CoreTest.h"
#include "core/math/GameMath.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace game {
namespace {

using FloatMath = CoreTest;

TEST_F(FloatMath, MeasuresOnTheGroundAndSeesMirrors) {
  // The plain distance ignores height: 3 and 4 give 5. With the height difference of 12 it becomes
  // 13.
  EXPECT_EQ(GameMath::Distance(Vector3(0, 5, 0), Vector3(3, -7, 4)), 5);
  EXPECT_EQ(GameMath::DistanceAll({0, 5, 0}, {3, -7, 4}), 13);
  EXPECT_NEAR(GameMath::RotateY(Vector3::forward(), engine::kPi / 2).x, 1, 1e-6);
  // Two flipped axes amount to a rotation; an odd number of flips makes a mirror.
  EXPECT_FALSE(GameMath::isMirror(engine::Matrix4::Scale({-1, -1, 1})));
  EXPECT_TRUE(GameMath::isMirror(engine::Matrix4::Scale({1, -1, 1})));
}

TEST_F(FloatMath, WalksTreesForLayersAndRenderers) {
  SceneObject& root = Spawn(R"({"name": "root", "children": [
    {"name": "marker", "tag": "SCI", "children": [{"name": "ring", "components": [{"type": "SkinnedMeshRenderer"}]}]},
    {"name": "sparks", "active": false, "components": [{"type": "ParticleSystem"}],
     "children": [{"name": "core", "components": [{"type": "MeshRenderer"}]}]}]})");
  // Objects with particles get 9 and the others 8. With `true`, the walk leaves out what lies
  // under the "SCI" tag, so "ring" keeps 0 until the second call.
  GameMath::SetLayer(root, 8, 9, true);
  const std::pair<const char*, int> layers[] = {{"", 8}, {"marker/ring", 0}, {"sparks", 9}, {"sparks/core", 8}};
  for (const auto& [path, layer] : layers) EXPECT_EQ(root.FindChild(path)->layer(), layer) << path;
  GameMath::SetLayer(root, "UI", false);
  EXPECT_EQ(root.FindChild("marker/ring")->layer(), 5);

  EXPECT_EQ(GameMath::GetRendererInChildren(root)->name(), "ring");
  EXPECT_EQ(GameMath::GetMeshRendererInChildren(root)->name(), "core");
}

TEST_F(FloatMath, AnOffsetMovesTheViewAxisToTheEdgeAtMost) {
  Camera& camera = SceneObject::New().AddComponent<Camera>();
  const Vector3 point(1, 2, -10);
  const Vector3 centred = camera.projectionMatrix().MultiplyPoint(point);
  GameMath::SetOffsetX(camera, 0);
  // Written in float with this constant because the comparison below is exact.
  const float windowHeight = 2 * std::tan(camera.fieldOfView * 0.01745329F * 0.5F) * camera.nearClipPlane;
  EXPECT_EQ(camera.projectionMatrix()(1, 1), 2 * camera.nearClipPlane / windowHeight);
  // An offset of 2 is held at 1, so points move by one unit of clip space, half the width of the
  // view.
  GameMath::SetOffsetX(camera, 2);
  EXPECT_LT(Vector3::Distance(camera.projectionMatrix().MultiplyPoint(point), centred + Vector3::right()), 1e-4);
}

}  // namespace
}  // namespace game
