/*
 * Finds script functions by dotted name through `LuaManager` and keeps the found ones in a table
 * that all entries share.
 */
#include "framework/lua/LuaFun.h"

#include <unordered_map>

#include "engine/base/Service.h"
#include "engine/meta/Class.h"
#include "framework/lua/LuaManager.h"

namespace game {
namespace {

struct EntryTable {
  bool _IsDestroyed = false;
  // Keyed by the entry's address, so an entry must be a lasting object, as the static ones in
  // `LuaFun` are.
  std::unordered_map<const LuaFun::Entry*, lua::Function> cached;
};

EntryTable& Table() { return engine::Service<EntryTable>(); }

lua::Function LookUp(std::string_view name, LuaFun::Miss miss) {
  if (Table()._IsDestroyed) return {};
  LuaManager* host = LuaManager::Ins();
  return host ? host->GetFunction(name, miss == LuaFun::kLogged) : lua::Function();
}

}  // namespace

lua::Function LuaFun::Entry::operator()() const {
  const auto found = Table().cached.find(this);
  if (found != Table().cached.end() && found->second) return found->second;
  lua::Function function = LookUp(name, miss);
  // A miss is not stored, so a function that a script defines later is still found.
  if (function) Table().cached[this] = function;
  return function;
}

void LuaFun::Destroy() {
  Table()._IsDestroyed = true;
  Clear();
}

void LuaFun::Reset() { Table()._IsDestroyed = false; }

void LuaFun::Clear() { Table().cached.clear(); }

void LuaFun::Call(std::string_view funname, std::span<const lua::Value> args) { LookUp(funname, kSilent).Call(args); }

}  // namespace game
