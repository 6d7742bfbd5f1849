// Prints the script reference: what the class descriptions publish, as annotations for the Lua language server.
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include <fmt/core.h>

#include "app/Client.h"
#include "engine/meta/Type.h"
#include "engine/scene/Engine.h"

namespace {

constexpr const char* kPreamble = R"(---@meta
-- What scripts can call. Generated from the class descriptions by `./dev reference`; do not edit.
-- Each member is explained in its class's header under src/.

---@class Beat
---@field Add fun(self: Beat, fn: function, owner?: any)
---@field Remove fun(self: Beat, fn: function, owner?: any)

---@type Beat
UpdateBeat = nil
---@type Beat
LateUpdateBeat = nil
---@type Beat
FixedUpdateBeat = nil

---@param fn function
---@return thread
function coroutine.start(fn, ...) end
---@param thread thread?
function coroutine.stop(thread) end
---@param seconds number?
function coroutine.wait(seconds) end
---@param frames integer?
function coroutine.step(frames) end
function coroutine.waitEndOfFrame() end
---@param operation Engine.Operation?
function coroutine.await(operation) end

)";

/// Descriptions hold no parameter names, so one is made of the type: "Engine.Vector3?" gives "vector3".
std::string ParameterName(const std::string& type, std::map<std::string, int>& used) {
  static const std::map<std::string, std::string> kPlain = {
      {"any", "value"}, {"boolean", "flag"}, {"function", "fn"}, {"string", "text"}};
  std::string name = type.substr(0, type.find_first_of("?|[<)"));
  name.erase(0, name.find_last_of(".(") + 1);
  if (const auto plain = kPlain.find(name); plain != kPlain.end()) name = plain->second;
  name[0] = static_cast<char>(std::tolower(name[0]));
  const int count = ++used[name];
  return count == 1 ? name : fmt::format("{}_{}", name, count);
}

std::string Signature(const meta::Type& owner, const meta::Overload& overload) {
  std::string text = overload.isStatic ? "" : "self: " + owner.fullName();
  std::map<std::string, int> used;
  for (const meta::Parameter& parameter : overload.parameters.subspan(overload.isStatic ? 0 : 1)) {
    const std::string type = parameter.typeName();
    text += text.empty() ? "" : ", ";
    text += type == "..." ? "...: any" : ParameterName(type, used) + ": " + type;
  }
  text = "fun(" + text + ')';
  for (const meta::Parameter& result : overload.results) {
    text += (&result == overload.results.data() ? ": " : ", ") + result.typeName();
  }
  return text;
}

void PrintOperator(const meta::Method& method, const meta::Overload& overload) {
  static const std::set<std::string> kKnown = {"__add", "__div", "__mul", "__sub", "__unm"};
  if (!kKnown.contains(method.name) || overload.parameters.front().typeName() != method.owner->fullName()) return;
  const std::string operand = overload.parameters.size() > 1 ? '(' + overload.parameters[1].typeName() + ')' : "";
  fmt::print("---@operator {}{}: {}\n", method.name.substr(2), operand, overload.results.front().typeName());
}

void PrintClass(const meta::Type& type) {
  fmt::print("\n---@class {}{}\n", type.fullName(), type.base ? " : " + type.base->fullName() : "");
  for (const meta::Field& field : type.fields) {
    if (!field.get) continue;
    const char* notes[2][2] = {{" read-only", ""}, {" static, read-only", " static"}};
    fmt::print("---@field {} {}{}\n", field.name, field.typeName(), notes[field.isStatic][field.set != nullptr]);
  }
  for (const meta::Method& method : type.methods) {
    for (const meta::Overload& overload : method.overloads) {
      if (method.name.starts_with("__")) {
        PrintOperator(method, overload);
      } else {
        fmt::print("---@field {} {}\n", method.name, Signature(type, overload));
      }
    }
  }
  if (type.published) fmt::print("{} = {{}}\n", type.fullName());
}

void PrintEnum(const meta::EnumType& type) {
  fmt::print("\n---@enum {0}\n{0} = {{\n", type.fullName());
  for (const auto& [name, number] : type.members) fmt::print("  {} = {},\n", name, number);
  fmt::print("}}\n");
}

/// Whether scripts can do anything with it that they cannot with its base.
bool ReachesScripts(const meta::Type& type) {
  return type.published ||
         std::any_of(type.fields.begin(), type.fields.end(), [](auto& field) { return !!field.get; }) ||
         std::any_of(type.methods.begin(), type.methods.end(), [](auto& method) { return !method.overloads.empty(); });
}

}  // namespace

int main() {
  const engine::Engine running;
  game::RegisterLayers();

  std::map<std::string, const meta::Type*> classes;
  std::map<std::string, const meta::EnumType*> enums;
  std::set<std::string> spaces;
  const auto noteSpace = [&](const std::string& space) {
    for (std::size_t end = 0; !space.empty() && end != std::string::npos;) {
      spaces.insert(space.substr(0, end = space.find('.', end + 1)));
    }
  };
  for (const meta::Type& type : meta::AllTypes()) {
    if (!ReachesScripts(type)) continue;
    for (const meta::Type* level : type.lineage) classes.emplace(level->fullName(), level);
    if (type.published) noteSpace(type.space);
  }
  for (const meta::EnumType& type : meta::AllEnums()) {
    if (!type.published) continue;
    enums.emplace(type.fullName(), &type);
    noteSpace(type.space);
  }

  fmt::print("{}", kPreamble);
  for (const std::string& space : spaces) {
    if (!classes.contains(space)) fmt::print("{} = {{}}\n", space);
  }
  for (const auto& entry : classes) PrintClass(*entry.second);
  for (const auto& entry : enums) PrintEnum(*entry.second);
}
