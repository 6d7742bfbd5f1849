// Prints what the class descriptions publish to scripts, as JSON, with the C++ declaration behind each member.
// reference.py joins it with the headers' names and `///` lines and writes the script reference.
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/Client.h"
#include "engine/meta/Type.h"
#include "engine/scene/Engine.h"

namespace {

using nlohmann::json;

json TypeNames(std::span<const meta::Parameter> parameters) {
  json names = json::array();
  for (const meta::Parameter& parameter : parameters) names.push_back(parameter.typeName());
  return names;
}

void AddDeclared(json& entry, const meta::Declared& declared) {
  entry["spelling"] = declared.spelling;
  entry["file"] = declared.describedAt.file;
  entry["line"] = declared.describedAt.line;
}

json ClassEntry(const meta::Type& type) {
  json entry = {{"name", type.fullName()},
                {"cpp", type.info ? meta::QualifiedName(*type.info) : ""},
                {"base", type.base ? json(type.base->fullName()) : json()},
                {"published", type.published},
                {"fields", json::array()},
                {"methods", json::array()}};
  for (const meta::Field& field : type.fields) {
    if (!field.get) continue;
    json& added = entry["fields"].emplace_back(
        json{{"name", field.name}, {"type", field.typeName()}, {"static", field.isStatic}, {"readOnly", !field.set}});
    AddDeclared(added, field.declared);
  }
  for (const meta::Method& method : type.methods) {
    if (method.overloads.empty()) continue;
    json& added = entry["methods"].emplace_back(json{{"name", method.name}, {"overloads", json::array()}});
    for (const meta::Overload& overload : method.overloads) {
      json& signature = added["overloads"].emplace_back(json{{"static", overload.isStatic},
                                                             {"parameters", TypeNames(overload.parameters)},
                                                             {"results", TypeNames(overload.results)}});
      AddDeclared(signature, overload.declared);
    }
  }
  return entry;
}

/// The names of classes and enumerations in a type's notation, such as "table<Engine.Vector3, Game.UI.Mode?>".
std::vector<std::string> NamesIn(const std::string& notation) {
  std::vector<std::string> names;
  std::string name;
  for (const char c : notation + ' ') {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.') {
      name += c;
    } else if (!name.empty()) {
      names.push_back(std::exchange(name, {}));
    }
  }
  return names;
}

std::vector<std::string> NamedTypes(const meta::Type& type) {
  std::vector<std::string> names;
  const auto add = [&](const std::string& notation) {
    for (std::string& name : NamesIn(notation)) names.push_back(std::move(name));
  };
  for (const meta::Field& field : type.fields) {
    if (field.get) add(field.typeName());
  }
  for (const meta::Method& method : type.methods) {
    for (const meta::Overload& overload : method.overloads) {
      for (const meta::Parameter& parameter : overload.parameters) add(parameter.typeName());
      for (const meta::Parameter& result : overload.results) add(result.typeName());
    }
  }
  return names;
}

/// Whether scripts can do anything with it that they cannot with its base.
bool ReachesScripts(const meta::Type& type) {
  return type.published ||
         std::any_of(type.fields.begin(), type.fields.end(), [](auto& field) { return !!field.get; }) ||
         std::any_of(type.methods.begin(), type.methods.end(), [](auto& method) { return !method.overloads.empty(); });
}

using Classes = std::map<std::string, const meta::Type*>;
using Enums = std::map<std::string, const meta::EnumType*>;

/// Adds each class and enumeration that a listed member names, so that every type in the reference is defined.
void AddNamedTypes(Classes& classes, Enums& enums) {
  Classes allClasses;
  Enums allEnums;
  for (const meta::Type& type : meta::AllTypes()) allClasses.emplace(type.fullName(), &type);
  for (const meta::EnumType& type : meta::AllEnums()) allEnums.emplace(type.fullName(), &type);
  std::vector<const meta::Type*> unread;
  unread.reserve(classes.size());
  for (const auto& entry : classes) unread.push_back(entry.second);
  while (!unread.empty()) {
    const meta::Type* type = unread.back();
    unread.pop_back();
    for (const std::string& name : NamedTypes(*type)) {
      if (const auto found = allEnums.find(name); found != allEnums.end()) enums.emplace(name, found->second);
      const auto found = allClasses.find(name);
      if (found == allClasses.end()) continue;
      for (const meta::Type* level : found->second->lineage) {
        if (classes.emplace(level->fullName(), level).second) unread.push_back(level);
      }
    }
  }
}

}  // namespace

int main() {
  const engine::Engine running;
  game::RegisterLayers();

  Classes classes;
  Enums enums;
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
  AddNamedTypes(classes, enums);

  json out = {{"spaces", json::array()}, {"classes", json::array()}, {"enums", json::array()}};
  for (const std::string& space : spaces) {
    if (!classes.contains(space)) out["spaces"].push_back(space);
  }
  for (const auto& entry : classes) out["classes"].push_back(ClassEntry(*entry.second));
  for (const auto& [name, type] : enums) {
    out["enums"].push_back({{"name", name},
                            {"published", type->published},
                            {"cpp", type->info ? meta::QualifiedName(*type->info) : ""},
                            {"members", type->members}});
  }
  fmt::print("{}\n", out.dump());
}
