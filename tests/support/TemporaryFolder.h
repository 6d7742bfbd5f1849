#pragma once

#include <string>
#include <string_view>

namespace support {

/// A new empty folder that is removed, with all it holds, when this object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view relative) const { return path_ + '/' + std::string(relative); }

  /// Writes a file with its missing folders and gives its full path.
  std::string Write(std::string_view relative, std::string_view bytes) const;

 private:
  std::string path_;
};

}  // namespace support
