/*
 * Creates a uniquely named folder under the system's temporary path and removes it with the
 * object.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Error.h"
#include "engine/platform/Files.h"

namespace support {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "gameclient-test-XXXXXX") {
  // `mkdtemp` puts the real name over the X's in place, so `path_` is final from here on.
  if (!mkdtemp(path_.data())) throw engine::Error("Cannot create {}", path_);
}

TemporaryFolder::~TemporaryFolder() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::Write(std::string_view relative, std::string_view bytes) const {
  std::string path = *this / relative;
  engine::files::Write(path, bytes);
  return path;
}

}  // namespace support
