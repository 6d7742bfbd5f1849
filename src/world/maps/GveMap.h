#pragma once

#include "world/cameras/Camera2D.h"
#include "world/maps/MapMgr.h"

namespace game {

class GveMapCamera;

/// The flat map, seen through an orthographic camera.
class GveMapMgr : public MapMgr {
 public:
  Ref<GveMapCamera> m_nWorldMapCamera;

  void Start() override;

  static void Describe(meta::Class<GveMapMgr, MapMgr>& c);
};

/// Pans and zooms, and reports nothing to scripts.
class GveMapCamera : public Camera2D {
 public:
  Ref<GveMapMgr> m_pWorldMap;
  bool IsCanMoved = true;

  void Move(float offsetX, float offsetY) override;

  static void Describe(meta::Class<GveMapCamera, Camera2D>& c);
};

}  // namespace game
