/*
 * Carries arguments, results and container items between the Lua stack and C++ by picking a
 * specialisation of Convert at compile time. Containers, optionals, pointers and references build
 * on the Convert of the type they hold, so reading, pushing and naming nest. For tables, Is looks
 * at the outer kind alone, so a wrong item shows up only when Get reaches it. Native objects and
 * records come back as references to what Lua holds, while containers and callbacks become C++
 * values of their own.
 */
#pragma once

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/lua/Value.h"

/// `Convert<T>` says how a `T` crosses between C++ and Lua:
///   `Is`    whether the value at an index is of the right kind, for choosing an overload;
///   `Get`   the value at an index, or a `Mismatch`;
///   `Push`  puts a `T` on the stack;
///   `Name`  the type in the notation of the Lua language server.
namespace lua {

template <class T>
concept ObjectClass = std::derived_from<T, engine::Object>;

namespace detail {

template <Kind... Kinds>
struct OfKind {
  static bool Is(lua_State* L, int index) {
    const Kind kind = KindAt(L, index);
    return ((kind == Kinds) || ...);
  }
};

/// The class that describes `T`: itself, or its nearest base with a description.
template <class Own, class Base>
Own* DescribedBy(void (*)(meta::Class<Own, Base>&));
// DescribedBy is named only inside decltype, so it needs no body. For a class that inherits
// Describe, &T::Describe is the base's function, and deduction gives that base as Own: with
// Describe(meta::Class<Services, Object>&), both Services and a subclass without its own Describe
// yield Services.
template <class T>
using Described = std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>;

template <class T>
struct ConvertInstance {
  static bool Is(lua_State* L, int index) { return IsInstance(L, index, meta::TypeOf<Described<T>>()); }
  static std::string Name() { return meta::TypeOf<Described<T>>().fullName(); }
};

/// A pointer or checked reference: nil is null.
template <class T>
struct ConvertNullable {
  static bool Is(lua_State* L, int index) { return KindAt(L, index) == Kind::Nil || Convert<T>::Is(L, index); }
  // For an object or a record the pointer owns nothing and leads to what the userdata holds, so it
  // must not be kept beyond that.
  static T* Get(lua_State* L, int index) {
    return KindAt(L, index) == Kind::Nil ? nullptr : const_cast<T*>(&Convert<T>::Get(L, index));
  }
  static void Push(lua_State* L, const T* value) { value ? Convert<T>::Push(L, *value) : PushNil(L); }
  static std::string Name() { return Convert<T>::Name() + '?'; }
};

template <class T>
struct ConvertSequence : OfKind<Kind::Table> {
  static std::vector<T> Get(lua_State* L, int index) {
    std::vector<T> items;
    // Reads at -1 because EachItem has the current item on top of the stack. The first item that
    // does not convert ends the whole reading with its exception.
    EachItem(L, index, [&](lua_State*) { items.push_back(Convert<T>::Get(L, -1)); });
    return items;
  }
  template <class Items>
  static void Push(lua_State* L, const Items& items) {
    auto item = items.begin();
    // The callback gets no position and steps the iterator itself, so it has to run exactly once
    // per item, in order.
    PushSequence(L, items.size(), std::is_same_v<T, Value>, [&](lua_State*) { Convert<T>::Push(L, *item++); });
  }
  static std::string Name() {
    const std::string item = Convert<T>::Name();
    // A suffix binds tighter than a union, so such names need brackets: "string" gives "string[]",
    // but "integer|string" gives "(integer|string)[]".
    return item.find_first_of("?|(") == std::string::npos ? item + "[]" : '(' + item + ")[]";
  }
};

template <class T, Kind OwnKind>
struct ConvertReference : OfKind<OwnKind, Kind::Nil> {
  static T Get(lua_State* L, int index) {
    // Nil passes this check and gives an empty T. Any other wrong kind is refused before a T would
    // anchor it in the registry.
    if (!Convert<T>::Is(L, index)) Reject(L, index, Name());
    return KindAt(L, index) == Kind::Nil ? T() : T(L, index);
  }
  static void Push(lua_State* L, const T& value) { value.Push(L); }
  static std::string Name() { return OwnKind == Kind::Table ? "table?" : "function?"; }
};

}  // namespace detail

template <>
struct Convert<bool> : detail::OfKind<Kind::Boolean> {
  static bool Get(lua_State* L, int index) { return ToBoolean(L, index); }
  static void Push(lua_State* L, bool value) { PushBoolean(L, value); }
  static std::string Name() { return "boolean"; }
};

template <std::floating_point T>
struct Convert<T> : detail::OfKind<Kind::Number> {
  static T Get(lua_State* L, int index) { return static_cast<T>(ToNumber(L, index)); }
  static void Push(lua_State* L, T value) { PushNumber(L, value); }
  static std::string Name() { return "number"; }
};

template <std::integral T>
requires(sizeof(T) < sizeof(std::int64_t)) struct Convert<T> : detail::OfKind<Kind::Number> {
  static T Get(lua_State* L, int index) {
    // The limits of T go along because the cast would cut an outside value down silently: for an
    // unsigned 8-bit T they are 0 and 255, and 300 would otherwise turn into 44.
    return static_cast<T>(ToInteger(L, index, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  }
  static void Push(lua_State* L, T value) { PushNumber(L, value); }
  static std::string Name() { return "integer"; }
};

// Strings are taken too, since a Lua number is a double and exact only up to 2^53:
// 9007199254740993 would become 9007199254740992. Is looks at the kind alone, so it also says yes
// to a string without digits.
template <std::integral T>
requires(sizeof(T) == sizeof(std::int64_t)) struct Convert<T> : detail::OfKind<Kind::Number, Kind::String> {
  using Wide = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;
  static T Get(lua_State* L, int index) {
    return std::is_signed_v<T> ? static_cast<T>(ToInteger(L, index, INT64_MIN, INT64_MAX))
                               : static_cast<T>(ToUnsigned64(L, index));
  }
  // Types such as long and long long can have the same size and still be distinct; the cast brings
  // them down to one signed and one unsigned type.
  static void Push(lua_State* L, T value) { PushInteger(L, static_cast<Wide>(value)); }
  static std::string Name() { return "integer|string"; }
};

template <class T>
requires std::is_enum_v<T>
struct Convert<T> : detail::OfKind<Kind::Number> {
  static T Get(lua_State* L, int index) { return static_cast<T>(ToEnum(L, index, meta::EnumOf<T>())); }
  static void Push(lua_State* L, T value) { PushNumber(L, static_cast<int>(value)); }
  static std::string Name() {
    const meta::EnumType* type = meta::EnumOf<T>();
    // An enum without a description, or with an unpublished one, goes by the plain number that
    // Push writes.
    return type && type->published ? type->fullName() : "integer";
  }
};

template <class T>
requires std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>
struct Convert<T> : detail::OfKind<Kind::String> {
  // A std::string copies the characters. A std::string_view merely points at them, so it is good
  // only while Lua keeps that string.
  static T Get(lua_State* L, int index) { return T(ToString(L, index)); }
  static void Push(lua_State* L, std::string_view value) { PushString(L, value); }
  static std::string Name() { return "string"; }
};

// String literals decay to this type, as a key in Table::Get does. Without this specialisation
// they would match the one for pointers and be treated as nullable instances. The pointer must not
// be null, since a std::string_view is made from it.
template <>
struct Convert<const char*> : Convert<std::string_view> {};

template <>
struct Convert<std::nullptr_t> : detail::OfKind<Kind::Nil> {
  static void Push(lua_State* L, std::nullptr_t) { PushNil(L); }
  static std::string Name() { return "nil"; }
};

template <ObjectClass T>
struct Convert<T> : detail::ConvertInstance<T> {
  static T& Get(lua_State* L, int index) {
    // ToInstance returns an Object* as void*, so the cast must go back through Object before it
    // goes down to T; casting straight to T would be wrong where Object is not at its start.
    return static_cast<T&>(*static_cast<engine::Object*>(ToInstance(L, index, meta::TypeOf<T>())));
  }
  // The described type is only a fallback: PushObject prefers the type that the object itself
  // reports.
  static void Push(lua_State* L, const T& value) { PushObject(L, &value, meta::TypeOf<detail::Described<T>>()); }
};

template <RecordClass T>
struct Convert<T> : detail::ConvertInstance<T> {
  // Refers to the copy inside the userdata, so native changes through it are seen by the script.
  static T& Get(lua_State* L, int index) { return *static_cast<T*>(ToInstance(L, index, meta::TypeOf<T>())); }
  static void Push(lua_State* L, const T& value) { PushRecord(L, &value, meta::TypeOf<T>()); }
};

/// A class: its table or its name.
template <>
struct Convert<meta::Type> {
  static bool Is(lua_State* L, int index) { return ClassAt(L, index) != nullptr; }
  static const meta::Type& Get(lua_State* L, int index) {
    const meta::Type* type = ClassAt(L, index);
    // Reject has to leave by an exception here, because the next line dereferences the pointer.
    if (type == nullptr) Reject(L, index, "a class");
    return *type;
  }
  static void Push(lua_State* L, const meta::Type& type) { PushClass(L, type); }
  static std::string Name() { return "table|string"; }
};

template <class T>
struct Convert<T*> : detail::ConvertNullable<std::remove_const_t<T>> {};
template <class T>
struct Convert<engine::Ref<T>> : detail::ConvertNullable<T> {};
template <class T>
struct Convert<engine::AssetRef<T>> : detail::ConvertNullable<T> {};

template <class T>
struct Convert<std::optional<T>> {
  static bool Is(lua_State* L, int index) { return KindAt(L, index) == Kind::Nil || Convert<T>::Is(L, index); }
  static std::optional<T> Get(lua_State* L, int index) {
    // Nil is tested first, so an optional of a type that itself takes nil, such as Function, gives
    // no value rather than an empty function.
    if (KindAt(L, index) == Kind::Nil) return std::nullopt;
    return T(Convert<T>::Get(L, index));
  }
  static void Push(lua_State* L, const std::optional<T>& value) { value ? Convert<T>::Push(L, *value) : PushNil(L); }
  static std::string Name() { return Convert<T>::Name() + '?'; }
};

template <class T>
struct Convert<std::vector<T>> : detail::ConvertSequence<T> {};
// Get returns a std::vector, which the caller must keep alive for as long as a span views it.
template <class T, std::size_t N>
struct Convert<std::span<T, N>> : detail::ConvertSequence<std::remove_const_t<T>> {};
/// Only as a result.
template <class T, std::size_t N>
struct Convert<std::array<T, N>> : detail::ConvertSequence<T> {};

template <class Map>
requires requires { typename Map::mapped_type; }
struct Convert<Map> : detail::OfKind<Kind::Table> {
  using Key = Convert<typename Map::key_type>;
  using Item = Convert<typename Map::mapped_type>;

  static Map Get(lua_State* L, int index) {
    Map map;
    // The key lies below its value, at -2 and -1. Where two Lua keys convert to the same C++ key,
    // a std::map or std::unordered_map keeps the one met first, and Lua's order is not fixed.
    EachEntry(L, index, [&](lua_State*) { map.emplace(Key::Get(L, -2), Item::Get(L, -1)); });
    return map;
  }
  static void Push(lua_State* L, const Map& map) {
    auto entry = map.begin();
    PushTable(L, map.size(), [&](lua_State*) {
      Key::Push(L, entry->first);
      // The iterator moves on here, after the key has been pushed from the same entry.
      Item::Push(L, entry++->second);
    });
  }
  static std::string Name() { return "table<" + Key::Name() + ", " + Item::Name() + '>'; }
};

template <>
struct Convert<Table> : detail::ConvertReference<Table, Kind::Table> {};
template <>
struct Convert<Function> : detail::ConvertReference<Function, Kind::Function> {};

template <>
struct Convert<Value> {
  static bool Is(lua_State*, int) { return true; }
  static Value Get(lua_State* L, int index) { return Value::At(L, index); }
  static void Push(lua_State* L, const Value& value) { value.Push(L); }
  static std::string Name() { return "any"; }
};

template <>
struct Convert<Rest> {
  static bool Is(lua_State*, int) { return true; }
  static Rest Get(lua_State* L, int index) {
    Rest rest;
    // Counts upwards to the top, so the index must be positive: from 3 with a top of 5 it takes
    // three values, and with a top of 2 none.
    for (const int top = Top(L); index <= top; ++index) rest.push_back(Value::At(L, index));
    return rest;
  }
  static std::string Name() { return "..."; }
};

/// A Lua function as a native callback.
template <class R, class... Args>
struct Callback {
  Function function;

  // After the Lua state has closed, the call does nothing and gives R().
  R operator()(Args... args) const { return function.Call<R>(args...); }
};

/// A callback: nil is an empty one. Scripts read back their own functions; a native one reads as nil.
template <class R, class... Args>
struct Convert<std::function<R(Args...)>> : detail::OfKind<Kind::Function, Kind::Nil> {
  static std::function<R(Args...)> Get(lua_State* L, int index) {
    if (KindAt(L, index) == Kind::Nil) return nullptr;
    return Callback<R, Args...>{Convert<Function>::Get(L, index)};
  }
  static void Push(lua_State* L, const std::function<R(Args...)>& value) {
    // Finds the Lua function only if the std::function directly holds a Callback of this very
    // signature. An empty one, or one wrapped in another callable, gives null and goes out as nil.
    const auto* callback = value.template target<Callback<R, Args...>>();
    callback ? callback->function.Push(L) : PushNil(L);
  }
  static std::string Name() { return "function?"; }
};

}  // namespace lua
