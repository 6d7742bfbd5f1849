#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/lua/Value.h"

namespace game {

/// The text form of a script's value: nil is empty, and an object or table gives the name of its kind.
std::string ValueText(const lua::Value& value);

/// `Format` over a script's values. A whole number counts as an integer, so "{0:D2}" serves.
std::string FormatValues(std::string_view format, std::span<const lua::Value> values);

}  // namespace game
