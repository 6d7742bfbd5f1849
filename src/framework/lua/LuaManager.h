#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "core/singletons/MonoSingleton.h"
#include "engine/base/Log.h"
#include "engine/lua/State.h"

namespace game {

class LuaLoader;
class LuaLooper;

/// Owns the client's one Lua state. Without a state, every operation does nothing and every look-up finds nothing.
///
/// A running script may close or replace its own state: that stops serving at once, and is freed when its last call
/// has returned.
class LuaManager : public MonoSingleton<LuaManager> {
 public:
  void Init() override;
  void UnInit() override;

  /// Replaces the state by a new one with the native modules and the published classes. No script runs yet.
  void Reload();
  void Close();

  /// Opens the script bundles, runs "Main.lua" and starts the beats.
  void InitStart();
  /// The same with "SkillEditor.lua".
  void SkillEditorStart() { StartScripts("SkillEditor.lua"); }

  /// Throws when the chunk is missing or fails.
  void DoFile(std::string_view filename);
  /// Names are dotted, as in "GameApp.Update". `beLogMiss`, true when left out, has a missing function logged.
  lua::Function GetFunction(std::string_view funcName, bool beLogMiss = true);
  /// Names are dotted too. A missing table is always logged.
  lua::Table GetTable(std::string_view name);
  /// Calls a function, if it exists, with one to nine arguments; any other number only logs a line.
  void CallFunction(std::string_view funcName, std::span<const lua::Value> args);
  void LuaGC();

  /// Whether the global "__G__TRACKBACK__" hears the log, as (message, stack trace, kind). At first it does.
  void InitLogTips();
  void UnInitLogTips() { logListener_.reset(); }

  /// Null while closed; gone after any call into a script that closes it.
  lua::State* state() const { return m_LuaState.get(); }

  void OnCreate() override;
  void OnDestroy() override;

  static void Describe(meta::Class<LuaManager, MonoSingleton<LuaManager>>& c);

 private:
  void StartScripts(std::string_view entryChunk);
  void InitLuaBundle();

  std::unique_ptr<lua::State> m_LuaState;
  /// Shared with its state, which may outlive `Close` for a moment.
  std::shared_ptr<LuaLoader> m_LuaLoader;
  engine::Ref<LuaLooper> m_LuaLooper;
  std::optional<engine::LogListener> logListener_;
};

}  // namespace game
