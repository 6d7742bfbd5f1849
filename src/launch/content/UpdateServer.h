#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "launch/http/RetriedRequest.h"

namespace game {

/// The first two numbers of an application version.
struct AppVersion {
  int major = 0;
  int minor = 0;

  /// A part that is missing or no number is 0.
  static AppVersion Parse(std::string_view text);
  std::int64_t Weighed(std::int64_t majorWeight) const { return major * majorWeight + minor; }
};

/// What the update server says about itself.
struct VersionFile {
  /// The lowest application version that may run.
  std::string appVersion;
  int resVersion = 0;
  /// What precedes the name of the file list and the path of each file.
  std::string updateUrl;

  /// Missing keys take their defaults, so any text will do.
  static VersionFile Parse(std::string_view text);

  /// Logs the comparison. A major version counts as `majorWeight` minor ones.
  bool ForcesUpdateOf(AppVersion application, int majorWeight) const;
  /// Whether a client with these records has nothing to fetch; logs the verdict.
  bool IsLatest(int localVersion, int remoteVersion) const;
};

/// The two questions to the update server, one at a time and each tried three times; see docs/protocols.md.
/// Callbacks may capture its owner, since its end, `Cancel` and the next question drop them.
class UpdateServer {
 public:
  using GiveUp = std::function<void()>;

  static bool Reachable();
  /// "UPDATE_URL" of the application's settings; nothing when there are no settings.
  static std::optional<std::string> ConfiguredDomain();
  /// The local time in units of 100 nanoseconds since the year 1, which makes an address new to every cache.
  static std::string Ticks();
  static std::string VersionFileAddress(const std::string& domain, AppVersion application);

  /// A reply whose "APP_VERSION" has fewer than two parts is a failure.
  void AskVersion(const std::string& address, std::function<void(const VersionFile&)> then, GiveUp giveUp);
  /// The same from within the game, which needs the content's version only.
  void AskResVersion(const std::string& address, std::function<void(int)> then, GiveUp giveUp);
  /// `store` writes the list to the disk; when it throws, the request has failed.
  void AskFileList(const std::string& updateUrl, std::function<void(std::string_view)> store,
                   std::function<void()> then, GiveUp giveUp);
  void Cancel() { request_.Cancel(); }

 private:
  RetriedRequest request_;
};

}  // namespace game
