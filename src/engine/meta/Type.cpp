/*
 * Keeps one process-wide registry of described classes and enumerations, and answers questions
 * about them by name or by C++ type. AddType and AddEnum create the entries, AddField and
 * AddMethod fill a class in, and the look-ups, CopySaved and Send read the result. A base needs
 * its saved fields before a class derived from it is added. Entries sit in deques that only grow
 * at the end, so pointers to them stay valid.
 */
#include "engine/meta/Type.h"

#include <cstdlib>
#include <map>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>

#include "engine/base/Error.h"

namespace meta {
namespace {

struct Registry {
  std::deque<Type> types;
  std::deque<EnumType> enums;
  std::unordered_map<std::type_index, const Type*> byInfo;
  /// Filled by look-ups, since a class is only named while it is being described.
  std::map<std::string, const Type*, std::less<>> byName;
};

// The local static is built on the first call, so a global's initialiser may register a class
// whatever order the globals start in.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

template <class Member>
const Member* FindMember(const Type* type, std::deque<Member> Type::*members, std::string_view name) {
  for (; type != nullptr; type = type->base) {
    for (const Member& member : type->*members) {
      if (member.name == name) return &member;
    }
  }
  return nullptr;
}

}  // namespace

std::optional<int> EnumType::Find(std::string_view member) const {
  for (const auto& [memberName, number] : members) {
    if (memberName == member) return number;
  }
  return std::nullopt;
}

std::string_view EnumType::NameOf(int number) const {
  for (const auto& [memberName, memberNumber] : members) {
    if (memberNumber == number) return memberName;
  }
  return {};
}

const Field::Saving& Field::Require(const std::type_info& valueType) const {
  if (saved == nullptr || *saved->valueType != valueType) {
    throw engine::Error("the field {} does not hold a value of type {}", name, SimpleName(valueType));
  }
  return *saved;
}

const Field* Type::FindField(std::string_view fieldName) const { return FindMember(this, &Type::fields, fieldName); }

const Method* Type::FindMethod(std::string_view methodName) const {
  return FindMember(this, &Type::methods, methodName);
}

void Type::CopySaved(void* self, const void* original, const Remap* remap) const {
  // The list already includes the fields of the bases, so there is no walk up through `base`.
  for (const Field* field : savedFields_) field->saved->copy(self, original, remap);
}

Field& Type::AddField(std::string_view fieldName, const Field::Saving* saved) {
  Field& field = fields.emplace_back();
  field.name = fieldName;
  field.saved = saved;
  if (saved) savedFields_.push_back(&field);
  return field;
}

Method& Type::AddMethod(std::string_view methodName) {
  // Signatures of one name share an entry. Only this class is searched: a name that a base also
  // has gets a second entry here, which FindMethod meets first.
  for (Method& method : methods) {
    if (method.name == methodName) return method;
  }
  return methods.emplace_back(Method{std::string(methodName), this});
}

void CopySaved(engine::Object& self, const engine::Object& original, const Remap* remap) {
  // Being related is not enough: a derived description lists fields that an object of the base
  // class does not have.
  if (self.type() == nullptr || self.type() != original.type()) {
    throw engine::Error("cannot copy a {} to a {}", SimpleName(typeid(original)), SimpleName(typeid(self)));
  }
  self.type()->CopySaved(&self, &original, remap);
}

bool Send(engine::Object& object, std::string_view method, const Argument& argument) {
  const Method* found = object.type() ? object.type()->FindMethod(method) : nullptr;
  // The nearest method of that name decides; one without `send` ends the search, even if a base
  // has another.
  if (found == nullptr || found->send == nullptr) return false;
  found->send(object, argument);
  return true;
}

const Type* FindType(std::string_view name) {
  Registry& registry = TheRegistry();
  if (const auto known = registry.byName.find(name); known != registry.byName.end()) return known->second;
  const Type* found = nullptr;
  for (const Type& type : registry.types) {
    if (!name.ends_with(type.name)) continue;
    // A full name beats a bare one in any order, and among bare matches the first registered
    // stays. For "Engine.Collider", the suffix test passes a type named "Collider", and its full
    // name then decides.
    if (type.fullName() == name || (type.name == name && found == nullptr)) found = &type;
  }
  // A miss is not remembered, so a class registered later can still be found.
  if (found) registry.byName.emplace(name, found);
  return found;
}

const Type* FindType(const std::type_info& info) {
  const auto found = TheRegistry().byInfo.find(info);
  return found == TheRegistry().byInfo.end() ? nullptr : found->second;
}

const std::deque<Type>& AllTypes() { return TheRegistry().types; }

const std::deque<EnumType>& AllEnums() { return TheRegistry().enums; }

std::string QualifiedName(const std::type_info& info) {
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  return demangled ? demangled.get() : info.name();
}

std::string SimpleName(const std::type_info& info) {
  std::string name = QualifiedName(info);
  // Searching back from the first '<' skips scopes inside template arguments: "a::B<c::D>" gives
  // "B<c::D>".
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

Type& AddType(const std::type_info& info, const Type* base) {
  Type& type = TheRegistry().types.emplace_back();
  TheRegistry().byInfo.emplace(info, &type);
  type.name = SimpleName(info);
  type.info = &info;
  if (base) {
    type.base = base;
    type.lineage = base->lineage;
    // This is a snapshot: saved fields given to the base afterwards do not reach this type.
    type.savedFields_ = base->savedFields_;
  }
  type.lineage.push_back(&type);
  return type;
}

EnumType& AddEnum(const std::type_info& info) {
  EnumType& type = TheRegistry().enums.emplace_back();
  type.name = SimpleName(info);
  type.info = &info;
  return type;
}

}  // namespace meta
