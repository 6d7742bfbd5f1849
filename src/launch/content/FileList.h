#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/text/Text.h"

namespace game {

/// One entry of a file list.
struct DownloadResInfo {
  /// Relative to the local data folder.
  std::string LocalPath;
  std::string Md5;
  int TotalSize = 0;
};

/// How an entry of the server's list differs from the local list's.
enum class FileChange { None, Added, Size, Digest };

/// The lines "path|MD5|size" that describe one version of the content. Of a path named twice the first entry counts.
class FileList {
 public:
  /// The application's own settings, which no update replaces.
  static constexpr std::string_view kNeverDownloaded = "Datas/app.zqt";

  /// Logs, and leaves out, each line that lacks a field or whose path leaves its folder. `name` is for those lines.
  static FileList Parse(std::string_view text, std::string_view name);
  /// The list of what is installed. What it fails to say, the whole file included, counts as not installed.
  static FileList Local();
  static std::string LocalPath();
  /// A list that came from the server. Nothing, with an error line, when it is missing or any line was left out.
  static std::optional<FileList> Fetched(const std::string& path);

  const std::vector<DownloadResInfo>& entries() const { return entries_; }

  /// Compares an entry of another list with this list's; the files on disk play no part.
  FileChange ChangeTo(const DownloadResInfo& entry) const;

 private:
  std::vector<DownloadResInfo> entries_;
  std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> positions_;
  bool sound_ = true;
};

}  // namespace game
