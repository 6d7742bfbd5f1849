/*
 * Keeps Lua values alive in the registry and runs calls and table access on them. Copies of a
 * Reference share one Anchor, whose registry place is released with the last copy. Use pushes the
 * value and does its work in the runtime's protected mode. The Anchor also holds the Runtime, so a
 * Reference can outlive the closing of its state and then counts as empty.
 */
#include "engine/lua/Reference.h"

#include "engine/lua/Runtime.h"
#include "engine/meta/Class.h"

namespace lua {

struct Reference::Anchor {
  Anchor(lua_State* L, int index) : runtime(Runtime::Of(L).shared_from_this()), address(lua_topointer(L, index)) {
    lua_pushvalue(L, index);
    place = luaL_ref(L, LUA_REGISTRYINDEX);
  }
  Anchor(const Anchor&) = delete;
  ~Anchor() { runtime->Release(place); }

  std::shared_ptr<Runtime> runtime;
  const void* address;
  int place;
};

Reference::Reference(lua_State* L, int index) {
  if (Runtime::Of(L).isOpen()) anchor_ = std::make_shared<Anchor>(L, index);
}

Reference::operator bool() const { return anchor_ && anchor_->runtime->isOpen(); }

const void* Reference::identity() const { return *this ? anchor_->address : nullptr; }

void Reference::Push(lua_State* L) const {
  // A place is just a number in one registry; in another state it would name some unrelated value.
  const bool own = *this && anchor_->runtime.get() == &Runtime::Of(L);
  own ? lua_rawgeti(L, LUA_REGISTRYINDEX, anchor_->place) : lua_pushnil(L);
}

void Reference::Use(StackWork work) const {
  if (!*this) return;
  anchor_->runtime->Protect([&](lua_State* L) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, anchor_->place);
    work(L);
  });
}

void Function::Run(lua_State* L, int arguments) { lua_call(L, arguments, 1); }

void Function::RejectResult(const Mismatch& mismatch) {
  throw engine::Error("the result of a Lua function: {}", mismatch.what());
}

void Function::CallWith(std::span<const Value> args) const {
  Use([&](lua_State* L) {
    for (const Value& argument : args) {
      // Room is asked for before each argument, as the number of arguments has no bound here.
      luaL_checkstack(L, LUA_MINSTACK, "too many arguments");
      argument.Push(L);
    }
    Run(L, static_cast<int>(args.size()));
  });
}

void Table::Index(lua_State* L) { lua_gettable(L, -2); }

void Table::Assign(lua_State* L) { lua_settable(L, -3); }

// Reads a plain Value first, so a value of another kind gives an empty function instead of a
// Mismatch.
Function Table::FindFunction(std::string_view key) const { return Get(key).As<Function>().value_or(Function()); }

std::vector<std::pair<Value, Value>> Table::Entries() const {
  std::vector<std::pair<Value, Value>> entries;
  Use([&](lua_State* L) {
    EachEntry(L, -1, [&](lua_State*) { entries.emplace_back(Value::At(L, -2), Value::At(L, -1)); });
  });
  return entries;
}

}  // namespace lua
