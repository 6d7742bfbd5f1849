#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/meta/Ref.h"

namespace engine {

class Camera;
class Graphic;
class SceneObject;

/// A graphic under a screen point.
struct UiHit {
  Ref<SceneObject> object;
  Ref<Graphic> graphic;
  Ref<Camera> camera;  ///< That of its canvas; null for an overlay.
  int layer = 0;       ///< Of the object.
};

/// Fills `hits` with every ray-cast target under a screen point, front to back, whose layer has its bit in `layerMask`.
/// What a mask cuts off and what a canvas group lets through is not hit; how transparent a graphic is does not count.
void HitTestUi(Vector2 screenPoint, std::vector<UiHit>& hits, int layerMask = -1);

}  // namespace engine
