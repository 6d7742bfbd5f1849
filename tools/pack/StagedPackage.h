#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace pack {

/// The content folder of a package while it is being written. It grows beside the old one and takes its place in one
/// step; if that step is never reached, nothing of it remains.
class StagedPackage {
 public:
  explicit StagedPackage(const std::filesystem::path& package);
  ~StagedPackage();
  StagedPackage(const StagedPackage&) = delete;
  StagedPackage& operator=(const StagedPackage&) = delete;

  /// Writes a file and gives its MD5 digest.
  std::string Add(const std::string& path, std::string_view bytes);

  /// "PATH|MD5|SIZE" for every file so far, one a line.
  std::string FileList() const;

  void Commit();

 private:
  struct File {
    std::string digest;
    size_t size;
  };

  std::filesystem::path package_;
  std::filesystem::path staging_;
  bool madePackageFolder_;
  std::map<std::string, File> files_;
};

}  // namespace pack
