#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The file operations that every layer shares. Any thread may call them; failures throw an `Error` naming the file.
///
/// Where a file is only read, its path may also be an address: "file://PATH", or "jar:file://ZIP!/ENTRY" for a file
/// inside the zip package of the android platform.
namespace engine::files {

/// The whole file; none when there is no such file.
std::optional<std::string> Read(const std::string& address);

/// Whether there is a file, not a folder, at the address.
bool Exists(const std::string& address);

/// The file system's path for an address; none for a file inside a zip package.
std::optional<std::string> LocalPath(const std::string& address);

/// A file written piece by piece, each piece straight to the system. Opening creates or truncates it; its folder must
/// exist. A failure names the system's reason, such as "No space left on device".
class Output {
 public:
  explicit Output(std::string path);
  ~Output();
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void Append(std::string_view bytes);
  /// Returns once the bytes are on the disk.
  void Flush();

 private:
  std::string path_;
  int fd_;
};

/// Creates or truncates a file, with its missing folders.
void Write(const std::string& path, std::string_view bytes);

/// Writes `temporaryPath`, flushes it to the disk and renames it to `path`, creating missing folders.
/// Whenever the process or the machine stops, `path` holds either its old or its new content.
void Replace(const std::string& path, std::string_view bytes, const std::string& temporaryPath);

/// Whether `relativePath`, appended to a folder, names something inside it: it is not empty, not absolute, and has no
/// ".." part and no NUL. Both kinds of slash count as separators.
bool StaysInside(std::string_view relativePath);

}  // namespace engine::files
