/*
 * Brings the game up in stages and drives it frame by frame. `StartGame` resets the script
 * functions, asks the resource manager to initialise and creates the base systems; the resource
 * callback then reads the configuration and starts the scripts. `Update` calls the scripts first
 * and the base systems after them. The hooks and the started flag live in a service object, so
 * they survive this manager being destroyed and made anew.
 */
#include "framework/game/GameManager.h"

#include <utility>

#include "core/files/PathUtil.h"
#include "core/log/DebugLog.h"
#include "core/settings/AppConst.h"
#include "core/tables/Localization.h"
#include "engine/base/Service.h"
#include "engine/platform/Input.h"
#include "engine/platform/Time.h"
#include "framework/game/FrameGuard.h"
#include "framework/lua/LuaFun.h"
#include "framework/lua/LuaManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/util/Util.h"

namespace game {
namespace {

constexpr double kFirstLogicBeatSeconds = 2;
constexpr double kLogicBeatSeconds = 1;

/// What outlasts any one manager.
struct Lasting {
  // Sorted by the enum's values, so create, update and destroy hooks alike run in the order
  // Actions, Actors, InstancePool.
  std::map<BaseSystem, BaseSystemHooks> baseSystems;
  std::function<void()> resUpdateCheck;
  /// Whether the scripts have ever been started.
  bool initialize = false;
};

Lasting& Shared() { return engine::Service<Lasting>(); }

}  // namespace

void GameManager::SetBaseSystem(BaseSystem system, BaseSystemHooks hooks) {
  Shared().baseSystems[system] = std::move(hooks);
}

void GameManager::SetResUpdateCheck(std::function<void()> check) { Shared().resUpdateCheck = std::move(check); }

void GameManager::Init() {
  MonoSingleton::Init();
  StartGame();
}

void GameManager::UnInit() {
  MonoSingleton::UnInit();
  _InvokeList.clear();
  StopAllRoutines();
  // The list is emptied before its handles are stopped, so a later start begins with no old beats.
  for (const engine::RoutineHandle& beat : std::exchange(logicBeats_, {})) StopRoutine(beat);
  DestroyBaseSys();
  LuaFun::Destroy();
}

void GameManager::StartGame() {
  LuaFun::Reset();
  // This only hands over a callback, so the create hooks run by `InitBaseSys` must not count on
  // the configuration or the scripts being ready.
  OnResourceInited();
  InitBaseSys();
}

void GameManager::OnResourceInited() {
  ResourceManager* resources = ResourceManager::Ins();
  if (resources == nullptr) return;
  // The callback holds a `Ref` and not a bare `this`, since the manager may be gone by the time it
  // runs.
  resources->Initialize(AppConst::AssetDir, [self = engine::Ref<GameManager>(this)] {
    if (!self) return;
    DebugLog::Log("Initialize OK!!!");
    self->OnInitialize();
  });
}

void GameManager::OnInitialize() {
  // A negative result ends the start here: no configuration is read, no script starts and
  // `initialize` stays as it was.
  if (Localization::init() < 0) return DebugLog::Error("Localization Init Failed");
  ReadConfiguration();
  if (LuaManager* host = LuaManager::Ins()) host->InitStart();
  DebugLog::mIsDebug() = Util::GetInt(m_pLocalAppIni.ReadValue("IS_DEBUG", "0")) > 0;
  Shared().initialize = true;
}

void GameManager::ReadConfiguration() {
  if (m_pLocalAppIni.OpenFromData(PathUtil::appFileName())) {
    m_pLocalAppIni.SetGlobal();
  } else {
    DebugLog::Error("{0} Not Found!!!", PathUtil::appFileName());
  }

  const std::string record = PathUtil::ConfigPath() + PathUtil::resverFileName();
  // The remote record is preferred; the local one is opened only when that fails. With neither,
  // the start goes on after the log entry.
  if (m_pLocalResverIni.OpenFromTXT(PathUtil::ConfigPath() + PathUtil::remoteResverFileName()) ||
      m_pLocalResverIni.OpenFromTXT(record)) {
    m_pLocalResverIni.SetGlobal();
  } else {
    DebugLog::Error(record + " Not Found");
  }
}

void GameManager::InitBaseSys() {
  for (const auto& [system, hooks] : Shared().baseSystems) {
    if (hooks.create) hooks.create();
  }
}

void GameManager::DestroyBaseSys() {
  for (const auto& [system, hooks] : Shared().baseSystems) {
    if (hooks.destroy) hooks.destroy();
  }
}

void GameManager::Update() {
  if (!_IsInited) return;
  // One guard covers the whole frame, so an error in the script's update also skips the quit key
  // and the base systems until the next frame.
  GuardFrame("GameManager", [&] {
    const float deltaTime = engine::Time::deltaTime();
    LuaFun::GameUpdate().Call(deltaTime);
    if (engine::Input::GetKeyDown(engine::Key::Escape)) LuaFun::GameAskQuit().Call();
    _UpdateBaseSys(deltaTime);
  });
}

void GameManager::_UpdateBaseSys(float deltaTime) {
  // With a scale of 0.5, a frame of 0.5 s gives the hooks 250 ms, while the scripts were handed
  // the full 0.5 s. At scale 0 the hooks are still called, with 0.
  const int deltaMs = Util::SecToMs(_TimeScale * deltaTime);
  for (const auto& [system, hooks] : Shared().baseSystems) {
    // A script may have just taken the systems down, and an update would build them again.
    if (_IsInited && hooks.update) hooks.update(deltaMs);
  }
}

void GameManager::StartGameLogic() {
  // Each call adds a further beat beside the earlier ones; the handles are kept for `UnInit`.
  logicBeats_.push_back(InvokeRepeating([] { LuaFun::GameLogic().Call(); }, kFirstLogicBeatSeconds, kLogicBeatSeconds));
}

void GameManager::SetTimeScale(float timeScale) { _TimeScale = engine::Time::CheckedScale(timeScale); }

void GameManager::StartGameInvoke(float delay, lua::Value param, const std::optional<std::string>& name) {
  engine::Time::CheckedDelay(delay);
  // Taken out before `StopGameInvoke`, which clears `delayExecute` when it finds a waiting call of
  // that name and would drop the new callback. With no callback set, a waiting call is left alone.
  LuaExecute callback = std::exchange(delayExecute, nullptr);
  if (!callback) return;
  const std::string key = name.value_or("");
  StopGameInvoke(key);
  const engine::RoutineHandle call = StartRoutine(InvokeLater(delay, std::move(callback), std::move(param), key));
  // A call without a name is not recorded, so several can wait at once and `StopGameInvoke` cannot
  // reach them.
  if (!key.empty()) _InvokeList[key] = call;
}

// The parameters are taken by value because the routine outlives the call that started it.
engine::Routine GameManager::InvokeLater(float delay, LuaExecute callback, lua::Value param, std::string name) {
  co_await engine::Seconds{delay};
  // Erased before the callback runs, so that the callback can start a new call of the same name
  // and keep its entry.
  _InvokeList.erase(name);
  callback(param);
}

void GameManager::StopGameInvoke(const std::string& name) {
  const auto waiting = _InvokeList.extract(name);
  if (!waiting) return;
  StopRoutine(waiting.mapped());
  delayExecute = nullptr;
}

void GameManager::CheckResUpdate() {
  if (Shared().resUpdateCheck) Shared().resUpdateCheck();
}

void GameManager::OnPause(bool paused) {
  // Before the scripts have first been started there is no one to tell about a pause.
  if (Shared().initialize) LuaFun::GamePause().Call(paused);
}

void GameManager::OnDestroy() {
  // Skipped when the manager was already taken down, so the teardown does not run twice.
  if (_IsInited) UnInit();
  DebugLog::Log("~GameManager was destroyed");
  MonoSingleton::OnDestroy();
}

void GameManager::Describe(meta::Class<GameManager, MonoSingleton<GameManager>>& c) {
  c.Publish("ClientFramework");
  c.Field<&GameManager::delayExecute>("delayExecute", Script);
  c.Method<&GameManager::StartGame>("StartGame");
  c.Method<&GameManager::StartGameLogic>("StartGameLogic");
  c.Method<&GameManager::SetTimeScale>("SetTimeScale");
  c.Method<&GameManager::StartGameInvoke>("StartGameInvoke");
  c.Method<&GameManager::StopGameInvoke>("StopGameInvoke");
  c.Method<&GameManager::CheckResUpdate>("CheckResUpdate");
}

}  // namespace game
