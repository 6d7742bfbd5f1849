#pragma once

#include "engine/base/Service.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Roster.h"

namespace engine {

class Camera;
class GizmoDrawer;
class Light;
class Renderer;

/// The components that take part in drawing. They join when they are first enabled and stay, so that switching one
/// off and on does not change its place among equals.
struct Stage {
  static Stage& Get() { return Service<Stage>(); }

  Stage() { Rendering::Start(); }

  /// Visits the members that are enabled.
  template <class T, class Visit>
  static void ForEachEnabled(Roster<T>& roster, const Visit& visit) {
    roster.ForEach([&](T& member) {
      if (member.isActiveAndEnabled()) visit(member);
    });
  }

  Roster<Camera> cameras;
  Roster<Renderer> renderers;
  Roster<Light> lights;
  Roster<GizmoDrawer> gizmoDrawers;
};

}  // namespace engine
