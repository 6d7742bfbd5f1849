#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/meta/Type.h"

namespace meta {

/// Finds what the references in saved data name. Both throw when there is no such object of that class.
class Resolver {
 public:
  virtual ~Resolver() = default;

  /// `{"asset": "bundle:name"}`
  virtual engine::AssetRef<engine::Object> FindAsset(std::string_view address, const Type& type) = 0;
  /// `{"ref": "child/path"}`; only a tree has these.
  virtual engine::Object& FindInTree(std::string_view path, const Type& type);
};

/// Parses JSON text. Errors say the line; nesting deeper than any real content is one.
std::shared_ptr<const nlohmann::json> ParseJson(std::string_view text);

/// One value of saved data. Every reader throws when the value is of another kind, and names the keys that lead to it.
class Source {
 public:
  Source(const nlohmann::json& value, Resolver& resolver) : value_(value), resolver_(resolver) {}

  bool isNull() const;
  bool isText() const;
  /// Whether it is an object with that key.
  bool Has(std::string_view key) const;

  bool Bool() const;
  float Float() const;
  std::int64_t Integer(std::int64_t lowest, std::int64_t highest) const;
  const std::string& Text() const;
  /// A member's name or number.
  int Enum(const EnumType* type) const;
  /// An object of the same tree, or with `mayBeAsset` also an asset; null for null.
  engine::AssetRef<engine::Object> Reference(const Type& type, bool mayBeAsset) const;

  void EachItem(const std::function<void(const Source&)>& visit) const;
  /// The same for an array that must hold exactly `count` items.
  void EachItem(std::size_t count, const std::function<void(const Source&)>& visit) const;
  void EachKey(const std::function<void(const std::string& key, const Source&)>& visit) const;
  /// Visits the value of a key if it is there.
  void WithKey(std::string_view key, const std::function<void(const Source&)>& visit) const;

  /// Reads an instance's saved fields in the order of its description: from an object by name, or for a record also
  /// from an array by position. A key that is no saved field is an error, apart from `ownKeys`.
  void ReadFields(const Type& type, void* self, std::initializer_list<std::string_view> ownKeys = {}) const;

  /// Reads any value that a saved field may have.
  template <class T>
  T As() const;

  /// The saved field whose value this is or lies within, and the nearest object that has it; null outside fields.
  const Field* field() const { return field_; }
  engine::Object* owner() const { return owner_; }

 private:
  /// A value within this one.
  Source Inner(const nlohmann::json& value) const;
  /// Reads the value of a field of `self`.
  void ReadField(const Type& type, void* self, const Field& field) const;
  [[noreturn]] void Reject(std::string_view expected) const;

  const nlohmann::json& value_;
  Resolver& resolver_;
  const Field* field_ = nullptr;
  engine::Object* owner_ = nullptr;
};

/// How saved fields of type `T` are read, and how their references follow a copied tree. This one serves records.
template <class T>
struct Codec {
  static void Read(T& value, const Source& source) {
    if constexpr (requires { T::SavedDefault(); }) value = T::SavedDefault();
    source.ReadFields(TypeOf<T>(), &value);
  }
  static void Redirect(T& value, const Remap& remap) { TypeOf<T>().CopySaved(&value, &value, &remap); }
};

template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>
struct Codec<T> {
  static void Read(T& value, const Source& source) {
    if constexpr (std::is_same_v<T, bool>) {
      value = source.Bool();
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(source.Enum(EnumOf<T>()));
    } else if constexpr (std::is_floating_point_v<T>) {
      value = source.Float();
    } else if constexpr (std::is_integral_v<T>) {
      constexpr auto highest = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
      value = static_cast<T>(source.Integer(std::numeric_limits<T>::min(), static_cast<std::int64_t>(highest)));
    } else {
      value = source.Text();
    }
  }
  static void Redirect(T&, const Remap&) {}
};

template <template <class> class Reference, class T>
requires std::derived_from<Reference<T>, engine::Ref<T>>
struct Codec<Reference<T>> {
  static void Read(Reference<T>& value, const Source& source) {
    constexpr bool holds = std::is_same_v<Reference<T>, engine::AssetRef<T>>;
    value = static_cast<T*>(source.Reference(TypeOf<T>(), holds).get());
  }
  static void Redirect(Reference<T>& value, const Remap& remap) { value = static_cast<T*>(remap(value.get())); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& value, const Source& source) {
    value.clear();
    source.EachItem([&](const Source& item) { value.push_back(item.As<T>()); });
  }
  static void Redirect([[maybe_unused]] std::vector<T>& value, [[maybe_unused]] const Remap& remap) {
    if constexpr (std::is_class_v<T>) {
      for (T& item : value) Codec<T>::Redirect(item, remap);
    }
  }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
  static void Read(std::map<std::string, T, Order>& value, const Source& source) {
    value.clear();
    source.EachKey([&](const std::string& key, const Source& item) { value.emplace(key, item.As<T>()); });
  }
  static void Redirect(std::map<std::string, T, Order>& value, const Remap& remap) {
    for (auto& entry : value) Codec<T>::Redirect(entry.second, remap);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const Source& source) {
    value.reset();
    if (!source.isNull()) value = source.As<T>();
  }
  static void Redirect(std::optional<T>& value, const Remap& remap) {
    if (value) Codec<T>::Redirect(*value, remap);
  }
};

template <class T>
T Source::As() const {
  T value{};
  Codec<T>::Read(value, *this);
  return value;
}

}  // namespace meta
