/*
 * Builds Lua tables from class descriptions and carries the calls and field accesses of scripts to
 * C++. `PublishAll` puts the class tables under their namespaces; `PushClass` and `PushMetatable`
 * make each table once and keep it in a registry table. A method is a closure over its
 * description, and `CallMethod` picks the overload by the arguments. A field is a bare pointer in
 * a table of members, which the accessors look up by name before they read or write. Both paths
 * run inside `Raising`, together with a function that words the error.
 */
#include "engine/lua/Binding.h"

#include <algorithm>

namespace lua {
namespace {

using meta::Field;
using meta::Method;
using meta::Overload;
using meta::Type;

/// The upvalues of `__index` and `__newindex`: name -> function or field; and the class.
constexpr int kMembers = lua_upvalueindex(1);
constexpr int kOwner = lua_upvalueindex(2);

template <class T>
const T& PointerAt(lua_State* L, int index) {
  return *static_cast<const T*>(lua_touserdata(L, index));
}

// Lua keeps only the address, so a description must stay where it is for as long as closures and
// cached tables refer to it.
void PushPointer(lua_State* L, const void* pointer) { lua_pushlightuserdata(L, const_cast<void*>(pointer)); }

/// Pushes what the kept table `cache` has under `key`, which `make` pushes the first time.
template <class Make>
void PushCached(lua_State* L, int cache, const void* key, const Make& make) {
  lua_rawgeti(L, LUA_REGISTRYINDEX, cache);
  PushPointer(L, key);
  lua_rawget(L, -2);
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    // `make` may come back to this function, as a class does for its methods, so each level
    // secures its own stack room.
    luaL_checkstack(L, LUA_MINSTACK, nullptr);
    make();
    PushPointer(L, key);
    lua_pushvalue(L, -2);
    // The stack now holds cache, value, key, value, so -4 is the cache, and one copy of the value
    // remains for the caller.
    lua_rawset(L, -4);
  }
  lua_replace(L, -2);
}

// Methods

int FirstRefused(lua_State* L, const Overload& overload) {
  // Parameters are counted here, not arguments: one that was left out is asked about an index past
  // the top. 0 can mean that none refused, since Lua counts from 1.
  for (int index = 1; index <= std::ssize(overload.parameters); ++index) {
    if (!overload.parameters[index - 1].accepts(L, index)) return index;
  }
  return 0;
}

std::string Wanted(const Overload& overload) {
  std::string names;
  // The first parameter of an overload that is not static is the instance, which a script writes
  // before the colon, so it is not listed.
  for (const meta::Parameter& parameter : overload.parameters.subspan(overload.isStatic ? 0 : 1)) {
    names += (names.empty() ? "" : ", ") + parameter.typeName();
  }
  return '(' + names + ')';
}

[[noreturn]] void RejectCall(lua_State* L, const Method& method) {
  std::string wanted;
  for (const Overload& overload : method.overloads) wanted += (wanted.empty() ? "" : " or ") + Wanted(overload);
  // There is a first overload, because `SetMethods` makes no closure for a method without any.
  const Overload& first = method.overloads.front();
  const bool hasSelf = !first.isStatic && first.parameters.front().accepts(L, 1);
  std::string given;
  for (int index = hasSelf ? 2 : 1; index <= lua_gettop(L); ++index) {
    given += (given.empty() ? "" : ", ") + KindName(L, index);
  }
  throw engine::Error("expected {}, got ({}){}", wanted, given,
                      first.isStatic || hasSelf ? "" : " without an instance");
}

/// An overload with just as many parameters as there are arguments goes before one with optional ones to spare.
const Overload& Choose(lua_State* L, const Method& method) {
  const auto given = static_cast<std::size_t>(lua_gettop(L));
  const bool alone = method.overloads.size() == 1;
  const Overload* roomy = nullptr;
  for (const Overload& overload : method.overloads) {
    // Three arguments rule out an overload of two parameters unless it is variadic; too few are
    // left to the parameters to refuse. The instance counts on both sides.
    if (given > overload.parameters.size() && !overload.isVariadic) continue;
    if (alone) return overload;  // its conversions check the arguments
    if (FirstRefused(L, overload) != 0) continue;
    if (given == overload.parameters.size()) return overload;
    // The first that fits is kept: for two arguments, fitting overloads of four and then three
    // parameters give the one with four.
    if (roomy == nullptr) roomy = &overload;
  }
  if (roomy == nullptr) RejectCall(L, method);
  return *roomy;
}

std::string DescribeFailedCall(lua_State* L, const Method& method, const Overload* overload,
                               const std::exception& error) {
  const std::string member = method.owner->fullName() + '.' + method.name;
  const auto* mismatch = dynamic_cast<const Mismatch*>(&error);
  // `overload` is still null if the choice itself failed, and then no single argument is to blame.
  if (mismatch == nullptr || overload == nullptr || mismatch->index < 1) return member + ": " + error.what();
  // C++ converts the arguments in any order, and a forgotten colon makes all of them wrong.
  if (!overload->isStatic && !overload->parameters.front().accepts(L, 1)) {
    return fmt::format("{}: expected an instance before the colon, got {}", member, KindName(L, 1));
  }
  // Index 3 is argument 2 of an instance method, whose instance takes index 1, but argument 3 of a
  // static one.
  const int argument = mismatch->index - (overload->isStatic ? 0 : 1);
  return argument == 0 ? member + ": " + error.what()
                       : fmt::format("{}: argument {}: {}", member, argument, error.what());
}

int CallMethod(lua_State* L) {
  const auto& method = PointerAt<Method>(L, lua_upvalueindex(1));
  const Overload* overload = nullptr;
  // `overload` is set before the call starts, so the message can tell a failed conversion from a
  // failed choice.
  return Raising(
      L, [&] { return (overload = &Choose(L, method))->call(L); },
      [&](const std::exception& error) { return DescribeFailedCall(L, method, overload, error); });
}

/// Lua hands a unary operator its operand twice.
int CallUnaryOperator(lua_State* L) {
  // The second copy would count as an argument in `Choose` and rule out an overload with one
  // parameter.
  lua_settop(L, 1);
  return CallMethod(L);
}

/// Stores the methods of a class and its bases in the table on top: the operators, or all others.
void SetMethods(lua_State* L, const Type& type, bool operators) {
  for (const Type* level : type.lineage) {
    for (const Method& method : level->methods) {
      if (method.overloads.empty() || method.name.starts_with("__") != operators) continue;
      // An inherited `New` is left out, so a class without its own does not offer its base's.
      if (method.name == "New" && level != &type) continue;
      lua_pushlstring(L, method.name.data(), method.name.size());
      // Keyed by the method's address, one closure serves the class table, the metatable and the
      // derived classes alike.
      PushCached(L, Runtime::Of(L).kept().classes, &method, [&] {
        PushPointer(L, &method);
        lua_pushcclosure(L, method.name == "__unm" ? CallUnaryOperator : CallMethod, 1);
      });
      lua_rawset(L, -3);
    }
  }
}

// Fields

void SetFields(lua_State* L, const Type& type, bool staticOnly) {
  for (const Type* level : type.lineage) {
    for (const Field& field : level->fields) {
      // With `staticOnly`, an instance field gets no entry, so reading it from the class table
      // gives nil, not an error.
      if (!field.get || (staticOnly && !field.isStatic)) continue;
      PushPointer(L, &field);
      lua_setfield(L, -2, field.name.c_str());
    }
  }
}

/// Runs `access` with the field on top of the stack and with its instance.
template <class Access>
int AccessField(lua_State* L, const Access& access) {
  // This is null for nil and for a method's function alike; the error below tells the two apart.
  const auto* field = static_cast<const Field*>(lua_touserdata(L, -1));
  const auto& owner = PointerAt<Type>(L, kOwner);
  return Raising(
      L,
      [&] {
        if (field == nullptr) throw engine::Error(lua_isnil(L, -1) ? "there is no such member" : "it is a method");
        // A static field skips the conversion, since index 1 may be the class table instead of an
        // instance.
        return access(*field, field->isStatic ? nullptr : ToInstance(L, 1, owner));
      },
      [&](const std::exception& error) {
        const std::string key = lua_isstring(L, 2) ? lua_tostring(L, 2) : KindName(L, 2);
        return fmt::format("{}.{}: {}", owner.fullName(), key, error.what());
      });
}

// Leaves the member on top of the stack, where `AccessField` expects it, and returns its Lua type.
int LookUp(lua_State* L) {
  lua_pushvalue(L, 2);
  lua_rawget(L, kMembers);
  return lua_type(L, -1);
}

int ReadField(lua_State* L) {
  return AccessField(L, [L](const Field& field, void* self) {
    field.get(L, self);
    return 1;
  });
}

int WriteField(lua_State* L) {
  return AccessField(L, [L](const Field& field, void* self) {
    if (field.set == nullptr) throw engine::Error("it is read-only");
    // Nil clears an array as it does a reference or a callback.
    if (lua_isnil(L, 3) && field.typeName().ends_with("[]")) {
      lua_newtable(L);
      lua_replace(L, 3);
    }
    field.set(L, self, 3);
    return 0;
  });
}

// An unknown name goes on to `ReadField` and fails there, whereas `IndexClass` answers it with
// nil.
int IndexInstance(lua_State* L) { return LookUp(L) == LUA_TFUNCTION ? 1 : ReadField(L); }

int AssignInstance(lua_State* L) {
  LookUp(L);
  return WriteField(L);
}

/// A class table is an ordinary table, apart from its static properties.
int IndexClass(lua_State* L) { return LookUp(L) == LUA_TNIL ? 1 : ReadField(L); }

int AssignClass(lua_State* L) {
  // What is found here is a static field, since the accessors of a class table are given no
  // methods.
  if (LookUp(L) != LUA_TNIL) return WriteField(L);
  luaL_checktype(L, 1, LUA_TTABLE);
  // Drops the nil that `LookUp` left, so that key and value are on top. The raw store then does
  // not enter `__newindex` again.
  lua_settop(L, 3);
  lua_rawset(L, 1);
  return 0;
}

/// Takes the table of members off the top, and gives the metatable under it the two accessors.
void SetAccessors(lua_State* L, const Type& type, lua_CFunction index, lua_CFunction assign) {
  for (const auto& [name, function] : {std::pair{"__index", index}, std::pair{"__newindex", assign}}) {
    lua_pushvalue(L, -1);
    PushPointer(L, &type);
    lua_pushcclosure(L, function, 2);
    lua_setfield(L, -3, name);
  }
  lua_pop(L, 1);
  PushString(L, type.fullName());
  // `getmetatable` gives scripts this name instead of the table, and `setmetatable` refuses to
  // replace the metatable.
  lua_setfield(L, -2, "__metatable");
}

// Namespaces

/// Pushes the table at a dotted path under the globals, making what is missing.
void PushNamespace(lua_State* L, std::string_view path) {
  lua_pushvalue(L, LUA_GLOBALSINDEX);
  while (!path.empty()) {
    const std::string name(path.substr(0, path.find('.')));
    // For `A.B`, the first round removes `A` and its dot; the second removes just `B`, as `min`
    // stops at the end. An empty path leaves the globals on top.
    path.remove_prefix(std::min(path.size(), name.size() + 1));
    lua_getfield(L, -1, name.c_str());
    if (!lua_istable(L, -1)) {
      lua_pop(L, 1);
      lua_newtable(L);
      lua_pushvalue(L, -1);
      lua_setfield(L, -3, name.c_str());
    }
    lua_replace(L, -2);
  }
}

}  // namespace

void PushMetatable(lua_State* L, const Type& type) {
  PushCached(L, Runtime::Of(L).kept().metatables, &type, [&] {
    lua_newtable(L);
    lua_newtable(L);
    SetMethods(L, type, false);
    // Fields follow the methods, so a field replaces a method of the same name.
    SetFields(L, type, false);
    SetAccessors(L, type, IndexInstance, AssignInstance);
    // The order matters: `record` is read only for a type that is no object. A record with nothing
    // to destroy gets no finalizer.
    if (type.isObject || type.record->destroy) {
      lua_pushcfunction(L, CollectInstance);
      lua_setfield(L, -2, "__gc");
    }
    lua_pushcfunction(L, InstanceToString);
    lua_setfield(L, -2, "__tostring");
    // Operators go into the metatable itself, where Lua looks for them, and come last, so a
    // class's own `__tostring` replaces the general one.
    SetMethods(L, type, true);
  });
}

void PushClass(lua_State* L, const Type& type) {
  const int classes = Runtime::Of(L).kept().classes;
  PushCached(L, classes, &type, [&] {
    lua_newtable(L);
    SetMethods(L, type, false);
    lua_newtable(L);
    lua_newtable(L);
    SetFields(L, type, true);
    SetAccessors(L, type, IndexClass, AssignClass);
    lua_setmetatable(L, -2);

    // A second entry leads from the table back to its description, by which `ClassAt` recognizes a
    // class table.
    lua_rawgeti(L, LUA_REGISTRYINDEX, classes);
    lua_pushvalue(L, -2);
    PushPointer(L, &type);
    lua_rawset(L, -3);
    lua_pop(L, 1);
  });
}

const Type* ClassAt(lua_State* L, int index) {
  if (lua_type(L, index) == LUA_TSTRING) return meta::FindType(ToString(L, index));
  if (!lua_istable(L, index)) return nullptr;
  // Copied before anything else is pushed, while a negative `index` still means the caller's slot.
  lua_pushvalue(L, index);
  lua_rawgeti(L, LUA_REGISTRYINDEX, Runtime::Of(L).kept().classes);
  lua_insert(L, -2);
  lua_rawget(L, -2);
  // A table that is no class finds nil here, which becomes a null pointer.
  const auto* type = static_cast<const Type*>(lua_touserdata(L, -1));
  lua_pop(L, 2);
  return type;
}

void PublishAll(lua_State* L) {
  for (const Type& type : meta::AllTypes()) {
    if (!type.published) continue;
    PushNamespace(L, type.space);
    PushClass(L, type);
    lua_setfield(L, -2, type.name.c_str());
    lua_pop(L, 1);
  }
  // After the classes, since an enumeration may stand inside one.
  for (const meta::EnumType& type : meta::AllEnums()) {
    if (!type.published) continue;
    // The full name is the path, so the enumeration is itself a table. Inside a class,
    // `AssignClass` stores it as an ordinary entry.
    PushNamespace(L, type.fullName());
    for (const auto& [name, number] : type.members) {
      lua_pushinteger(L, number);
      lua_setfield(L, -2, name.c_str());
    }
    lua_pop(L, 1);
  }
}

}  // namespace lua
