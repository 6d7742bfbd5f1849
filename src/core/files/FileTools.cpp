/*
 * Reads, writes, copies and deletes files, and cuts and joins path strings. GetData tries the
 * local folder before the package, and the package read treats android apart from the other
 * platforms. The safe text and line writers, and CopyDir for each file, end in
 * WriteAllBytesSafely, which gives engine::files::Replace a temporary path beside the target. No
 * state is kept between calls.
 */
#include "core/files/FileTools.h"

#include <filesystem>
#include <vector>

#include "core/files/PathUtil.h"
#include "core/frame/OS.h"
#include "core/log/DebugLog.h"
#include "engine/base/Error.h"
#include "engine/platform/Files.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTemporarySuffix = ".tmp.0506";

/// The position of the last `mark`, or 0 when there is none.
std::size_t Last(std::string_view text, char mark) {
  // A mark at position 0 and no mark at all both give 0, so callers test for more than 0.
  const std::size_t at = text.rfind(mark);
  return at == std::string_view::npos ? 0 : at;
}

}  // namespace

std::optional<std::string> FileTools::GetData(const std::string& fileName) {
  // Tests the optional and not its content, so an empty local file still hides the one in the
  // package.
  if (auto local = GetDataFromFile(PathUtil::LocalPath() + fileName)) return local;
  return GetDataFromWWW(PathUtil::PackagePath() + fileName);
}

std::optional<std::string> FileTools::GetDataFromFile(const std::string& path) { return engine::files::Read(path); }

std::optional<std::string> FileTools::GetDataFromWWW(const std::string& path) {
  if (!OS::IsAndroid()) return GetDataFromFile(path);
  try {
    if (auto bytes = engine::files::Read(path)) return bytes;
    // Turns a missing file into an exception so that it takes the same logged way out as a failed
    // read.
    throw engine::Error("{} was not found", path);
  } catch (const std::exception& error) {
    DebugLog::Error("GetDataFromWWW www.error: {0}", error);
    return std::nullopt;
  }
}

void FileTools::WriteFile(const std::string& path, std::string_view text) { engine::files::Write(path, text); }

void FileTools::WriteAllBytesSafely(const std::string& path, std::string_view bytes) {
  if (!path.empty()) engine::files::Replace(path, bytes, path + kTemporarySuffix);
}

void FileTools::WriteAllLinesSafely(const std::string& path, std::span<const std::string> lines) {
  std::string text;
  // The last line gets its newline too: "a" and "b" become "a\nb\n", and no lines give an empty
  // text.
  for (const std::string& line : lines) text.append(line).push_back('\n');
  WriteAllTextSafely(path, text);
}

void FileTools::Overwrite(const std::string& source, const std::string& destination) {
  if (!source.empty() && !destination.empty()) fs::rename(source, destination);
}

bool FileTools::DeleteSafely(const std::string& path) {
  std::error_code ignored;
  // The check keeps folders out, since fs::remove would also delete an empty one.
  return IsFileExist(path) && fs::remove(path, ignored);
}

void FileTools::CopyDir(const std::string& fromDir, const std::string& toDir) {
  if (!IsDirectoryExist(fromDir)) return;
  // The listing is complete before the target is made, so copying "a" into a new "a/b" does not
  // meet "a/b" as a source.
  const std::vector<fs::directory_entry> entries(fs::directory_iterator{fromDir}, {});
  const auto target = [&](const fs::path& source) { return CombinePath(toDir, source.filename().string()); };
  Makedirs(toDir);
  for (const fs::directory_entry& entry : entries) {
    if (entry.is_regular_file()) WriteAllBytesSafely(target(entry), GetDataFromFile(entry.path()).value());
  }
  // Plain files come through here too and return at the directory check.
  for (const fs::directory_entry& entry : entries) CopyDir(entry.path(), target(entry));
}

bool FileTools::IsFileExist(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool FileTools::IsDirectoryExist(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

void FileTools::Makedirs(const std::string& path) { OS::Makedirs(path); }
void FileTools::Mkdir(const std::string& path) { OS::Mkdir(path); }

std::string FileTools::GetExtension(std::string_view name) {
  const std::size_t dot = Last(name, '.');
  // "save.txt" has its dot at 4 and gives ".txt"; "save." and ".lua" give nothing.
  return std::string(dot > 0 && dot + 1 < name.size() ? name.substr(dot) : "");
}

std::string FileTools::EraseExtension(std::string_view name) {
  const std::size_t dot = Last(name, '.');
  return std::string(dot > 0 ? name.substr(0, dot) : name);
}

std::string FileTools::GetFileName(std::string_view path) {
  const std::size_t slash = Last(path, '/');
  return std::string(slash > 0 ? path.substr(slash + 1) : path);
}

std::string FileTools::EraseFileName(std::string_view path) {
  const std::size_t slash = Last(path, '/');
  return std::string(slash > 0 ? path.substr(0, slash + 1) : path);
}

std::string FileTools::CombinePath(std::string_view first, std::string_view second) {
  // Drops one leading slash, so "a/" with "/b" gives "a/b"; an empty first part gives "b".
  if (second.starts_with('/')) second.remove_prefix(1);
  return std::string(first).append(first.empty() || first.ends_with('/') ? "" : "/").append(second);
}

std::string FileTools::CombinePaths(std::span<const std::string> parts) {
  if (parts.empty()) return {};
  // Joining with an empty part adds the closing slash, so a lone "a" comes back as "a/".
  std::string path = CombinePath(parts.front(), "");
  for (const std::string& part : parts.subspan(1)) path = CombinePath(path, part);
  return path;
}

}  // namespace game
