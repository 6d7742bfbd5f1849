#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lua/Value.h"

namespace game {

/// A list of values for which a script may pass nil. Where one ends a published member's parameters, a second form
/// takes the values one by one.
using ValueList = std::optional<std::vector<lua::Value>>;

inline std::span<const lua::Value> Items(const ValueList& list) { return list ? *list : std::span<const lua::Value>(); }

/// The text form of a script's value: nil is empty, an object or table gives the name of its kind, and a record what
/// `tostring` gives.
std::string ValueText(const lua::Value& value);

/// `Format` over a script's values. A whole number counts as an integer, so "{0:D2}" serves.
std::string FormatValues(std::string_view format, std::span<const lua::Value> values);

}  // namespace game
