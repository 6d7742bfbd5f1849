#pragma once

#include <string>

namespace game {

/// The settings of the resource download, and the addresses and paths that follow from them.
class DownloadUtility {
 public:
  static constexpr const char* downloadedResourceFileRecord = "downloadedResourceFileRecord.txt";
  /// Transfers in flight.
  static constexpr int MaxThreadCount = 3;
  /// Milliseconds. The transfers do not apply it: they wait for a response as long as the HTTP client's default.
  static constexpr int DefaultTimeout = 5000;

  /// To read or assign. What precedes a file's path in its address, and the "?v=" of a first pass.
  static std::string& ServerUrl();
  static int& ResVersion();

  /// The resume record: one line for each file that the unfinished pass has written.
  static std::string DownloadedResourceFileRecord() { return GetFullPath(downloadedResourceFileRecord); }
  /// Where the version check leaves the server's file list.
  static std::string FetchedListPath();
  static std::string GetFullPath(const std::string& fileName);
  /// In a retry pass the address carries the time, to get past a cache that holds a bad copy.
  static std::string GetResourceUrl(const std::string& fileName, bool isCycle);
};

}  // namespace game
