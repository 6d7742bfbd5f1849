#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Error.h"
#include "engine/meta/Type.h"

/// The few operations on Lua's stack that conversions are made of; Lua's own headers stay behind them.
/// Readers throw `Mismatch`. All of this runs only inside a call from Lua or under `State::Protect`.
namespace lua {

/// A Lua value was not what native code asked for.
class Mismatch : public engine::Error {
 public:
  Mismatch(int stackIndex, const std::string& message) : Error(message), index(stackIndex) {}

  int index;
};

/// A borrowed callable that works on the stack. It allocates nothing.
class StackWork {
 public:
  template <class Work>
  requires(!std::is_same_v<Work, StackWork>) StackWork(const Work& work)
      : work_(&work), run_([](const void* own, lua_State* L) { (*static_cast<const Work*>(own))(L); }) {}

  void operator()(lua_State* L) const { run_(work_, L); }

 private:
  const void* work_;
  void (*run_)(const void*, lua_State*);
};

enum class Kind { Nil, Boolean, Number, String, Table, Function, Other };

/// A missing argument is nil.
Kind KindAt(lua_State* L, int index);
int Top(lua_State* L);

/// The name of a native value's class, or of any other value's Lua type.
std::string KindName(lua_State* L, int index);
[[noreturn]] void Reject(lua_State* L, int index, std::string_view expected);

bool ToBoolean(lua_State* L, int index);
double ToNumber(lua_State* L, int index);
/// Drops a fraction. Integers beyond 2^53 travel as decimal strings, since a number would have lost bits.
std::int64_t ToInteger(lua_State* L, int index, std::int64_t lowest, std::int64_t highest);
std::uint64_t ToUnsigned64(lua_State* L, int index);
int ToEnum(lua_State* L, int index, const meta::EnumType* type);
/// Valid while the value is on the stack.
std::string_view ToString(lua_State* L, int index);

/// The class of the native object or record at `index`, destroyed or not; null for any other value.
const meta::Type* TypeAt(lua_State* L, int index);
bool IsInstance(lua_State* L, int index, const meta::Type& type);
/// The object or record at `index`; null for a destroyed object and for any other value.
void* InstanceAt(lua_State* L, int index);
/// The living object or the record at `index`.
void* ToInstance(lua_State* L, int index, const meta::Type& type);
/// The class whose table or name is at `index`, or null.
const meta::Type* ClassAt(lua_State* L, int index);

void PushNil(lua_State* L);
void PushBoolean(lua_State* L, bool value);
void PushNumber(lua_State* L, double value);
void PushInteger(lua_State* L, std::int64_t value);
void PushInteger(lua_State* L, std::uint64_t value);
void PushString(lua_State* L, std::string_view value);
/// Pushes nil for a null or destroyed object. `known` serves when the object's own class has no description.
void PushObject(lua_State* L, const engine::Object* object, const meta::Type& known);
void PushRecord(lua_State* L, const void* record, const meta::Type& type);
void PushClass(lua_State* L, const meta::Type& type);

/// Runs `visit` with each item of the sequence at `index` on top.
void EachItem(lua_State* L, int index, StackWork visit);
/// Runs `visit` for each entry of the table at `index`, with the key at -2 and the value at -1.
void EachEntry(lua_State* L, int index, StackWork visit);
/// Pushes a sequence of `size` items, each pushed by `pushNext`; it has a field `n` if `counted` or an item is nil.
void PushSequence(lua_State* L, std::size_t size, bool counted, StackWork pushNext);
/// Pushes a table of `size` entries, each pushed as key and value by `pushNext`.
void PushTable(lua_State* L, std::size_t size, StackWork pushNext);

}  // namespace lua
