#pragma once

#include <string>
#include <string_view>

/// Base64 with the standard alphabet, padded, without line breaks. Any thread may use it.
namespace game::base64 {

std::string Encode(std::string_view bytes);

/// Skips white space; throws when the rest is not Base64.
std::string Decode(std::string_view text);

}  // namespace game::base64
