/*
 * Collects debug lines as pairs of vertices in one shared list. The gizmo pass adds to it,
 * `Submit` hands the same list to a camera's queue without emptying it, and `Clear` empties it.
 * Clearing must therefore wait until the last camera has been served.
 */
#include "engine/render/DebugLines.h"

#include "engine/meta/Class.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Stage.h"

namespace engine {
namespace {

struct Lines {
  Lines() { Rendering::Start(); }

  // Empty until somebody sets it; from then on the set value, even false, overrides the editor
  // default.
  std::optional<bool> visible;
  std::vector<Vertex> vertices;
};

}  // namespace

bool DebugLines::visible() { return Service<Lines>().visible.value_or(Application::isEditor()); }
void DebugLines::setVisible(bool visible) { Service<Lines>().visible = visible; }

void DebugLines::Add(Vector3 from, Vector3 to, Color color) {
  // Lines added while hidden are dropped, so they do not turn up when the lines are shown later.
  if (!visible() || !from.IsFinite() || !to.IsFinite()) return;
  for (const Vector3 end : {from, to}) Service<Lines>().vertices.push_back({end, Color32(color)});
}

int DebugLines::count() { return static_cast<int>(Service<Lines>().vertices.size() / 2); }

void DebugLines::RunGizmoPass() {
  if (visible()) Stage::ForEachEnabled(Stage::Get().gizmoDrawers, [](GizmoDrawer& drawer) { drawer.OnDrawGizmos(); });
}

void DebugLines::Submit(DrawQueue& queue) {
  // The queue must have been begun with a camera.
  if (!queue.camera()->Sees(Layers::kDefault)) return;
  queue.AddLines({.sortingOrder = std::numeric_limits<int>::max()}, Service<Lines>().vertices);
}

void DebugLines::Clear() { Service<Lines>().vertices.clear(); }

void DebugLines::Describe(meta::Class<DebugLines>& c) {
  c.Publish("Engine");
  c.StaticProperty<&visible, &setVisible>("visible");
  c.Static<&Add>("Add");
}

void GizmoDrawer::OnEnable() { seat_.Join(Stage::Get().gizmoDrawers, *this); }

void GizmoDrawer::Describe(meta::Class<GizmoDrawer, Component>& c) { c.InNamespace("Engine"); }

}  // namespace engine
