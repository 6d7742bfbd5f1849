#include "launch/content/FileList.h"

#include <algorithm>

#include "core/files/FileTools.h"
#include "core/files/PathUtil.h"
#include "core/log/DebugLog.h"
#include "core/text/Parse.h"
#include "engine/platform/Files.h"

namespace game {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// An error page in the place of the list must not flood the log.
constexpr int kMostComplaints = 10;
constexpr std::size_t kLongestQuote = 200;

const char* FaultOf(const std::vector<std::string_view>& fields) {
  if (fields.size() < 3) return "a malformed line";
  if (!engine::files::StaysInside(Trim(fields[0]))) return "a path that leaves its folder";
  return nullptr;
}

}  // namespace

FileList FileList::Parse(std::string_view text, std::string_view name) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const std::string lines = ReplaceAll(text, "\r", "\n");
  FileList list;
  int complaints = 0;
  for (const std::string_view line : SplitLines(lines)) {
    const std::vector<std::string_view> fields = Split(line, '|');
    if (const char* fault = FaultOf(fields)) {
      list.sound_ = false;
      if (++complaints > kMostComplaints) continue;
      DebugLog::Error("[FileList] {0} has {1}: {2}", name, fault, line.substr(0, kLongestQuote));
    } else if (list.positions_.emplace(fields[0], list.entries_.size()).second) {
      const int size = std::max(0, ParseInt(fields[2]).value_or(0));
      list.entries_.push_back({std::string(fields[0]), std::string(fields[1]), size});
    }
  }
  return list;
}

FileList FileList::Local() { return Parse(FileTools::GetDataFromFile(LocalPath()).value_or(""), LocalPath()); }

std::string FileList::LocalPath() { return PathUtil::LocalPath() + PathUtil::updateFileListName(); }

std::optional<FileList> FileList::Fetched(const std::string& path) {
  const std::optional<std::string> text = FileTools::GetDataFromFile(path);
  if (!text) {
    DebugLog::Error("[FileList] {0} is missing", path);
    return std::nullopt;
  }
  FileList list = Parse(*text, path);
  return list.sound_ ? std::optional(std::move(list)) : std::nullopt;
}

FileChange FileList::ChangeTo(const DownloadResInfo& entry) const {
  const auto position = positions_.find(entry.LocalPath);
  if (position == positions_.end()) return FileChange::Added;
  const DownloadResInfo& own = entries_[position->second];
  if (own.TotalSize != entry.TotalSize) return FileChange::Size;
  return own.Md5 != entry.Md5 ? FileChange::Digest : FileChange::None;
}

}  // namespace game
