/*
 * Sets up this layer for an engine in one call. RegisterFramework runs the core's registration
 * first, then registers its own classes with meta, provides the managers for the CoreSystems
 * slots, and installs the callbacks for the instance pool and for the log's pop-up messages.
 */
#include "framework/Register.h"

#include "core/Register.h"
#include "core/log/DebugLog.h"
#include "framework/audio/SoundManager.h"
#include "framework/facade/View.h"
#include "framework/game/CoreSystems.h"
#include "framework/game/GameManager.h"
#include "framework/lua/BaseLuaMgr.h"
#include "framework/lua/LuaFun.h"
#include "framework/lua/LuaHelper.h"
#include "framework/lua/LuaLooper.h"
#include "framework/lua/LuaManager.h"
#include "framework/net/ByteBuffer.h"
#include "framework/net/NetworkManager.h"
#include "framework/pools/CInstancePool.h"
#include "framework/pools/ObjectPoolManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/threads/ThreadManager.h"
#include "framework/threads/TimerManager.h"
#include "framework/util/Extended.h"
#include "framework/util/Overlays.h"
#include "framework/util/Util.h"

namespace game {

void RegisterFramework() {
  RegisterCore();
  meta::Register<LuaManager, LuaLooper, LuaHelper>();
  meta::Register<NetworkManager, ByteBuffer>();
  meta::Register<ThreadManager, ThreadEvent, NotifyData>();
  meta::Register<ResourceManager, AssetBundleInfo>();
  meta::Register<SoundManager, AudioSourceAgent>();
  meta::Register<GameManager, View, CPooledObjectScript>();
  meta::Register<Util, DateTime>();
  meta::Register<BaseLuaMgr, ShowFPS, ShowMemorySize>();
  meta::Register<ObjectPoolManager, SceneObjectPool, PoolInfo, TimerManager, TimerInfo>();
  // The flag belongs to the process, not to an engine, so for a second engine the three Extended
  // classes are not registered again. All other steps run at each call.
  static bool extended = false;
  if (!std::exchange(extended, true)) {
    ExtendedTransform::Register();
    ExtendedRectTransform::Register();
    ExtendedMaterial::Register();
  }

  CoreSystems::Provide<LuaManager>(CoreSystem::Lua);
  CoreSystems::Provide<NetworkManager>(CoreSystem::Network);
  CoreSystems::Provide<ResourceManager>(CoreSystem::Resources);
  CoreSystems::Provide<SoundManager>(CoreSystem::Sound);
  CoreSystems::Provide<ObjectPoolManager>(CoreSystem::ObjectPools);
  CoreSystems::Provide<GameManager>(CoreSystem::Game);

  // The pool is looked up through Ins() at each update and not captured here, so the callback
  // keeps no pointer that a destroy and a new create would leave stale.
  GameManager::SetBaseSystem(BaseSystem::InstancePool,
                             {.create = CInstancePool::CreateInstance,
                              .update = [](int deltaMs) { CInstancePool::Ins()->UpdateFrame(deltaMs); },
                              .destroy = CInstancePool::DestroyInstance});

  // The Lua function is fetched when a message comes, not now, because this runs before anything
  // has booted.
  DebugLog::SetPopNotify([](const std::string& message) { LuaFun::GamePopNotify().Call(message); });
}

}  // namespace game
