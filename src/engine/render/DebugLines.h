#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace engine {

class DrawQueue;

/// Lines that last one frame, seen by every camera that draws layer 0.
class DebugLines {
 public:
  /// Whether the lines show and the gizmo pass runs. Unless set, they do on the editor platforms only.
  static bool visible();
  static void setVisible(bool visible);

  /// Between two world points.
  static void Add(Vector3 from, Vector3 to, Color color);
  /// The lines added since the last frame was drawn.
  static int count();

  // The frame calls these, in this order.
  static void RunGizmoPass();
  static void Submit(DrawQueue& queue);
  static void Clear();

  static void Describe(meta::Class<DebugLines>& c);
};

/// Base of the components that take part in the gizmo pass. A subclass that overrides `OnEnable` calls this one's.
class GizmoDrawer : public Component {
 public:
  /// Runs just before each frame is drawn, while the component is enabled and `DebugLines` are visible.
  virtual void OnDrawGizmos() = 0;

  static void Describe(meta::Class<GizmoDrawer, Component>& c);

 protected:
  void OnEnable() override;

 private:
  Roster<GizmoDrawer>::Seat seat_;
};

}  // namespace engine
