#pragma once

#include "core/EngineNames.h"
#include "core/singletons/ISingleton.h"
#include "engine/scene/Component.h"

namespace game {

/// Base of the game's components that are initialised apart from being created.
class BaseBehaviour : public Component, public ISingleton {
 public:
  void Init() override { _IsInited = true; }
  void UnInit() override { _IsInited = false; }

  static void Describe(meta::Class<BaseBehaviour, Component>& c);

 protected:
  bool _IsInited = false;
};

}  // namespace game
