/*
 * Builds, runs and tears down the Lua state together with the loader and the looper that serve it.
 * `Reload` makes a state in which no script has run; `StartScripts` then adds the bundles, runs
 * the entry chunk and attaches the looper; `Close` takes all of it down. Scripts can call back
 * into `Close` or `Reload` in the middle of these steps, so `m_LuaState` is tested again before it
 * is used.
 */
#include "framework/lua/LuaManager.h"

#include <utility>

#include "core/files/FileTools.h"
#include "core/files/PathUtil.h"
#include "core/log/DebugLog.h"
#include "core/settings/Global.h"
#include "core/settings/StringStore.h"
#include "core/text/StringUtil.h"
#include "core/text/Text.h"
#include "engine/scene/SceneObject.h"
#include "framework/lua/LuaFun.h"
#include "framework/lua/LuaLoader.h"
#include "framework/lua/LuaLooper.h"
#include "framework/lua/NativeModules.h"
#include "framework/util/ValueText.h"

namespace game {

void LuaManager::Init() {
  MonoSingleton::Init();
  Reload();
}

void LuaManager::UnInit() {
  MonoSingleton::UnInit();
  // The collection needs an open state, so it comes before `Close`. `LuaFun::Destroy` then turns
  // look-ups off until the next `Reload`.
  engine::Guarded([&] { LuaGC(); });
  Close();
  LuaFun::Destroy();
}

void LuaManager::Reload() {
  Close();
  const auto loader = std::make_shared<LuaLoader>();
  auto state = std::make_unique<lua::State>();
  // The lambda shares the loader, so a state that outlives `Close` still has one to ask, though
  // after `Dispose` it finds no chunk.
  state->SetChunkLoader([loader](const std::string& name) { return loader->ReadFile(name); });
  OpenNativeModules(*state);
  state->PublishClasses();
  // The members are set only when the new state is complete: if a step above throws, the manager
  // stays closed.
  m_LuaLoader = loader;
  m_LuaState = std::move(state);
  LuaFun::Reset();
}

void LuaManager::Close() {
  engine::Guarded([] { Global::ShareVars().KeepScriptTexts(); });
  // Closing runs the scripts' finalisers, and one of those may have asked for a new state.
  while (m_LuaState) {
    // The looper is detached first because it holds a bare pointer to the state.
    if (m_LuaLooper) m_LuaLooper->Destroy();
    m_LuaLooper = nullptr;
    std::exchange(m_LuaLoader, nullptr)->Dispose();
    StopAllRoutines();
    // `reset` clears the pointer before it destroys the state. A finaliser that calls `Close` thus
    // finds nothing to do, and one that calls `Reload` leaves a new state for the next round.
    m_LuaState.reset();
  }
}

void LuaManager::InitStart() {
  DebugLog::Log("LuaManager InitStart");
  StartScripts("Main.lua");
}

/// Any step that logs or runs a script may end with the state closed.
void LuaManager::StartScripts(std::string_view entryChunk) {
  if (m_LuaState) m_LuaState->AddSearchPath(PathUtil::LocalPath() + "lua");
  if (m_LuaState) InitLuaBundle();
  if (m_LuaState) m_LuaState->Start(*this);
  // Guarded, so that the looper is attached even when the entry chunk is missing or fails,
  // provided the state is still open.
  engine::Guarded([&] { DoFile(entryChunk); });
  if (!m_LuaState) return;
  m_LuaLooper = gameObject().GetOrAddComponent<LuaLooper>();
  m_LuaLooper->SetLuaState(*m_LuaState);
}

void LuaManager::InitLuaBundle() {
  // This copy keeps the loader alive if a log line below leads a script to close the manager.
  const std::shared_ptr<LuaLoader> loader = m_LuaLoader;
  std::optional<std::string> list;
  // A read that throws leaves `list` empty and ends like a missing list.
  engine::Guarded([&] { list = FileTools::GetData("lua/" + PathUtil::luaFileListName()); });
  if (!list) return DebugLog::Error("InitLuaBundle:luaFileList is Null");

  const std::string text = StringUtil::ByteToString(*list);
  for (const std::string_view line : SplitLines(text)) {
    DebugLog::Log(line);
    loader->AddBundle(line);
  }
}

void LuaManager::DoFile(std::string_view filename) {
  if (m_LuaState) m_LuaState->DoFile(filename);
}

lua::Function LuaManager::GetFunction(std::string_view funcName, bool beLogMiss) {
  if (!m_LuaState) return {};
  lua::Function function = m_LuaState->FindFunction(funcName);
  if (!function && beLogMiss) engine::Log::Info("Lua function {} not exists", funcName);
  return function;
}

lua::Table LuaManager::GetTable(std::string_view name) {
  if (!m_LuaState) return {};
  lua::Table table = m_LuaState->FindTable(name);
  if (!table) engine::Log::Info("Lua table {} not exists", name);
  return table;
}

void LuaManager::CallFunction(std::string_view funcName, std::span<const lua::Value> args) {
  constexpr size_t kMostArguments = 9;
  // The function comes before the count, so a missing one is skipped silently whatever the
  // arguments. An existing one given ten arguments is not called, and a line is logged.
  const lua::Function function = GetFunction(funcName, false);
  if (!function) return;
  if (args.empty() || args.size() > kMostArguments) return DebugLog::Log("CallArgs is null !");
  function.CallWith(args);
}

void LuaManager::LuaGC() {
  if (m_LuaState) m_LuaState->CollectGarbage();
}

void LuaManager::InitLogTips() {
  if (logListener_) return;
  // Guarded in here, where the listener is deaf: the function's own failure is written but does not call it again.
  logListener_.emplace([this](const engine::LogEntry& entry) {
    // The function is looked up for each entry, so the listener keeps working across a `Reload`.
    // While no state is open the look-up is empty and the call does nothing.
    engine::Guarded([&] { GetFunction("__G__TRACKBACK__", false).Call(entry.message, entry.stackTrace, entry.kind); });
  });
}

void LuaManager::OnCreate() {
  MonoSingleton::OnCreate();
  if (_IsInited) InitLogTips();
}

void LuaManager::OnDestroy() {
  // The script hears of the end first, while its state is still open.
  engine::Guarded([&] { GetFunction("GameApp.OnDestroy", false).Call(); });
  if (_IsInited) UnInit();
  // Closes the state when `UnInit` was skipped; after `UnInit` there is normally none left.
  Close();
  DebugLog::Log("~LuaManager was destroyed");
  MonoSingleton::OnDestroy();
  UnInitLogTips();
}

void LuaManager::Describe(meta::Class<LuaManager, MonoSingleton<LuaManager>>& c) {
  c.Publish("ClientFramework");
  c.Method<&LuaManager::Reload>("Reload");
  c.Method<&LuaManager::Close>("Close");
  c.Method<&LuaManager::InitStart>("InitStart");
  c.Method<&LuaManager::SkillEditorStart>("SkillEditorStart");
  c.Method<&LuaManager::DoFile>("DoFile");
  // A lambda, because a pointer to the method would not carry the default of `beLogMiss`.
  c.Method("GetFunction", [](LuaManager& self, std::string_view funcName, std::optional<bool> beLogMiss) {
    return self.GetFunction(funcName, beLogMiss.value_or(true));
  });
  c.Method<&LuaManager::GetTable>("GetTable");
  c.Method("CallFunction", [](LuaManager& self, std::string_view funcName, const ValueList& args) {
    self.CallFunction(funcName, Items(args));
  });
  c.Method("CallFunction", [](LuaManager& self, std::string_view funcName, const lua::Rest& args) {
    self.CallFunction(funcName, args);
  });
  c.Method<&LuaManager::LuaGC>("LuaGC");
  c.Method<&LuaManager::InitLogTips>("InitLogTips");
  c.Method<&LuaManager::UnInitLogTips>("UnInitLogTips");
}

}  // namespace game
