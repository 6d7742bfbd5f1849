#pragma once

#include "framework/facade/Facade.h"

namespace game {

/// The facade of the framework's boot path, where the managers start, or restart, within one frame.
class AppFacade : public Facade {
 public:
  static AppFacade& Instance();

  AppFacade() { InitFramework(); }

  /// Only the first call does anything.
  void StartUp();
  void Restart();

 private:
  void InitFramework();
};

}  // namespace game
