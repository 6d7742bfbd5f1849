/*
 * Checks and converts values between Lua's stack and C++, and walks or builds tables one item at a
 * time. A reader that meets the wrong kind of value throws `Mismatch` with the stack index, and
 * the table walks rethrow an item's fault under the index of the table. Callbacks must keep the
 * stack level: a visitor leaves the height as it found it, while `pushNext` adds one item, or a
 * key and then its value.
 */
#include "engine/lua/Stack.h"

#include <charconv>
#include <cmath>

#include "engine/lua/Runtime.h"
#include "engine/lua/Value.h"

namespace lua {
namespace {

/// A table may claim any `n`; no caller wants more items than this.
constexpr double kLongestSequence = 1 << 24;
/// Room for the values that one level of a nested conversion puts on the stack.
constexpr int kLevelRoom = 8;

template <class T>
std::optional<T> ParseExact(lua_State* L, int index) {
  // Numbers are turned away before `ToString`, which would change them into strings on the stack.
  if (lua_type(L, index) != LUA_TSTRING) return std::nullopt;
  const std::string_view text = ToString(L, index);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Leaves a copy of the table on top, where relative indexes cannot lose it.
void PushTableAt(lua_State* L, int index) {
  if (!lua_istable(L, index)) Reject(L, index, "table");
  luaL_checkstack(L, kLevelRoom, nullptr);
  lua_pushvalue(L, index);
}

/// A fault in an item is a fault of the table that holds it.
void VisitWithin(lua_State* L, int index, StackWork visit) {
  try {
    visit(L);
  } catch (const Mismatch& mismatch) {
    throw Mismatch(index, fmt::format("in the table: {}", mismatch.what()));
  }
}

/// What a script gave for an integer, as it gave it: a text beyond 2^53 would read wrongly as a number.
std::string GivenInteger(lua_State* L, int index) {
  if (lua_type(L, index) == LUA_TSTRING) return fmt::format("\"{}\"", ToString(L, index));
  return fmt::format("{}", std::trunc(lua_tonumber(L, index)));
}

template <class Lowest, class Highest>
[[noreturn]] void RejectInteger(lua_State* L, int index, Lowest lowest, Highest highest) {
  const bool wide = std::cmp_greater(highest, Value::kExact);
  throw Mismatch(index, fmt::format("expected an integer from {} to {}{}, got {}", lowest, highest,
                                    wide ? " (as a string beyond 2^53)" : "", GivenInteger(L, index)));
}

}  // namespace

Kind KindAt(lua_State* L, int index) {
  switch (lua_type(L, index)) {
    case LUA_TNONE:
    case LUA_TNIL: return Kind::Nil;
    case LUA_TBOOLEAN: return Kind::Boolean;
    case LUA_TNUMBER: return Kind::Number;
    case LUA_TSTRING: return Kind::String;
    case LUA_TTABLE: return Kind::Table;
    case LUA_TFUNCTION: return Kind::Function;
    default: return Kind::Other;
  }
}

int Top(lua_State* L) { return lua_gettop(L); }

std::string KindName(lua_State* L, int index) {
  const meta::Type* type = TypeAt(L, index);
  return type ? type->fullName() : luaL_typename(L, index);
}

void Reject(lua_State* L, int index, std::string_view expected) {
  throw Mismatch(index, fmt::format("expected {}, got {}", expected, KindName(L, index)));
}

bool ToBoolean(lua_State* L, int index) {
  if (!lua_isboolean(L, index)) Reject(L, index, "boolean");
  return lua_toboolean(L, index) != 0;
}

double ToNumber(lua_State* L, int index) {
  const double number = lua_tonumber(L, index);
  // `lua_tonumber` gives 0 for what it cannot convert, so only a zero needs the second look.
  // Numeric strings pass, "0" included.
  if (number == 0 && !lua_isnumber(L, index)) Reject(L, index, "number");
  return number;
}

std::int64_t ToInteger(lua_State* L, int index, std::int64_t lowest, std::int64_t highest) {
  const double number = std::trunc(ToNumber(L, index));
  // From 2^53 on a double may already be rounded, so a string is parsed again as an integer:
  // "9007199254740993" would end in 2 as a double, yet comes out exact. NaN and infinity fail this
  // test too, and are rejected without reaching the cast.
  const bool small = std::abs(number) < Value::kExact;
  std::optional<std::int64_t> value = small ? static_cast<std::int64_t>(number) : ParseExact<std::int64_t>(L, index);
  // The numbers 2^53 and -2^53 themselves still pass; anything larger is accepted only as a
  // string.
  if (!value && lua_type(L, index) == LUA_TNUMBER && std::abs(number) == Value::kExact) {
    value = static_cast<std::int64_t>(number);
  }
  if (value && *value >= lowest && *value <= highest) return *value;
  RejectInteger(L, index, lowest, highest);
}

std::uint64_t ToUnsigned64(lua_State* L, int index) {
  // Whole-number strings up to 2^64 - 1 are settled here; the rest, such as 5.7 or "5.7", goes
  // through `ToInteger` and loses its fraction.
  if (const auto exact = ParseExact<std::uint64_t>(L, index)) return *exact;
  ToNumber(L, index);  // what is no number at all says so
  try {
    return static_cast<std::uint64_t>(ToInteger(L, index, 0, INT64_MAX));
  } catch (const Mismatch&) {
    // `ToInteger` names `INT64_MAX` as the limit, so its fault is replaced by one with the full
    // range.
    RejectInteger(L, index, 0, UINT64_MAX);
  }
}

int ToEnum(lua_State* L, int index, const meta::EnumType* type) {
  const auto number = static_cast<int>(ToInteger(L, index, INT32_MIN, INT32_MAX));
  if (type == nullptr || type->Allows(number)) return number;
  throw Mismatch(index, fmt::format("expected a member of {}, got {}", type->fullName(), number));
}

std::string_view ToString(lua_State* L, int index) {
  std::size_t size = 0;
  const char* text = lua_tolstring(L, index, &size);
  if (text == nullptr) Reject(L, index, "string");
  return {text, size};
}

void PushNil(lua_State* L) { lua_pushnil(L); }
void PushBoolean(lua_State* L, bool value) { lua_pushboolean(L, value); }
void PushNumber(lua_State* L, double value) { lua_pushnumber(L, value); }
// `Value` picks the form: a number up to 2^53 either way, and beyond that a decimal string, which
// `ToInteger` reads back.
void PushInteger(lua_State* L, std::int64_t value) { Value(value).Push(L); }
void PushInteger(lua_State* L, std::uint64_t value) { Value(value).Push(L); }
void PushString(lua_State* L, std::string_view value) {
  // An empty view may hold a null pointer, so a literal takes its place.
  lua_pushlstring(L, value.empty() ? "" : value.data(), value.size());
}

void EachItem(lua_State* L, int index, StackWork visit) {
  PushTableAt(L, index);
  // A numeric `n` outranks the table's length, which is unreliable where items are nil: `{4, nil,
  // 6, n = 3}` gives three visits, the second with nil.
  lua_pushliteral(L, "n");
  lua_rawget(L, -2);
  const double size = lua_type(L, -1) == LUA_TNUMBER ? lua_tonumber(L, -1) : static_cast<double>(lua_objlen(L, -2));
  lua_pop(L, 1);
  // Written as a negation so that NaN is refused as well. A negative `n` passes and gives no
  // visits.
  if (!(size <= kLongestSequence)) throw Mismatch(index, "the array is too long");
  for (int position = 1; position <= size; ++position) {
    lua_rawgeti(L, -1, position);
    VisitWithin(L, index, visit);
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
}

void EachEntry(lua_State* L, int index, StackWork visit) {
  PushTableAt(L, index);
  for (lua_pushnil(L); lua_next(L, -2) != 0; lua_pop(L, 2)) {
    // The visitor gets a copy of the key: reading a number as a string changes it, and would derail the walk.
    lua_pushvalue(L, -2);
    // From the top down there are now the value, the key's copy, the walk's own key and the table.
    // Popping two after the visit leaves the key that `lua_next` goes on from.
    lua_insert(L, -2);
    VisitWithin(L, index, visit);
  }
  lua_pop(L, 1);
}

void PushSequence(lua_State* L, std::size_t size, bool counted, StackWork pushNext) {
  luaL_checkstack(L, kLevelRoom, nullptr);
  const auto count = static_cast<int>(size);
  lua_createtable(L, count, counted ? 1 : 0);
  for (int position = 1; position <= count; ++position) {
    pushNext(L);
    // One nil item is enough to need `n`, because `EachItem` could not rely on the length
    // afterwards.
    counted = counted || lua_isnil(L, -1);
    lua_rawseti(L, -2, position);
  }
  if (!counted) return;
  lua_pushinteger(L, count);
  lua_setfield(L, -2, "n");
}

void PushTable(lua_State* L, std::size_t size, StackWork pushNext) {
  luaL_checkstack(L, kLevelRoom, nullptr);
  lua_createtable(L, 0, static_cast<int>(size));
  for (std::size_t i = 0; i < size; ++i) {
    pushNext(L);
    // Takes the key and value off again, so the table is back on top. A repeated key keeps its
    // last value.
    lua_rawset(L, -3);
  }
}

}  // namespace lua
