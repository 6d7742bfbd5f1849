#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "core/EngineNames.h"
#include "engine/math/Matrix4.h"

namespace engine {
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

/// Single-precision helpers for presentation code. The ground is the x-z plane.
class GameMath {
 public:
  static float Dot3(Vector3 a, Vector3 b) { return Vector3::Dot(a, b); }
  static float Dot3(Vector3 a, Vector4 b) { return Dot3(a, toVec3(b)); }
  static float DotXZ(Vector3 a, Vector3 b) { return Vector2::Dot(xz(a), xz(b)); }

  static Vector3 toVec3(Vector4 a) { return Vector3(a); }
  static Vector4 toVec4(Vector3 v, float a) { return Vector4(v, a); }
  static Vector2 xz(Vector3 a) { return {a.x, a.z}; }

  /// For vectors of any size; `lerp` is clamped to 0..1.
  template <class Vector>
  static Vector Lerp(Vector left, Vector right, float lerp) {
    return Vector::Lerp(left, right, lerp);
  }
  static Vector3 Mul(Vector3 a, Vector3 b, float f = 1) { return Vector3::Scale(a, b) * f; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static float Min(float a, float b) { return a < b ? a : b; }

  /// In radians, from forward towards right.
  static Vector3 RotateY(Vector3 v, float angle);

  static float DistanceSquare(Vector2 p1, Vector2 p2) { return (p1 - p2).sqrMagnitude(); }
  static float DistanceSquare(float x1, float y1, float x2, float y2) {
    return DistanceSquare(Vector2(x1, y1), {x2, y2});
  }
  static float Distance(Vector2 p1, Vector2 p2) { return std::sqrt(DistanceSquare(p1, p2)); }

  /// On the ground: these three leave the height out.
  static float XZSqrMagnitude(Vector3 a, Vector3 b) { return DistanceSquare(xz(a), xz(b)); }
  static float DistanceSquare(Vector3 p1, Vector3 p2) { return XZSqrMagnitude(p1, p2); }
  static float Distance(Vector3 p1, Vector3 p2) { return Distance(xz(p1), xz(p2)); }

  static float DistanceSquareAll(Vector3 p1, Vector3 p2) { return (p1 - p2).sqrMagnitude(); }
  static float DistanceAll(Vector3 p1, Vector3 p2) { return std::sqrt(DistanceSquareAll(p1, p2)); }

  static std::string ToString2(Vector3 a);
  static bool isMirror(const engine::Matrix4& m);

  /// The first such renderer on the object or under it, depth first, active or not.
  static Ref<Renderer> GetRendererInChildren(const SceneObject& go);
  static Ref<engine::MeshRenderer> GetMeshRendererInChildren(const SceneObject& go);
  static Ref<engine::SkinnedMeshRenderer> GetSkinnedMeshRendererInChildren(const SceneObject& go);

  /// Sets the layer of a whole tree; objects with a particle system take `layerParticles`. With `bFileSkillIndicator`,
  /// a subtree whose root is tagged "SCI" is left alone.
  static void SetLayerRecursively(SceneObject& go, int layer, int layerParticles, bool bFileSkillIndicator);
  static void SetLayerRecursively(SceneObject& go, int layer, bool bFileSkillIndicator);
  static void SetLayer(SceneObject& go, int layer, int layerParticles, bool bFileSkillIndicator);
  static void SetLayer(SceneObject& go, int layer, bool bFileSkillIndicator);
  static void SetLayer(SceneObject& go, std::string_view layerName, bool bFileSkillIndicator);
  static void SetLayer(SceneObject& go, std::string_view layerName, std::string_view layerNameParticles,
                       bool bFileSkillIndicator);

  /// Shifts the view window sideways without turning the camera: at 1 its right edge lies on the view axis, at -1 its
  /// left edge.
  static void SetOffsetX(Camera& camera, float offsetX);
  /// The window is given on the near plane.
  static void SetPerspectiveOffCenter(Camera& camera, float left, float right, float bottom, float top, float near,
                                      float far);
};

}  // namespace game
