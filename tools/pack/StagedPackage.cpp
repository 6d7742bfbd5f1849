/*
 * Collects a package in a hidden folder beside the real one and swaps it in at the end. Add writes
 * each file and remembers its digest and size for FileList, and Commit puts the folder in place.
 * Without a Commit the destructor clears away what was staged.
 */
#include "pack/StagedPackage.h"

#include <cstdio>

#include <fcntl.h>

#include "engine/base/Error.h"
#include "engine/platform/Files.h"
#include "engine/platform/Md5.h"

namespace pack {

namespace fs = std::filesystem;

StagedPackage::StagedPackage(const fs::path& package)
    : package_(package),
      staging_(package / ".StreamingAssets.new"),
      madePackageFolder_(fs::create_directories(package)) {
  // An interrupted run may have left files here that would otherwise slip into this package.
  fs::remove_all(staging_);
}

StagedPackage::~StagedPackage() {
  std::error_code ignored;
  // After an exchange in Commit this folder holds the old content, which is removed here.
  fs::remove_all(staging_, ignored);
  // This removes only an empty folder, so never a committed package.
  if (madePackageFolder_) fs::remove(package_, ignored);
}

std::string StagedPackage::Add(const std::string& path, std::string_view bytes) {
  if (path.find_first_of("|\r\n") != std::string::npos) {
    throw engine::Error("{}: a file list cannot hold a name with \"|\" or a line break", path);
  }
  const auto [file, added] = files_.emplace(path, File{engine::Md5Hex(bytes), bytes.size()});
  if (!added) throw engine::Error("{}: two parts of the source are packed under this name", path);
  engine::files::Write(staging_ / path, bytes);
  return file->second.digest;
}

std::string StagedPackage::FileList() const {
  std::string list;
  for (const auto& [path, file] : files_) list += fmt::format("{}|{}|{}\n", path, file.digest, file.size);
  return list;
}

void StagedPackage::Commit() {
  const fs::path target = package_ / "StreamingAssets";
  // The exchange needs both folders to exist, and swaps them in one step.
  if (renameat2(AT_FDCWD, staging_.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) return;

  // There is no old content, or the file system cannot exchange two folders.
  const fs::path old = package_ / ".StreamingAssets.old";
  fs::remove_all(old);
  if (fs::exists(target)) fs::rename(target, old);
  fs::rename(staging_, target);
  fs::remove_all(old);
}

}  // namespace pack
