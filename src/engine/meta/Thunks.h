#pragma once

#include <array>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/base/Error.h"
#include "engine/lua/Convert.h"
#include "engine/meta/Source.h"

/// The functions that `Class` instantiates for each member, so that nothing is boxed or looked up on the way to it.
namespace meta::detail {

template <class T>
using ConvertOf = lua::Convert<std::remove_cvref_t<T>>;

template <class T>
T& Instance(const void* self) {
  using Root = std::conditional_t<lua::ObjectClass<T>, engine::Object, T>;
  return static_cast<T&>(*static_cast<Root*>(const_cast<void*>(self)));
}

/// Calls a function, or a member function on the first argument.
template <auto F, class First, class... Rest>
decltype(auto) Invoke(First&& first, Rest&&... rest) {
  if constexpr (std::is_member_function_pointer_v<decltype(F)>) {
    return (first.*F)(static_cast<Rest&&>(rest)...);
  } else {
    return F(static_cast<First&&>(first), static_cast<Rest&&>(rest)...);
  }
}
template <auto F>
decltype(auto) Invoke() {
  return F();
}

template <class Lambda, class Pointer = decltype(+Lambda{})>
struct FunctionOf;
template <class Lambda, class R, class... Args>
struct FunctionOf<Lambda, R (*)(Args...)> {
  static R Call(Args... args) { return Lambda{}(static_cast<Args&&>(args)...); }
};
/// A lambda without captures as a function that can be a template argument.
template <class Lambda>
inline constexpr auto kFunctionOf = &FunctionOf<Lambda>::Call;

template <auto F, class Pointer = decltype(F)>
constexpr const char* RawSpelling() {
  return __PRETTY_FUNCTION__;  // "... [with auto F = &game::X::F; Pointer = void (game::X::*)(int)]"
}

/// `Declared::spelling` for `F`, cut out of the compiler's name for a function at compile time, so that the binary
/// holds only that. A lambda's spelling names no declaration, so it is left out.
template <auto F>
inline constexpr auto kSpelling = [] {
  constexpr std::string_view raw = RawSpelling<F>();
  constexpr std::size_t from = raw.find("F = ") + 4;
  constexpr std::string_view cut = raw.substr(from, raw.rfind(']') - from);
  constexpr std::string_view text = cut.find("<lambda") == std::string_view::npos ? cut : "<lambda>";
  std::array<char, text.size()> chars{};
  for (std::size_t i = 0; i < text.size(); ++i) chars[i] = text[i];
  return chars;
}();

template <auto F>
constexpr std::string_view SpellingOf() {
  return {kSpelling<F>.data(), kSpelling<F>.size()};
}

template <class... T>
inline constexpr std::array<Parameter, sizeof...(T)> kParameters{Parameter{&ConvertOf<T>::Is, &ConvertOf<T>::Name}...};

/// What a method gives back: nothing, one value, or the values of a tuple or pair.
template <class R>
struct Results {
  static constexpr auto& kList = kParameters<R>;
  static void Push(lua_State* L, const R& result) { ConvertOf<R>::Push(L, result); }
};
template <>
struct Results<void> {
  static constexpr auto& kList = kParameters<>;
};
template <class... R>
struct Results<std::tuple<R...>> {
  static constexpr auto& kList = kParameters<R...>;
  static void Push(lua_State* L, const std::tuple<R...>& results) {
    std::apply([L](const R&... result) { (ConvertOf<R>::Push(L, result), ...); }, results);
  }
};
template <class A, class B>
struct Results<std::pair<A, B>> : Results<std::tuple<A, B>> {};

template <class R, class... Args>
struct Signature {
  using Result = Results<std::remove_cvref_t<R>>;
  using Last = std::tuple_element_t<sizeof...(Args), std::tuple<void, Args...>>;
  static constexpr std::size_t kArity = sizeof...(Args);
  static constexpr bool kGivesNothing = std::is_void_v<R>;

  template <auto F, int... I>
  static int Call([[maybe_unused]] lua_State* L) {
    if constexpr (kGivesNothing) {
      Invoke<F>(ConvertOf<Args>::Get(L, I + 1)...);
    } else {
      Result::Push(L, Invoke<F>(ConvertOf<Args>::Get(L, I + 1)...));
    }
    return static_cast<int>(Result::kList.size());
  }

  template <auto F, int... I>
  static Overload Bind(std::integer_sequence<int, I...>, bool isStatic) {
    return {&Call<F, I...>, kParameters<Args...>, Result::kList, isStatic,
            std::is_same_v<std::remove_cvref_t<Last>, lua::Rest>};
  }
};

template <class T, class R, class... Args>
Signature<R, Args...> SignatureFrom(R (*)(Args...));
template <class T, class R, class C, class... Args>
Signature<R, T&, Args...> SignatureFrom(R (C::*)(Args...));
template <class T, class R, class C, class... Args>
Signature<R, T&, Args...> SignatureFrom(R (C::*)(Args...) const);

/// The signature of `F` as a member of `T`, with the instance as its first parameter.
template <class T, auto F>
using SignatureOf = decltype(SignatureFrom<T>(F));

/// The kind of `Argument` that a method called by name takes.
template <class T, auto F>
using HeldBy =
    std::conditional_t<std::is_same_v<std::remove_cvref_t<typename SignatureOf<T, F>::Last>, std::string_view>,
                       std::string, std::remove_cvref_t<typename SignatureOf<T, F>::Last>>;

/// Whether `Send` can call the method: it takes nothing, or one text, int or float.
template <class T, auto F>
inline constexpr bool kSendable = SignatureOf<T, F>::kArity == 1 ||
                                  (SignatureOf<T, F>::kArity == 2 &&
                                   (std::is_same_v<HeldBy<T, F>, int> || std::is_same_v<HeldBy<T, F>, float> ||
                                    std::is_same_v<HeldBy<T, F>, std::string>));

/// A call by name. A missing argument, or one of another kind, is passed as zero or an empty text.
template <class T, auto F>
void SendTo(engine::Object& object, [[maybe_unused]] const Argument& argument) {
  if constexpr (SignatureOf<T, F>::kArity == 1) {
    Invoke<F>(static_cast<T&>(object));
  } else {
    using Held = HeldBy<T, F>;
    const Held* held = std::get_if<Held>(&argument);
    Invoke<F>(static_cast<T&>(object), held ? *held : Held{});
  }
}

/// The type in which a property's value is kept on its way from data or from an original.
template <class V>
struct Kept : std::type_identity<V> {};
template <class V>
struct Kept<V*> : std::type_identity<engine::AssetRef<std::remove_const_t<V>>> {};
template <class V>
struct Kept<engine::Ref<V>> : std::type_identity<engine::AssetRef<V>> {};
template <>
struct Kept<std::string_view> : std::type_identity<std::string> {};

/// What a script's assignment does to a variable: a value that knows its own assignment (an event replaces the
/// scripts' callbacks) does it, any other takes the value.
template <class Value>
void AssignFromLua(lua_State* L, int index, Value& variable) {
  if constexpr (requires { ConvertOf<Value>::Assign(L, index, variable); }) {
    ConvertOf<Value>::Assign(L, index, variable);
  } else {
    variable = ConvertOf<Value>::Get(L, index);
  }
}

/// Whether a parameter demands an object, which a call of scene data keeps as a reference that may also hold an asset.
template <class P>
concept ObjectParameter = std::is_reference_v<P> && lua::ObjectClass<std::remove_cvref_t<P>>;

/// The type in which a call of scene data keeps its argument for a parameter `P`.
template <class P>
struct BoundOf : Kept<std::remove_cvref_t<P>> {};
template <ObjectParameter P>
struct BoundOf<P> : std::type_identity<engine::AssetRef<std::remove_cvref_t<P>>> {};
template <class P>
using Bound = typename BoundOf<P>::type;

/// Whether an event that gives an `A` can hand it to a bound call, kept as a `Bound<A>`.
template <class A>
concept Bindable = std::is_constructible_v<Bound<A>, A> &&
    (!std::is_pointer_v<std::remove_cvref_t<A>> ||
     lua::ObjectClass<std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<A>>>>);

/// Hands a kept argument to its parameter: an object, which throws when it is gone, a pointer, or the value itself.
template <class P>
decltype(auto) Pass(const Bound<P>& kept) {
  if constexpr (ObjectParameter<P>) {
    return *kept;
  } else if constexpr (std::is_pointer_v<std::remove_cvref_t<P>>) {
    return kept.get();
  } else {
    return (kept);
  }
}

/// A method as events of scene data call it, with its arguments kept together as a tuple. A method of one parameter
/// reads that parameter's value; one of several reads a list of as many values.
template <class T, auto F, class = SignatureOf<T, F>>
struct BindingTo;
template <class T, auto F, class R, class Self, class... P>
struct BindingTo<T, F, Signature<R, Self, P...>> {
  using Arguments = std::tuple<Bound<P>...>;
  static constexpr std::size_t kCount = sizeof...(P);
  static constexpr std::array<const std::type_info*, kCount> kTakes{&typeid(Bound<P>)...};

  static std::shared_ptr<const void> Read(const Source& source) {
    auto arguments = std::make_shared<Arguments>();
    if constexpr (kCount == 1) {
      ReadAt(*arguments, 0, source);
    } else {
      std::size_t position = 0;
      source.EachItem(kCount, [&](const Source& item) { ReadAt(*arguments, position++, item); });
    }
    return arguments;
  }
  static std::shared_ptr<const void> Copy(const void* arguments, const Remap& remap) {
    auto copy = std::make_shared<Arguments>(*static_cast<const Arguments*>(arguments));
    std::apply([&](Bound<P>&... kept) { (Codec<Bound<P>>::Redirect(kept, remap), ...); }, *copy);
    return copy;
  }
  static void Call(engine::Object& self, [[maybe_unused]] const void* arguments) {
    if constexpr (kCount == 0) {
      Invoke<F>(static_cast<T&>(self));
    } else {
      std::apply([&](const Bound<P>&... kept) { Invoke<F>(static_cast<T&>(self), Pass<P>(kept)...); },
                 *static_cast<const Arguments*>(arguments));
    }
  }

  static constexpr Binding Describe() {
    if constexpr (kCount == 0) {
      return {{}, nullptr, nullptr, &Call};
    } else {
      return {kTakes, &Read, &Copy, &Call};
    }
  }
  static constexpr Binding kTable = Describe();

 private:
  /// Reads the argument of the parameter at `position`.
  static void ReadAt(Arguments& arguments, std::size_t position, const Source& source) {
    std::size_t index = 0;
    std::apply([&](Bound<P>&... kept) { ((index++ == position ? ReadOne<P>(kept, source) : void()), ...); }, arguments);
  }
  template <class Parameter>
  static void ReadOne(Bound<Parameter>& kept, const Source& source) {
    kept = source.As<Bound<Parameter>>();
    if constexpr (ObjectParameter<Parameter>) {
      if (!kept) throw engine::Error("expected an object, got null");
    }
  }
};

/// The two ways of reaching a value in a `T`.
template <class T, auto Member>
struct FieldAccess {
  using Value = std::remove_cvref_t<decltype(std::declval<T&>().*Member)>;

  static auto& Get(const void* self) { return Instance<T>(self).*Member; }
  static void Set(void* self, const Value& value) { Get(self) = value; }
  static void Read(void* self, const Source& source) { Codec<Value>::Read(Get(self), source); }
  static void Copy(void* self, const void* original, const Remap* remap) {
    if constexpr (requires { Codec<Value>::Copy(Get(self), Get(original), remap); }) {
      Codec<Value>::Copy(Get(self), Get(original), remap);
    } else {
      Get(self) = Get(original);
      if (remap) Codec<Value>::Redirect(Get(self), *remap);
    }
  }
  static void SetFromLua(lua_State* L, void* self, int index) { AssignFromLua(L, index, Get(self)); }
};

template <class T, auto Getter, auto Setter>
struct PropertyAccess {
  using Value = typename Kept<std::remove_cvref_t<decltype(Invoke<Getter>(std::declval<T&>()))>>::type;

  static decltype(auto) Get(const void* self) { return Invoke<Getter>(Instance<T>(self)); }
  static void Set(void* self, const Value& value) { Invoke<Setter>(Instance<T>(self), value); }
  static void Read(void* self, const Source& source) { Set(self, source.As<Value>()); }
  static void Copy(void* self, const void* original, const Remap* remap) {
    Value value(Get(original));
    if (remap) Codec<Value>::Redirect(value, *remap);
    Set(self, value);
  }
  static void SetFromLua(lua_State* L, void* self, int index) {
    Invoke<Setter>(Instance<T>(self), ConvertOf<typename SignatureOf<T, Setter>::Last>::Get(L, index));
  }
};

template <class Access>
struct Saving {
  using Value = typename Access::Value;
  using Plain = std::conditional_t<std::is_enum_v<Value>, int, Value>;

  static void Assign(void* self, const void* value) {
    if constexpr (std::is_enum_v<Value>) {
      Access::Set(self, static_cast<Value>(*static_cast<const int*>(value)));
    } else {
      Access::Set(self, *static_cast<const Value*>(value));
    }
  }
  static void Fetch(const void* self, void* value) { *static_cast<Plain*>(value) = Plain(Access::Get(self)); }

  static constexpr Field::Saving kTable{&typeid(Plain), &EnumOf<Value>, &Access::Read, &Access::Copy, &Assign, &Fetch};
};

/// Writes a text from Lua, taking nil for the empty text.
template <class Access>
void SetOrEmpty(lua_State* L, void* self, int index) {
  static_assert(std::is_same_v<typename Access::Value, std::string>, "only a text may take nil for empty");
  if (lua::KindAt(L, index) == lua::Kind::Nil) return Access::Set(self, {});
  Access::SetFromLua(L, self, index);
}

/// Writes a value from Lua as `Check` gives it back.
template <class Access, auto Check>
void SetChecked(lua_State* L, void* self, int index) {
  using Value = typename Access::Value;
  Access::Set(self, static_cast<Value>(Check(ConvertOf<Value>::Get(L, index))));
}

template <class Access>
void PushMember(lua_State* L, void* self) {
  ConvertOf<decltype(Access::Get(self))>::Push(L, Access::Get(self));
}

template <class T>
inline constexpr Type::Record kRecord{
    sizeof(T),
    [](void* place, const void* original) { std::construct_at(static_cast<T*>(place), Instance<T>(original)); },
    std::is_trivially_destructible_v<T> ? nullptr : +[](void* record) { std::destroy_at(static_cast<T*>(record)); },
    [](const void* original) -> std::shared_ptr<void> { return std::make_shared<T>(Instance<T>(original)); }};

}  // namespace meta::detail
