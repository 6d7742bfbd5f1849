#pragma once

#include <vector>

#include "core/EngineNames.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

// Geometry that is built at run time. Each gizmo adds the renderer that it needs when its object has none.

namespace game {

/// A line along a `Bezier`, following every change of its points. With fewer than four it switches itself off.
class GizmoBezierLine : public Component {
 public:
  std::vector<Vector3> points = std::vector<Vector3>(4);
  int smooth = 0;  ///< The number of points of the line; 0 or less becomes 8.

  void Refresh();
  void Update() override { Refresh(); }

  static void Describe(meta::Class<GizmoBezierLine, Component>& c);
};

/// A mesh from given arrays.
class GizmoPlane : public Component {
 public:
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<int> triangles;

  /// Rebuilds the mesh from the fields. Throws when they do not fit each other.
  void Set();
  void Set(std::vector<Vector3> newVertices, std::vector<Vector2> newUV, std::vector<int> newTriangles);
  /// Tints the renderer's own copy of its material.
  void SetColor(Color color) const;
  void SetMaterial(Material* material) const { MeshRender().setMaterial(material); }

  void OnCreate() override;
  void Start() override { Set(); }

  static void Describe(meta::Class<GizmoPlane, Component>& c);

 private:
  engine::MeshFilter& Filter() const { return gameObject().GetOrAddComponent<engine::MeshFilter>(); }
  engine::MeshRenderer& MeshRender() const { return gameObject().GetOrAddComponent<engine::MeshRenderer>(); }
};

/// A closed line around its object's up axis, beginning straight ahead.
class GizmoRing : public Component {
 public:
  int pointCount = 10;
  float radius = 10;
  float angle = 0;  ///< The degrees between neighbours, as last calculated.

  void Calculation_Points();
  void Drow_Points();

  void Start() override;
  void Update() override { Drow_Points(); }

  static void Describe(meta::Class<GizmoRing, Component>& c);

 private:
  /// The first one comes again at the end.
  std::vector<Vector3> _Points;
};

}  // namespace game
