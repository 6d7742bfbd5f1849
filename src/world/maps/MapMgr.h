#pragma once

#include <string_view>

#include "core/EngineNames.h"
#include "framework/lua/BaseLuaMgr.h"

namespace game {

/// Finds the camera controller on a child of a scene's manager, and points its field `owner` back at the manager.
/// Null when the scene has no such child.
template <class Controller, class Manager>
Ref<Controller> WireCamera(Manager& manager, std::string_view child, Ref<Manager> Controller::*owner) {
  const Ref<SceneObject> object = manager.gameObject().FindChild(child);
  Controller* controller = object ? object->FindComponent<Controller>() : nullptr;
  if (controller) controller->*owner = manager;
  return controller;
}

/// Base of the managers on the root objects of the three maps. It finds their children in the first frame; what a
/// scene lacks stays null.
class MapMgr : public BaseLuaMgr {
 public:
  Ref<Transform> m_nMapTerrainRoot;
  Ref<Transform> m_nMapUnitRoot;

  void Start() override;

  static void Describe(meta::Class<MapMgr, BaseLuaMgr>& c);

 protected:
  static constexpr std::string_view kCameraChild = "MapCamera";
};

}  // namespace game
