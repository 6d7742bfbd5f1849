#pragma once

#include "core/singletons/MonoSingleton.h"

namespace game {

/// The launch object. It sets the application up, makes the base systems on its first frame and ticks them ever after,
/// and starts the core managers once the launch states have brought the content up to date.
class GameFramework : public MonoSingleton<GameFramework> {
 public:
  /// Runs the launch states again. From now on they end in a restart of the core managers.
  void SetRestart();
  bool GetIsRestart() const { return _IsRestart; }

  /// Starts or restarts the core managers, one group a frame behind the window's bar, and then enters the game.
  void CheckAndInitCoreSys();
  void DestroyCoreSys();

  void Init() override;
  /// Ends the ticking and forgets the base systems.
  void UnInit() override;
  void Start() override;
  void Update() override;

  static void Describe(meta::Class<GameFramework, MonoSingleton>& /*c*/) {}

 private:
  void InitBaseSys();
  void DestroyBaseSys();
  void _Tick(float deltaTime);
  void TickBaseSys(int deltaMs);
  Routine InitCoreSys();
  Routine RestartCoreSys();

  bool _IsRestart = false;
  engine::RoutineHandle coreStart_;
};

}  // namespace game
