/*
 * Keeps texts in a native map and, once a script has asked for them, in a Lua table too. Writes go
 * to both, while reads prefer the table, because scripts can change it directly without the map
 * noticing.
 */
#include "core/settings/StringStore.h"

namespace game {

void StringStore::AddValue(const std::string& name, const std::string& value) {
  texts_[name] = value;
  table_.Set(name, value);
}

std::optional<std::string> StringStore::GetValue(const std::string& name) const {
  if (table_) {
    // A value that is neither nil nor text comes back as an empty optional, not as an empty text.
    const lua::Value value = table_.Get(name);
    return value.isNil() ? std::string() : value.As<std::string>();
  }
  const auto found = texts_.find(name);
  return found == texts_.end() ? std::string() : found->second;
}

void StringStore::RemoveValue(const std::string& name) {
  texts_.erase(name);
  table_.Set(name, nullptr);
}

void StringStore::Clear() {
  texts_.clear();
  for (const auto& entry : table_.Entries()) table_.Set(entry.first, nullptr);
}

void StringStore::KeepScriptTexts() {
  if (!table_) return;
  texts_.clear();
  for (const auto& entry : table_.Entries()) {
    const auto name = entry.first.As<std::string>();
    const auto value = entry.second.As<std::string>();
    // Pairs whose key or value is not text are left out of the map.
    if (name && value) texts_.emplace(*name, *value);
  }
}

}  // namespace game

game::StringStore lua::Convert<game::StringStore>::Get(lua_State* L, int index) {
  game::StringStore store;
  store.table_ = Convert<Table>::Get(L, index);
  store.KeepScriptTexts();
  return store;
}

void lua::Convert<game::StringStore>::Push(lua_State* L, const game::StringStore& store) {
  if (store.table_) return store.table_.Push(L);
  Convert<decltype(store.texts_)>::Push(L, store.texts_);
  // Remembers the table just pushed, so later pushes hand out the same one.
  store.table_ = Table(L, -1);
}
