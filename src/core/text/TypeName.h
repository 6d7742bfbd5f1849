#pragma once

#include <string>
#include <typeinfo>

#include "core/text/Format.h"

namespace game {

/// A type's name as the source spells it, with its namespaces.
std::string FullTypeName(const std::type_info& type);

/// A value's text form for a diagnostic, or its type's name when it has none.
template <class T>
std::string Show(const T& value) {
  if constexpr (std::is_constructible_v<FormatArg, const T&>) {
    return ToText(value);
  } else {
    return FullTypeName(typeid(T));
  }
}

}  // namespace game
