#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "core/tables/IniUtil.h"

namespace game {

/// The systems that advance by the game manager's milliseconds, in the order in which they do.
enum class BaseSystem { Actions, Actors, InstancePool };

/// What the game manager does for a base system; each may be left empty.
struct BaseSystemHooks {
  std::function<void()> create;
  std::function<void(int deltaMs)> update;
  std::function<void()> destroy;
};

/// Turns the started managers into a running game: once the manifest is there it reads the configuration and starts
/// the scripts, and every frame it drives them and the base systems.
class GameManager : public MonoSingleton<GameManager> {
 public:
  using LuaExecute = std::function<void(lua::Value param)>;

  /// The slots that higher layers fill before the manager starts.
  static void SetBaseSystem(BaseSystem system, BaseSystemHooks hooks);
  static void SetResUpdateCheck(std::function<void()> check);

  void Init() override;
  /// Also stops the logic beats and the delayed calls.
  void UnInit() override;

  void StartGame();
  /// Adds a beat that calls "GameApp.Logic" after two seconds and then every second.
  void StartGameLogic();

  /// Scales the time of the base systems, and only theirs: from 0 to 100, as every time scale.
  void SetTimeScale(float timeScale);
  float timeScale() const { return _TimeScale; }

  /// Takes `delayExecute` and calls it with `param` after `delay` seconds of game time: none below 0, and NaN is an
  /// error, as for every delay. A call with a name replaces a waiting one of that name.
  void StartGameInvoke(float delay, lua::Value param, const std::optional<std::string>& name);
  void StopGameInvoke(const std::string& name);

  /// Asks the update server whether it has newer content.
  void CheckResUpdate();

  void Update() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

  static void Describe(meta::Class<GameManager, MonoSingleton<GameManager>>& c);

  /// The callback of the next delayed call.
  LuaExecute delayExecute;

 private:
  void OnResourceInited();
  void OnInitialize();
  void ReadConfiguration();
  void InitBaseSys();
  void DestroyBaseSys();
  void _UpdateBaseSys(float deltaTime);
  engine::Routine InvokeLater(float delay, LuaExecute callback, lua::Value param, std::string name);

  IniUtil m_pLocalAppIni;
  IniUtil m_pLocalResverIni;
  float _TimeScale = 1;
  std::map<std::string, engine::RoutineHandle> _InvokeList;
  std::vector<engine::RoutineHandle> logicBeats_;
};

}  // namespace game
