#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentNames.h"

/// Each check throws an `engine::Error` that begins with "FILE:LINE: ".
namespace pack {

void CheckLua(std::string_view source, const std::string& file);

struct AssetUse {
  engine::AssetAddress address;
  std::string place;  ///< "FILE:LINE"
};

/// Checks a JSON asset and gives the assets that it refers to.
std::vector<AssetUse> CheckJson(const std::string& text, const std::string& file);

}  // namespace pack
