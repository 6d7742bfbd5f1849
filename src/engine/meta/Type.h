#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/meta/Ref.h"

struct lua_State;

/// What the program knows about its own classes. `Class` writes it; loaders, copiers and the Lua binding read it.
///
/// An instance travels here as `void*`, which points at the `engine::Object` of an object, or at a record itself.
namespace meta {

class Source;

/// Gives the copy of an object of a tree that is being copied, and any other object as it is.
using Remap = std::function<engine::Object*(engine::Object*)>;

/// The argument of a call by name.
using Argument = std::variant<std::monostate, int, float, std::string>;

/// Values attached to a class or field, found again by their type.
class Attributes {
 public:
  template <class A>
  Attributes& With(A attribute) {
    attributes_.emplace_back(std::move(attribute));
    return *this;
  }

  template <class A>
  const A* Attribute() const {
    for (const std::any& attribute : attributes_) {
      if (const A* found = std::any_cast<A>(&attribute)) return found;
    }
    return nullptr;
  }

 private:
  std::vector<std::any> attributes_;
};

/// A name, and the table that holds it in Lua.
struct Named {
  std::string name;
  std::string space;
  bool published = false;
  /// The C++ type.
  const std::type_info* info = nullptr;

  std::string fullName() const { return space.empty() ? name : space + '.' + name; }
};

/// The members of an enumeration. See `Enum`.
struct EnumType : Named {
  std::vector<std::pair<std::string, int>> members;
  /// Whether numbers beside the members are meaningful, as with combined flags.
  bool open = false;

  std::optional<int> Find(std::string_view member) const;
  /// The first member with that number, or an empty text.
  std::string_view NameOf(int number) const;
  bool Allows(int number) const { return open || !NameOf(number).empty(); }
};

/// A parameter or result as Lua sees it.
struct Parameter {
  bool (*accepts)(lua_State*, int index);
  /// In the notation of the Lua language server; "..." takes all remaining arguments.
  std::string (*typeName)();
};

/// Where a call stands in the sources. As a default argument, `Place where = Place::Here()` is the caller's.
/// (`std::source_location` would serve, but the clang tools of `./dev lint` do not have it.)
struct Place {
  const char* file;
  unsigned line;

  static constexpr Place Here(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
    return {file, line};
  }
};

/// Where the C++ declaration behind a published member stands; only the script reference reads it.
struct Declared {
  /// The compiler's words for the member, its getter or its function, and then their type:
  /// "&game::UISlider::SetValue; Pointer = void (game::UISlider::*)(float)". A lambda is "<lambda>", a constant empty.
  std::string_view spelling;
  /// The call in the description that published it.
  Place describedAt;
};

/// A field or property.
struct Field : Attributes {
  std::string name;
  bool isStatic = false;
  Declared declared;

  /// Set when saved. Enumerations count as `int` in `valueType`, `assign` and `fetch`.
  struct Saving {
    const std::type_info* valueType;
    const EnumType* (*enumType)();
    void (*read)(void* self, const Source&);
    void (*copy)(void* self, const void* original, const Remap*);
    void (*assign)(void* self, const void* value);
    void (*fetch)(const void* self, void* value);
  };
  const Saving* saved = nullptr;

  /// Set when published; `set` stays null when scripts only read.
  std::function<void(lua_State*, void* self)> get;
  void (*set)(lua_State*, void* self, int index) = nullptr;
  std::string (*typeName)() = nullptr;

  template <class V>
  bool Holds() const {
    return saved != nullptr && *saved->valueType == typeid(V);
  }
  /// The enumeration of a saved field, or null.
  const EnumType* enumType() const { return saved ? saved->enumType() : nullptr; }

  /// Writes a saved field; throws unless it holds a `V`.
  template <class V>
  void Set(engine::Object& self, const V& value) const {
    Require(typeid(V)).assign(&self, &value);
  }
  /// Reads a saved field; throws unless it holds a `V`.
  template <class V>
  V Get(const engine::Object& self) const {
    V value{};
    Require(typeid(V)).fetch(&self, &value);
    return value;
  }

 private:
  const Saving& Require(const std::type_info& valueType) const;
};

/// One signature of a published method. The instance, if any, is its first parameter.
struct Overload {
  int (*call)(lua_State*);
  std::span<const Parameter> parameters;
  std::span<const Parameter> results;
  bool isStatic;
  bool isVariadic;
  Declared declared;
};

/// One signature of a method that an event of scene data may call. Its arguments travel together, as a `std::tuple`
/// of the types in `takes`.
struct Binding {
  /// The type in which each argument is kept, in the order of the parameters; empty when the method takes none.
  std::span<const std::type_info* const> takes;
  /// Reads the arguments from data: the value of the one parameter, or a list of one value per parameter.
  std::shared_ptr<const void> (*read)(const Source&);
  /// Copies arguments, with their references led to the copies of a copied tree.
  std::shared_ptr<const void> (*copy)(const void* arguments, const Remap&);
  /// `arguments` is the tuple of `takes`, or null when it is empty.
  void (*call)(engine::Object& self, const void* arguments);
};

struct Method {
  std::string name;
  const Type* owner = nullptr;
  /// Empty unless published.
  std::vector<Overload> overloads;
  /// Set when it can be called by name.
  void (*send)(engine::Object&, const Argument&) = nullptr;
  /// Empty unless scene data may call it; an overload each.
  std::vector<const Binding*> bindings;
};

/// The description of one class: an object, which has identity, or a record, which is copied.
class Type : public Named, public Attributes {
 public:
  /// How to keep a record without knowing its class.
  struct Record {
    std::size_t size;
    void (*copyTo)(void* place, const void* original);
    /// Null when there is nothing to destroy.
    void (*destroy)(void*);
    std::shared_ptr<void> (*clone)(const void*);
  };

  const Type* base = nullptr;
  /// The bases from the root down, and last the class itself.
  std::vector<const Type*> lineage;
  /// Own members only. Deques, because their addresses are kept while a class may still be extended.
  std::deque<Field> fields;
  std::deque<Method> methods;
  bool isObject = false;
  const Record* record = nullptr;
  /// Set for objects with a public default constructor.
  std::unique_ptr<engine::Object> (*create)() = nullptr;
  /// What a base class wants to know of each class derived from it; components keep their hooks here.
  unsigned traits = 0;

  bool IsA(const Type& other) const {
    return other.lineage.size() <= lineage.size() && lineage[other.lineage.size() - 1] == &other;
  }

  /// These search the class and then its bases.
  const Field* FindField(std::string_view fieldName) const;
  const Method* FindMethod(std::string_view methodName) const;
  template <class A>
  const A* FindAttribute() const {
    const A* own = Attribute<A>();
    return own || !base ? own : base->FindAttribute<A>();
  }

  /// The saved fields in order, those of the bases first.
  std::span<const Field* const> savedFields() const { return savedFields_; }

  /// Gives `self` the saved fields of `original`, reusing the room that its texts and arrays already have.
  void CopySaved(void* self, const void* original, const Remap* remap = nullptr) const;

  Field& AddField(std::string_view fieldName, const Field::Saving* saved);
  Method& AddMethod(std::string_view methodName);

 private:
  friend Type& AddType(const std::type_info&, const Type*);

  std::vector<const Field*> savedFields_;
};

/// Gives `self` the saved fields of `original`, which is of the same described class.
void CopySaved(engine::Object& self, const engine::Object& original, const Remap* remap = nullptr);

/// Calls a method by name, and tells whether the object has one that can be called so.
bool Send(engine::Object& object, std::string_view method, const Argument& argument = {});

/// The class with that name, bare or with its namespace; null when none is registered.
const Type* FindType(std::string_view name);
const Type* FindType(const std::type_info& info);

/// Everything registered, in order of registration.
const std::deque<Type>& AllTypes();
const std::deque<EnumType>& AllEnums();

/// The registered classes that carry an attribute themselves or through a base.
template <class A>
std::vector<const Type*> TypesWith() {
  std::vector<const Type*> found;
  for (const Type& type : AllTypes()) {
    if (type.FindAttribute<A>()) found.push_back(&type);
  }
  return found;
}

/// A C++ type's name with its namespaces, as the compiler spells it.
std::string QualifiedName(const std::type_info& info);
/// A C++ type's name without its namespaces.
std::string SimpleName(const std::type_info& info);

Type& AddType(const std::type_info& info, const Type* base);
EnumType& AddEnum(const std::type_info& info);

namespace detail {
template <class T>
inline Type* typeOf = nullptr;
template <class E>
inline EnumType* enumOf = nullptr;
}  // namespace detail

/// The description of an enumeration, or null when it has none.
template <class E>
const EnumType* EnumOf() {
  return detail::enumOf<E>;
}

/// The description of a class, made on first use. Defined in Class.h.
template <class T>
const Type& TypeOf();

}  // namespace meta
