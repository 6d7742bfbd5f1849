#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The start component of the launch path: it hands over to `GameFramework`, which updates the content and starts the
/// game. Met a second time, it has all that done again.
class LauncherStep : public engine::Component {
 public:
  void OnCreate() override;

  static void Describe(meta::Class<LauncherStep, engine::Component>& c);
};

}  // namespace game
