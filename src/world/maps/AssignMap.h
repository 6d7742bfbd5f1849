#pragma once

#include "world/cameras/Camera3D.h"
#include "world/maps/MapMgr.h"

namespace game {

class AssignMapCamera;

/// The map on which units are dragged to their posts.
class AssignMapMgr : public MapMgr {
 public:
  Ref<AssignMapCamera> m_nWorldMapCamera;

  void Start() override;

  static void Describe(meta::Class<AssignMapMgr, MapMgr>& c);
};

/// Reports taps, and the drags of a `Camera3dDragable`, to the table "AssignMapMgr".
class AssignMapCamera : public Camera3D {
 public:
  Ref<AssignMapMgr> m_pWorldMap;
  bool IsCanMoved = true;

  void Move(float offsetX, float offsetY) override;

  static void Describe(meta::Class<AssignMapCamera, Camera3D>& c);

 private:
  void OnDragStart(Vector3 pos) override;
  void OnDrag(Vector3 pos) override;
  void OnDragEnd(Vector3 pos) override;
  void OnClick(Transform& obj) override;
};

}  // namespace game
