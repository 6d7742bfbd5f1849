#pragma once

#include <string_view>
#include <type_traits>

#include "engine/meta/Enum.h"
#include "engine/meta/Thunks.h"

namespace meta {

/// What a member is described for. Each use is a type, so only the code that it needs is made.
template <unsigned Bits>
struct Use {
  template <unsigned Other>
  constexpr Use<Bits | Other> operator|(Use<Other>) const {
    return {};
  }
  template <unsigned Other>
  static constexpr bool Has(Use<Other>) {
    return (Bits & Other) != 0;
  }
};

/// Loaded from data and copied with its instance.
inline constexpr Use<1> Saved;
/// Published to Lua.
inline constexpr Use<2> Script;
/// With `Script`: scripts do not write it.
inline constexpr Use<4> ReadOnly;
/// A method that events of scene data may call, and `Send` too when it has at most one parameter, a text, int or
/// float. One with neither parameter nor result needs no such mark. The first overload so marked that `Send` can call
/// is the one it calls.
inline constexpr Use<8> ByName;
/// With `Script`, on a text: scripts may write nil, which counts as the empty text.
inline constexpr Use<16> NilIsEmpty;

/// Writes the description of `T`, whose nearest described base is `Base`. A class declares
/// `static void Describe(meta::Class<Own, Base>& c);` and lists its members there, once.
///
/// Wherever a function is asked for, a member function, a free function that takes the instance first, or a lambda
/// without captures will do. Describing one name twice makes overloads, tried in order. A returned tuple or pair
/// becomes several results, and a trailing `std::optional` parameter may be left out.
template <class T, class Base>
class Class {
 public:
  explicit Class(Type& type) : type_(type) {}

  /// Puts the class's table into the Lua table `space`, such as "Game.UI"; an empty one is the global table.
  void Publish(std::string_view space) {
    InNamespace(space);
    type_.published = true;
  }
  /// Sets the namespace of the class's full name without publishing it.
  void InNamespace(std::string_view space) { type_.space = space; }
  /// Replaces the name, which is the C++ one otherwise.
  void Name(std::string_view name) { type_.name = name; }

  template <class A>
  void With(A attribute) {
    type_.With(std::move(attribute));
  }

  /// The result takes attributes: `c.Field<&Move::target>("target", Saved).With(ObjectTemplate{})`.
  template <auto Member, class Uses>
  Attributes& Field(std::string_view name, Uses, Place where = Place::Here()) {
    return AddField<detail::FieldAccess<T, Member>, Uses, Member>(name, where);
  }

  /// A field that scripts write through `Check`, which throws for a value it refuses or gives the one to keep, such as
  /// `c.Field<&Shake::shakeDelay, &Time::CheckedDelay>("shakeDelay", Saved | Script)`. Data loads it as it stands.
  template <auto Member, auto Check, class Uses>
  Attributes& Field(std::string_view name, Uses, Place where = Place::Here()) {
    static_assert(Uses::Has(Script) && !Uses::Has(ReadOnly | NilIsEmpty), "only what scripts write is checked");
    using Access = detail::FieldAccess<T, Member>;
    meta::Field& field = AddField<Access, Uses, Member>(name, where);
    field.set = &detail::SetChecked<Access, Check>;
    return field;
  }

  template <auto Getter, auto Setter, class Uses>
  Attributes& Property(std::string_view name, Uses, Place where = Place::Here()) {
    return AddField<detail::PropertyAccess<T, Getter, Setter>, Uses, Getter>(name, where);
  }
  template <class Uses, class Getter, class Setter>
  Attributes& Property(std::string_view name, Uses uses, Getter, Setter, Place where = Place::Here()) {
    return Property<detail::kFunctionOf<Getter>, detail::kFunctionOf<Setter>>(name, uses, where);
  }

  /// A property that scripts only read.
  template <auto Getter>
  void Property(std::string_view name, Place where = Place::Here()) {
    Property<Getter, nullptr>(name, Script | ReadOnly, where);
  }
  template <class Getter>
  void Property(std::string_view name, Getter, Place where = Place::Here()) {
    Property<detail::kFunctionOf<Getter>>(name, where);
  }

  /// Names that begin with two underscores, such as "__add", are a record's operators.
  template <auto F, class Uses = Use<2>>
  void Method(std::string_view name, Uses = {}, Place where = Place::Here()) {
    using Signature = detail::SignatureOf<T, F>;
    if constexpr (Uses::Has(Script)) AddOverload<F>(name, false, where);
    if constexpr (Uses::Has(ByName) || (lua::ObjectClass<T> && Signature::kArity == 1 && Signature::kGivesNothing)) {
      meta::Method& method = type_.AddMethod(name);
      if constexpr (detail::kSendable<T, F>) {
        if (method.send == nullptr) method.send = &detail::SendTo<T, F>;
      }
      method.bindings.push_back(&detail::BindingTo<T, F>::kTable);
    }
  }
  template <class F>
  void Method(std::string_view name, F, Place where = Place::Here()) {
    Method<detail::kFunctionOf<F>>(name, Script, where);
  }

  template <auto F>
  void Static(std::string_view name, Place where = Place::Here()) {
    AddOverload<F>(name, true, where);
  }
  template <class F>
  void Static(std::string_view name, F, Place where = Place::Here()) {
    Static<detail::kFunctionOf<F>>(name, where);
  }

  /// Publishes `New(args...)`. An object made so lives for as long as it is held.
  template <class... Args>
  void Constructor(Place where = Place::Here()) {
    Static<&Construct<Args...>>("New", where);
  }

  /// Without a setter scripts only read it.
  template <auto Getter, auto Setter = nullptr>
  void StaticProperty(std::string_view name, Place where = Place::Here()) {
    using Convert = detail::ConvertOf<decltype(Getter())>;
    meta::Field& field = AddStatic(name, &Convert::Name, [](lua_State* L, void*) { Convert::Push(L, Getter()); },
                                   {detail::SpellingOf<Getter>(), where});
    if constexpr (!std::is_null_pointer_v<decltype(Setter)>) {
      using Given = detail::ConvertOf<typename detail::SignatureOf<T, Setter>::Last>;
      field.set = [](lua_State* L, void*, int index) { Setter(Given::Get(L, index)); };
    }
  }
  template <class Getter>
  void StaticProperty(std::string_view name, Getter, Place where = Place::Here()) {
    StaticProperty<detail::kFunctionOf<Getter>>(name, where);
  }
  template <class Getter, class Setter>
  void StaticProperty(std::string_view name, Getter, Setter, Place where = Place::Here()) {
    StaticProperty<detail::kFunctionOf<Getter>, detail::kFunctionOf<Setter>>(name, where);
  }

  /// A static variable that scripts read and write as they do a field; `Access()` gives a reference to it.
  template <auto Access>
  void StaticField(std::string_view name, Place where = Place::Here()) {
    using Convert = detail::ConvertOf<decltype(Access())>;
    meta::Field& field = AddStatic(name, &Convert::Name, [](lua_State* L, void*) { Convert::Push(L, Access()); },
                                   {detail::SpellingOf<Access>(), where});
    field.set = [](lua_State* L, void*, int index) { detail::AssignFromLua(L, index, Access()); };
  }

  template <class V>
  void Constant(std::string_view name, V value, Place where = Place::Here()) {
    AddStatic(name, &lua::Convert<V>::Name, [value](lua_State* L, void*) { lua::Convert<V>::Push(L, value); },
              {{}, where});
  }

 private:
  template <class... Args>
  static auto Construct(Args... args) {
    if constexpr (lua::ObjectClass<T>) {
      return engine::Make<T>(std::forward<Args>(args)...);
    } else {
      return T{std::forward<Args>(args)...};
    }
  }

  /// `Declaration` is the member or getter that the script reference looks up.
  template <class Access, class Uses, auto Declaration>
  meta::Field& AddField(std::string_view name, Place where) {
    const meta::Field::Saving* saved = nullptr;
    if constexpr (Uses::Has(Saved)) saved = &detail::Saving<Access>::kTable;
    meta::Field& field = type_.AddField(name, saved);
    if constexpr (Uses::Has(Script)) {
      field.declared = {detail::SpellingOf<Declaration>(), where};
      field.typeName = &detail::ConvertOf<decltype(Access::Get(nullptr))>::Name;
      field.get = &detail::PushMember<Access>;
      if constexpr (Uses::Has(NilIsEmpty)) {
        field.set = &detail::SetOrEmpty<Access>;
      } else if constexpr (!Uses::Has(ReadOnly)) {
        field.set = &Access::SetFromLua;
      }
    }
    return field;
  }

  meta::Field& AddStatic(std::string_view name, std::string (*typeName)(), decltype(meta::Field::get) get,
                         const Declared& declared) {
    meta::Field& field = type_.AddField(name, nullptr);
    field.declared = declared;
    field.isStatic = true;
    field.typeName = typeName;
    field.get = std::move(get);
    return field;
  }

  template <auto F>
  void AddOverload(std::string_view name, bool isStatic, Place where) {
    using Signature = detail::SignatureOf<T, F>;
    Overload& overload = type_.AddMethod(name).overloads.emplace_back(
        Signature::template Bind<F>(std::make_integer_sequence<int, Signature::kArity>(), isStatic));
    overload.declared = {detail::SpellingOf<F>(), where};
  }

  Type& type_;
};

namespace detail {

template <class T, class Own, class Base>
[[gnu::noinline]] const Type& Describe(void (*describe)(Class<Own, Base>&)) {
  static_assert(std::is_same_v<T, Own>, "the class needs a Describe of its own");
  static_assert(std::is_void_v<Base> || std::is_base_of_v<Base, T>);
  const Type* base = nullptr;
  if constexpr (!std::is_void_v<Base>) {
    base = &TypeOf<Base>();
  } else if constexpr (lua::ObjectClass<T> && !std::is_same_v<T, engine::Object>) {
    base = &TypeOf<engine::Object>();
  }
  if (typeOf<T>) return *typeOf<T>;  // the base's description asked for it

  Type& type = *(typeOf<T> = &AddType(typeid(T), base));
  if constexpr (lua::ObjectClass<T>) {
    type.isObject = true;
    if constexpr (std::is_default_constructible_v<T>) {
      type.create = []() -> std::unique_ptr<engine::Object> { return std::make_unique<T>(); };
    }
    if constexpr (requires { T::template TraitsOf<T>(); }) type.traits = T::template TraitsOf<T>();
  } else if constexpr (std::is_copy_constructible_v<T>) {
    static_assert(alignof(T) <= alignof(double), "Lua aligns a record no further");
    type.record = &kRecord<T>;
  }
  Class<Own, Base> builder(type);
  describe(builder);
  return type;
}

}  // namespace detail

template <class T>
const Type& TypeOf() {
  return detail::typeOf<T> ? *detail::typeOf<T> : detail::Describe<T>(&T::Describe);
}

/// Makes classes known by name, to data and to scripts. Registering one again does nothing.
template <class... T>
void Register() {
  (TypeOf<T>(), ...);
}

/// Adds published members to a class of a lower layer. Call it once, before a Lua state is made.
template <class T>
Class<T> Extend() {
  TypeOf<T>();
  return Class<T>(*detail::typeOf<T>);
}

}  // namespace meta

// Descriptions stand in every namespace, and read best without a prefix.
using meta::ByName;
using meta::NilIsEmpty;
using meta::ReadOnly;
using meta::Saved;
using meta::Script;
