#include "engine/platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/platform/ZipArchive.h"

namespace engine::files {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kZipScheme = "jar:file://";
constexpr std::string_view kEntrySeparator = "!/";

struct ZipAddress {
  std::string archive;
  std::string entry;
};

std::optional<ZipAddress> ParseZipAddress(const std::string& address) {
  if (!address.starts_with(kZipScheme)) return std::nullopt;
  const size_t separator = address.find(kEntrySeparator);
  if (separator == std::string::npos) return std::nullopt;
  return ZipAddress{address.substr(kZipScheme.size(), separator - kZipScheme.size()),
                    address.substr(separator + kEntrySeparator.size())};
}

bool IsFile(const std::string& path) {
  std::error_code ignored;
  return path.find('\0') == std::string::npos && std::filesystem::is_regular_file(path, ignored);
}

[[noreturn]] void Fail(std::string_view action, const std::string& path, int code = errno) {
  throw Error("Cannot {} {}: {}", action, path, std::generic_category().message(code));
}

int Open(const std::string& path, int flags) {
  const int fd = open(path.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) Fail("open", path);
  return fd;
}

void Sync(int fd, const std::string& path) {
  // Some file systems cannot flush a folder, and say so with EINVAL.
  if (fsync(fd) != 0 && errno != EINVAL) Fail("flush", path);
}

class OpenFile {
 public:
  OpenFile(std::string path, int flags) : path_(std::move(path)), fd_(Open(path_, flags)) {}
  ~OpenFile() { close(fd_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  std::string ReadAll() {
    struct stat status {};
    if (fstat(fd_, &status) != 0) Fail("read", path_);
    // One byte more than the size finds the end without growing; files of the kernel report no size at all.
    std::string bytes(status.st_size + 1, '\0');
    size_t filled = 0;
    while (true) {
      if (filled == bytes.size()) bytes.resize(std::max<size_t>(filled * 2, 4096));
      const ssize_t count = read(fd_, bytes.data() + filled, bytes.size() - filled);
      if (count == 0) break;
      if (count < 0 && errno != EINTR) Fail("read", path_);
      if (count > 0) filled += count;
    }
    bytes.resize(filled);
    return bytes;
  }

  void Flush() { Sync(fd_, path_); }

 private:
  std::string path_;
  int fd_;
};

std::string MakeFolderOf(const std::string& path) {
  if (path.find('\0') != std::string::npos) Fail("write", path, EINVAL);
  std::string folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) return ".";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Fail("create the folder", folder, error.value());
  return folder;
}

}  // namespace

Output::Output(std::string path) : path_(std::move(path)), fd_(Open(path_, O_WRONLY | O_CREAT | O_TRUNC)) {}

Output::~Output() { close(fd_); }

void Output::Append(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(fd_, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) Fail("write", path_);
    if (count > 0) bytes.remove_prefix(count);
  }
}

void Output::Flush() { Sync(fd_, path_); }

std::optional<std::string> LocalPath(const std::string& address) {
  if (ParseZipAddress(address)) return std::nullopt;
  return address.starts_with(kFileScheme) ? address.substr(kFileScheme.size()) : address;
}

std::optional<std::string> Read(const std::string& address) {
  if (const auto inZip = ParseZipAddress(address)) {
    if (!IsFile(inZip->archive)) return std::nullopt;
    return ZipArchive::FromFile(inZip->archive).Read(inZip->entry);
  }
  const std::string path = *LocalPath(address);
  if (!IsFile(path)) return std::nullopt;
  return OpenFile(path, O_RDONLY).ReadAll();
}

bool Exists(const std::string& address) {
  if (const auto inZip = ParseZipAddress(address)) {
    return IsFile(inZip->archive) && ZipArchive::FromFile(inZip->archive).Contains(inZip->entry);
  }
  return IsFile(*LocalPath(address));
}

void Write(const std::string& path, std::string_view bytes) {
  MakeFolderOf(path);
  Output(path).Append(bytes);
}

void Replace(const std::string& path, std::string_view bytes, const std::string& temporaryPath) {
  const std::string folder = MakeFolderOf(path);
  Output temporary(temporaryPath);
  try {
    temporary.Append(bytes);
    temporary.Flush();
    if (rename(temporaryPath.c_str(), path.c_str()) != 0) Fail("replace", path);
  } catch (const Error&) {
    unlink(temporaryPath.c_str());
    throw;
  }
  OpenFile(folder, O_RDONLY | O_DIRECTORY).Flush();
}

bool StaysInside(std::string_view relativePath) {
  constexpr std::string_view kSeparators = "/\\";
  if (relativePath.empty() || relativePath.find_first_of(kSeparators) == 0) return false;
  if (relativePath.find('\0') != std::string_view::npos) return false;
  for (size_t start = 0; start < relativePath.size();) {
    const size_t end = std::min(relativePath.find_first_of(kSeparators, start), relativePath.size());
    if (relativePath.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace engine::files
