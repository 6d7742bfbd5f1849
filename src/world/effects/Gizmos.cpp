/*
 * Builds lines and a mesh from values held in components. The curve line is recomputed on every
 * update, while the plane changes only when Set is called, so code that edits its public arrays
 * must call Set afterwards. The ring calculates its points once in Start and hands the stored
 * points to its line on every update.
 */
#include "world/effects/Gizmos.h"

#include "world/effects/Bezier.h"

namespace game {

using engine::LineRenderer;

namespace {

constexpr int kDefaultSmooth = 8;

LineRenderer& LineOf(const Component& gizmo) { return gizmo.gameObject().GetOrAddComponent<LineRenderer>(); }

}  // namespace

void GizmoBezierLine::Refresh() {
  std::optional<Bezier> curve = Bezier::Of(*this, points);
  // Refresh never switches the component on again, so correcting the points is not enough; it must
  // also be enabled.
  if (!curve) return setEnabled(false);
  smooth = smooth <= 0 ? kDefaultSmooth : std::min(smooth, LineRenderer::kMaxPositions);
  LineRenderer& line = LineOf(*this);
  line.setPositionCount(smooth);
  // Dividing by one less than the count puts points on both ends: 8 points give steps of 1/7, from
  // 0 to 1. The lower bound of 1 avoids 0/0 for a single point.
  const auto last = static_cast<float>(std::max(smooth - 1, 1));
  for (int i = 0; i < smooth; ++i) line.SetPosition(i, curve->Lerp(static_cast<float>(i) / last));
}

// The getters are called for their side effect of adding what is missing.
void GizmoPlane::OnCreate() {
  Filter();
  MeshRender();
}

void GizmoPlane::Set() {
  if (Filter().sharedMesh() == nullptr) Filter().setMesh(engine::Mesh::New());
  // Its own copy: a mesh that it came with may be a primitive, or that of another instance.
  engine::Mesh& mesh = *Filter().mesh();
  // Clearing first keeps old triangles from referring to vertices that a shorter new array lacks.
  mesh.Clear();
  mesh.setVertices(vertices);
  mesh.setUv(uv);
  mesh.setTriangles(triangles);
}

void GizmoPlane::Set(std::vector<Vector3> newVertices, std::vector<Vector2> newUV, std::vector<int> newTriangles) {
  vertices = std::move(newVertices);
  uv = std::move(newUV);
  triangles = std::move(newTriangles);
  Set();
}

void GizmoPlane::SetColor(Color color) const { MeshRender().material()->setColor(color); }

void GizmoRing::Start() {
  // In local space the ring moves and turns with its object.
  LineOf(*this).useWorldSpace = false;
  Calculation_Points();
}

void GizmoRing::Calculation_Points() {
  _Points.clear();
  // Leaves one position free for the repeated first point.
  const int count = std::min(pointCount, LineRenderer::kMaxPositions - 1);
  if (count <= 0) return;
  angle = 360 / static_cast<float>(count);
  for (int i = 0; i <= count; ++i) {
    // The modulo gives the last point a turn of exactly 0, so the ring closes without a rounding
    // gap. With 4 points the turns are 0, 90, 180, 270 and 0 degrees.
    const float turn = static_cast<float>(i % count) * angle * engine::kDeg2Rad;
    _Points.emplace_back(radius * std::sin(turn), 0, radius * std::cos(turn));
  }
}

void GizmoRing::Drow_Points() { LineOf(*this).setPositions(_Points); }

void GizmoBezierLine::Describe(meta::Class<GizmoBezierLine, Component>& c) {
  c.InNamespace("Game.Gizmo");
  c.Field<&GizmoBezierLine::points>("points", Saved);
  c.Field<&GizmoBezierLine::smooth>("smooth", Saved);
}

void GizmoPlane::Describe(meta::Class<GizmoPlane, Component>& c) {
  using SetAll = void (GizmoPlane::*)(std::vector<Vector3>, std::vector<Vector2>, std::vector<int>);
  c.Publish("Game.Gizmo");
  c.Field<&GizmoPlane::vertices>("vertices", Saved | Script);
  c.Field<&GizmoPlane::uv>("uv", Saved | Script);
  c.Field<&GizmoPlane::triangles>("triangles", Saved | Script);
  c.Method<static_cast<void (GizmoPlane::*)()>(&GizmoPlane::Set)>("Set");
  c.Method<static_cast<SetAll>(&GizmoPlane::Set)>("Set");
  c.Method<&GizmoPlane::SetColor>("SetColor");
  c.Method<&GizmoPlane::SetMaterial>("SetMaterial");
}

void GizmoRing::Describe(meta::Class<GizmoRing, Component>& c) {
  c.InNamespace("Game.Gizmo");
  c.Field<&GizmoRing::pointCount>("pointCount", Saved);
  c.Field<&GizmoRing::radius>("radius", Saved);
  c.Field<&GizmoRing::angle>("angle", Saved);
}

}  // namespace game
