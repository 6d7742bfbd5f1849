/*
 * Moves a `Value` between Lua's stack and native code, and decides when one is nil or equal to
 * another. `At` picks the variant's alternative from the kind of the stack value, and `Push` picks
 * the way back from the alternative held.
 */
#include "engine/lua/Value.h"

#include "engine/meta/Class.h"

namespace lua {

using HeldObject = engine::AssetRef<engine::Object>;

Value Value::At(lua_State* L, int index) {
  switch (KindAt(L, index)) {
    case Kind::Nil: return {};
    case Kind::Boolean: return ToBoolean(L, index);
    case Kind::Number: return ToNumber(L, index);
    case Kind::String: return ToString(L, index);
    case Kind::Table: return Table(L, index);
    case Kind::Function: return Function(L, index);
    case Kind::Other: break;
  }
  const meta::Type* type = TypeAt(L, index);
  // A destroyed object comes as a null pointer here and makes a nil value.
  if (type && type->isObject) return static_cast<engine::Object*>(InstanceAt(L, index));
  Value value;
  if (type) {
    value.held_ = Record{type, type->record->clone(InstanceAt(L, index))};
  } else {
    value.held_ = Reference(L, index);
  }
  return value;
}

bool Value::isNil() const {
  return std::visit(
      []<class T>(const T& held) {
        if constexpr (std::is_same_v<T, HeldObject> || std::is_base_of_v<Reference, T>) return !held;
        return std::is_same_v<T, std::monostate>;
      },
      held_);
}

// Nil has several forms: no value, a dead object or an empty reference. These must match one
// another, so they are settled before the variants are compared, where 1 and "1" differ by
// alternative.
bool Value::operator==(const Value& other) const { return isNil() ? other.isNil() : held_ == other.held_; }

void Value::Push(lua_State* L) const {
  std::visit(
      [L]<class T>(const T& held) {
        if constexpr (std::is_same_v<T, std::monostate>) {
          PushNil(L);
        } else if constexpr (std::is_same_v<T, Record>) {
          PushRecord(L, held.value.get(), *held.type);
        } else if constexpr (std::is_base_of_v<Reference, T>) {
          held.Push(L);
        } else {
          Convert<T>::Push(L, held);
        }
      },
      held_);
}

}  // namespace lua
