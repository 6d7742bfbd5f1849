/*
 * The parts of the helper library that log, connect views to messages, call script functions and
 * free memory, along with the registration of the whole class for scripts. Describe first lets
 * each section add its own members, then adds those defined here. Members that take a variable
 * number of arguments are registered twice, and both forms lead to the same native function.
 */
#include "framework/util/Util.h"

#include "core/log/DebugLog.h"
#include "engine/assets/AssetBundle.h"
#include "engine/meta/Class.h"
#include "framework/facade/Controller.h"
#include "framework/lua/LuaManager.h"
#include "framework/util/ValueText.h"

namespace game {
namespace {

// Without arguments the text is not treated as a format, so "{0}" is logged as it stands. A nil
// text gives a fixed notice, which differs by whether arguments came with it.
std::string LogText(const lua::Value& str, std::span<const lua::Value> args) {
  if (str.isNil()) return args.empty() ? "null mesage (-_-)" : "null format (-__-)";
  return args.empty() ? ValueText(str) : FormatValues(ValueText(str), args);
}

/// A script gives a format's arguments as one sequence or one by one.
template <auto Writer>
void DescribeWriter(meta::Class<Util>& c, std::string_view name) {
  c.Static(name, [](const lua::Value& str, const ValueList& args) { Writer(str, Items(args)); });
  c.Static(name, [](const lua::Value& str, const lua::Rest& args) { Writer(str, args); });
}

// Lets a script leave the list out: without one, neither registering nor removing does anything.
template <auto Change>
void ChangeMessages(View& view, const std::optional<std::vector<std::string>>& messages) {
  if (messages) Change(view, *messages);
}

}  // namespace

void Util::Log(const lua::Value& str, std::span<const lua::Value> args) { DebugLog::Log(LogText(str, args)); }

void Util::LogWarning(const lua::Value& str, std::span<const lua::Value> args) {
  DebugLog::Warning(LogText(str, args));
}

void Util::LogError(const lua::Value& str, std::span<const lua::Value> args) { DebugLog::Error(LogText(str, args)); }

// An empty list never reaches the controller here, whereas RemoveMessage passes it on.
void Util::RegisterMessage(View& view, std::span<const std::string> messages) {
  if (!messages.empty()) Controller::Instance().RegisterViewCommand(view, messages);
}

void Util::RemoveMessage(View& view, std::span<const std::string> messages) {
  Controller::Instance().RemoveViewCommand(view, messages);
}

// Joins the names, so "Game" and "Start" call "Game.Start". Without a Lua manager the call is
// dropped silently.
void Util::CallMethod(std::string_view module, std::string_view func, std::span<const lua::Value> args) {
  if (LuaManager* host = LuaManager::Ins()) host->CallFunction(fmt::format("{}.{}", module, func), args);
}

// Without a Lua manager only the assets are unloaded.
void Util::ClearMemory() {
  // The scripts go first, as their garbage may be all that still holds an asset.
  if (LuaManager* host = LuaManager::Existing()) host->LuaGC();
  engine::AssetBundle::UnloadUnusedAssets();
}

void Util::Describe(meta::Class<Util>& c) {
  c.Publish("ClientFramework");
  c.Constructor<>();
  DescribeValues(c);
  DescribeTime(c);
  DescribeRandom(c);
  DescribeEncoding(c);
  DescribeText(c);
  DescribeScene(c);
  DescribeUi(c);
  DescribeDevice(c);

  DescribeWriter<&Log>(c, "Log");
  DescribeWriter<&LogWarning>(c, "LogWarning");
  DescribeWriter<&LogError>(c, "LogError");
  c.Static<&ChangeMessages<&RegisterMessage>>("RegisterMessage");
  c.Static<&ChangeMessages<&RemoveMessage>>("RemoveMessage");
  // This form takes the arguments as one sequence, the next one takes them one by one.
  c.Static("CallMethod", [](std::string_view module, std::string_view func, const ValueList& args) {
    CallMethod(module, func, Items(args));
  });
  c.Static("CallMethod", [](std::string_view module, std::string_view func, const lua::Rest& args) {
    CallMethod(module, func, args);
  });
  c.Static<&ClearMemory>("ClearMemory");
}

}  // namespace game
