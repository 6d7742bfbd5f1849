#pragma once

#include <string>

#include "core/files/FileTools.h"
#include "core/files/PathUtil.h"

namespace game {

/// Where the bundle of a full name lies: a downloaded one always wins over the packaged one.
inline std::string BundlePath(const std::string& fullName) {
  const std::string local = PathUtil::LocalPath() + fullName;
  return FileTools::IsFileExist(local) ? local : PathUtil::PackagePath() + fullName;
}

}  // namespace game
