#pragma once

#include <optional>
#include <string>

#include "core/files/FileTools.h"

namespace game {

/// A file of the local "Datas" folder, or else of the package's.
inline std::optional<std::string> ReadDataFile(const std::string& fileName) {
  return FileTools::GetData("Datas/" + fileName);
}

}  // namespace game
