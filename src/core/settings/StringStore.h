#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/lua/Convert.h"

namespace game {

/// Texts by name. Scripts see the store as one live table.
class StringStore {
 public:
  void AddValue(const std::string& name, const std::string& value);
  /// An empty text for a missing name; nothing when a script has stored something that is no text.
  std::optional<std::string> GetValue(const std::string& name) const;
  void RemoveValue(const std::string& name);
  void Clear();
  /// Takes over the texts that the table holds now, so that they outlast its state.
  void KeepScriptTexts();

 private:
  friend lua::Convert<StringStore>;

  std::map<std::string, std::string> texts_;
  /// Made when a script first asks; from then on it has the last word.
  mutable lua::Table table_;
};

}  // namespace game

template <>
struct lua::Convert<game::StringStore> : lua::Convert<lua::Table> {
  static game::StringStore Get(lua_State* L, int index);
  static void Push(lua_State* L, const game::StringStore& store);
};
