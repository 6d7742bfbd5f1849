#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace game {

/// The base of the scene managers that a Lua table drives. It calls the table's "OnAwake" and "OnDestroy", each with
/// its scene object.
class BaseLuaMgr : public engine::Component {
 public:
  /// The name of the table. When empty, `Init` takes the object's.
  std::string mMgrName;

  /// Binds the table; nothing once that has worked.
  virtual void Init();
  /// Either lets go of the table for good.
  void Dispose() { Clear(); }
  void Clear();

  void OnCreate() override;
  void OnDestroy() override;

  static void Describe(meta::Class<BaseLuaMgr, Component>& c);

 protected:
  engine::Ref<engine::SceneObject> _cachedObj;
  bool _IsInited = false;

 private:
  lua::Table _mMainTable;
  lua::Function _onAwake;
  lua::Function _onDestroy;
};

}  // namespace game
