#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/meta/Fwd.h"

namespace engine {

class SceneObject;

/// Turns `Input` into the pointer, drag, scroll and selection events of the UI, early in every frame. Content needs
/// to place nothing for it.
class EventSystem {
 public:
  /// The object that gets the keyboard's events, or null. A press elsewhere ends the selection.
  static SceneObject* selected();
  static void setSelected(SceneObject* object);

  /// How many pixels a pressed pointer moves before it drags.
  static float dragThreshold();
  static void setDragThreshold(float pixels);

  /// Whether this frame found a finger, or without one any pointer, over a UI object. A finger still counts in the
  /// frame in which it lifts, and so does an object that the frame's events have removed.
  static bool IsPointerOverUi(std::optional<int> pointerId = {});

  /// The UI objects under a screen point, front to back.
  static std::vector<SceneObject*> RaycastAll(Vector2 screenPoint, std::optional<int> layerMask = {});

  /// Joins the running engine's frames; the first canvas sees to it.
  static void Start();

  static void Describe(meta::Class<EventSystem>& c);
};

}  // namespace engine
