#pragma once

#include "world/effects/Gizmos.h"

namespace game {

/// A diamond-shaped outline that grows over the tiles again and again. It shapes the first eight vertices of the
/// `GizmoPlane` on its object: the outer and the inner corner at the top, the right, the bottom and the left.
/// With a "playSize" above 0 in its data, it plays whenever it is enabled.
class MapBorder : public Component {
 public:
  Vector2 cellSize{2.56F, 1.28F};  ///< One tile, in world units.
  float speed = 6;                 ///< Tiles a second.
  float waitOnMax = 1;             ///< Seconds at full size.
  float space = 0.6F;              ///< The outline's width along x.

  /// Grows to `size` tiles until stopped. While it plays, a new size waits for the next enabling.
  void PlaySize(float size);
  void Stop();
  void SetSize(float size);
  void SetColor(Color color) { Plane().SetColor(color); }

  void OnEnable() override;

  static void Describe(meta::Class<MapBorder, Component>& c);

 private:
  GizmoPlane& Plane() const { return gameObject().GetOrAddComponent<GizmoPlane>(); }
  void Restart();
  Routine Grow(float size);

  engine::RoutineHandle _PlaneCoroutine;
  float _Size = 0;
  /// Unlike the routine, this outlasts the object's being switched off.
  bool playing_ = false;
};

}  // namespace game
