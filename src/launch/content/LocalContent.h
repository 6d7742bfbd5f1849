#pragma once

#include <optional>
#include <string>

namespace game {

/// The installed content and its three version records, as both updaters read and change them. Every change is ordered
/// so that the records never claim more than the local data folder holds, at whichever moment the process dies.
class LocalContent {
 public:
  /// The "RESOURCE_VERSION" texts, "0" without that key; nothing without the record.
  /// They are the versions of the package, of the package last extracted, and of the last finished update.
  static std::optional<std::string> PackageRecord();
  static std::optional<std::string> LocalRecord();
  static std::optional<std::string> RemoteRecord();
  static std::string RemoteRecordPath();

  /// The first half of an extraction: forgets the last update, empties the local data folder and gives it the package's
  /// file list. Both halves log a failure and answer false; the next start then extracts again.
  static bool ExtractFileList();
  /// The second half: makes the package's record the local one.
  static bool ExtractRecord();

  /// Makes the record that arrived with an update the remote one, if there is one.
  static void PromoteRecord();

  /// Nothing for a file that is missing or cannot be read.
  static std::optional<std::string> DigestOf(const std::string& path);
  /// Replaces `target` in one step; throws when `source` is missing.
  static void Copy(const std::string& source, const std::string& target);
  /// Leaves the folder there, and empty.
  static void EmptyFolder(const std::string& folder);
};

}  // namespace game
