#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/lua/Reference.h"

namespace lua {

/// A described class that is copied, such as a vector.
template <class T>
concept RecordClass = !std::derived_from<T, engine::Object> && requires {
  &T::Describe;
};

/// Any value that can go to or come from a script. Native code makes one without a state. A destroyed object is nil.
class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T> Value(T number) {
    if constexpr (std::is_same_v<T, bool>) {
      held_ = number;
    } else if constexpr (std::is_integral_v<T> && sizeof(T) == sizeof(std::int64_t)) {
      *this = std::cmp_less(number, -kExact) || std::cmp_greater(number, kExact) ? Value(std::to_string(number))
                                                                                 : Value(static_cast<double>(number));
    } else {
      held_ = static_cast<double>(number);
    }
  }
  Value(std::string text) : held_(std::move(text)) {}
  Value(std::string_view text) : held_(std::string(text)) {}
  Value(const char* text) : held_(std::string(text)) {}
  Value(engine::Object* object) : held_(engine::AssetRef<engine::Object>(object)) {}
  Value(engine::Object& object) : Value(&object) {}
  template <class T>
  Value(const engine::Ref<T>& object) : Value(static_cast<engine::Object*>(object.get())) {}
  template <RecordClass T>
  Value(const T& record) : held_(Record{&meta::TypeOf<T>(), std::make_shared<T>(record)}) {}
  Value(Table table) : held_(std::move(table)) {}
  Value(Function function) : held_(std::move(function)) {}
  /// The value at `index` of the stack.
  static Value At(lua_State* L, int index);

  bool isNil() const;
  /// Records are equal only to themselves.
  bool operator==(const Value& other) const;

  /// The value if it is a `T`: bool, a number or enumeration that fits, std::string, Table, Function or a record.
  template <class T>
  std::optional<T> As() const {
    if constexpr (RecordClass<T>) {
      const auto* record = std::get_if<Record>(&held_);
      if (record && record->type == &meta::TypeOf<T>()) return *static_cast<const T*>(record->value.get());
    } else if constexpr (std::is_enum_v<T>) {
      if (const auto number = As<std::underlying_type_t<T>>()) return static_cast<T>(*number);
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
      const auto* number = std::get_if<double>(&held_);
      if (number && Fits<T>(*number)) return static_cast<T>(*number);
    } else if (const T* value = std::get_if<T>(&held_)) {
      return *value;
    }
    return std::nullopt;
  }

  /// The object if it is a living `T`, else null.
  template <class T = engine::Object>
  engine::Ref<T> AsObject() const {
    const auto* object = std::get_if<engine::AssetRef<engine::Object>>(&held_);
    return object ? dynamic_cast<T*>(object->get()) : nullptr;
  }

  void Push(lua_State* L) const;

  /// The largest integer up to which a Lua number holds every one.
  static constexpr std::int64_t kExact = std::int64_t{1} << 53;

 private:
  struct Record {
    const meta::Type* type;
    std::shared_ptr<const void> value;
    bool operator==(const Record&) const = default;
  };

  template <class T>
  static bool Fits(double number) {
    using Limits = std::numeric_limits<T>;
    return std::is_floating_point_v<T> ||
           (number >= static_cast<double>(Limits::lowest()) && number < static_cast<double>(Limits::max()) + 1);
  }

  std::variant<std::monostate, bool, double, std::string, engine::AssetRef<engine::Object>, Record, Table, Function,
               Reference>
      held_;
};

/// As a published method's last parameter: all remaining arguments.
struct Rest : std::vector<Value> {};

}  // namespace lua
