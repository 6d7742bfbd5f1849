#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/HttpServer.h"
#include "support/TemporaryFolder.h"

namespace support {

/// The versions of a small game, and the update server that publishes them to the platform "windows".
class UpdateSite {
 public:
  using Files = std::map<std::string, std::string>;

  static constexpr const char* kVersionFile = "windows11.cfg";
  static constexpr const char* kList = "windows_files.zqt";

  /// Content lies under "content/".
  HttpServer server;

  /// Packs a version into `package`. Each text of the update screens is its own id. Unless `files` has a main script,
  /// it prints "> playing N".
  void Pack(const std::string& package, int version, Files files = {}) const;
  void Publish(int version, const Files& files = {});
  void Announce(int version, const std::string& lowestApplication = "1.1.0");

  /// A file of the version published last.
  std::string Published(const std::string& path) const;
  /// The paths in which the game that `package` and `data` make up differs from that version, records included.
  std::vector<std::string> Differences(const std::string& package, const std::string& data) const;

 private:
  TemporaryFolder published_;
};

}  // namespace support
