#pragma once

#include <string_view>
#include <type_traits>

#include "engine/meta/Type.h"

namespace meta {

/// Completes the description that `Enum` began.
class EnumBuilder {
 public:
  /// A null `type` is one that has been described before.
  explicit EnumBuilder(EnumType* type) : type_(type) {}

  /// Gives scripts the members as a table of numbers under `space`; an empty one is the global table.
  EnumBuilder& Publish(std::string_view space);
  /// Replaces the name, which is the C++ one otherwise.
  EnumBuilder& Name(std::string_view name);
  /// Lets data and scripts give numbers beside the members.
  EnumBuilder& Open();
  /// Adds a member under a name of its own.
  EnumBuilder& Member(std::string_view name, int number);

 private:
  EnumType* type_;
};

namespace detail {

template <auto Member>
std::string_view MemberName() {
  // "... [with auto Member = space::Mode::Loop; ..." or "... [Member = space::Mode::Loop]"
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("Member = "));
  text = text.substr(0, text.find_first_of(";]"));
  return text.substr(text.find_last_of(": ") + 1);
}

}  // namespace detail

/// Describes an enumeration by listing its members: `meta::Enum<Mode::Once, Mode::Loop>().Publish("Engine")`.
/// Data may then name them, and data and scripts can give no other number.
template <auto First, decltype(First)... Rest>
EnumBuilder Enum() {
  using E = decltype(First);
  static_assert(std::is_enum_v<E>);
  if (detail::enumOf<E>) return EnumBuilder(nullptr);
  EnumBuilder builder(detail::enumOf<E> = &AddEnum(typeid(E)));
  builder.Member(detail::MemberName<First>(), static_cast<int>(First));
  (builder.Member(detail::MemberName<Rest>(), static_cast<int>(Rest)), ...);
  return builder;
}

}  // namespace meta
