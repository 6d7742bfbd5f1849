#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

/// Reading, writing and naming files. Bytes travel in strings. A missing file reads as nothing; other failures throw.
class FileTools {
 public:
  /// A file of the local data folder, or else of the package.
  static std::optional<std::string> GetData(const std::string& fileName);
  static std::optional<std::string> GetDataFromFile(const std::string& path);
  /// A file of the package. On android every failure, a missing file too, is logged and gives nothing.
  static std::optional<std::string> GetDataFromWWW(const std::string& path);

  /// Writes in place, with any missing folders.
  static void WriteFile(const std::string& path, std::string_view text);

  /// Whenever the process or the machine stops, the path holds the whole old content or the whole new one.
  /// An empty path does nothing.
  static void WriteAllBytesSafely(const std::string& path, std::string_view bytes);
  static void WriteAllTextSafely(const std::string& path, std::string_view text) { WriteAllBytesSafely(path, text); }
  static void WriteAllLinesSafely(const std::string& path, std::span<const std::string> lines);

  /// Moves `source` over `destination` in one step; when that fails, the destination is as it was.
  static void Overwrite(const std::string& source, const std::string& destination);
  /// Never throws; tells whether a file was deleted.
  static bool DeleteSafely(const std::string& path);
  /// Copies a tree over whatever is there, each file safely. A missing source does nothing.
  static void CopyDir(const std::string& fromDir, const std::string& toDir);

  static bool IsFileExist(const std::string& path);
  static bool IsDirectoryExist(const std::string& path);
  static void Makedirs(const std::string& path);
  static void Mkdir(const std::string& path);

  /// In these four, a dot or slash that stands first does not count. The extension includes its dot.
  static std::string GetExtension(std::string_view name);
  static std::string EraseExtension(std::string_view name);
  static std::string GetFileName(std::string_view path);
  static std::string EraseFileName(std::string_view path);

  /// Joins with one slash.
  static std::string CombinePath(std::string_view first, std::string_view second);
  static std::string CombinePaths(std::span<const std::string> parts);
};

}  // namespace game
