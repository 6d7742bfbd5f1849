#pragma once

#include <memory>
#include <string>

#include "launch/download/Downloader.h"

namespace game {

class HttpClient;

/// Fetches a new application package, in up to three requests. No platform here can install one, so even a run that
/// has saved the package ends in `Error`.
class DownloaderApp : public Downloader {
 public:
  static constexpr const char* AppName = "vantor.apk";

  /// Where the package comes from and where it goes; set both before the first tick.
  std::string apkUrl;
  std::string fullPath;

  void Tick(int deltaMs) override;

 private:
  void _StartDownloadAppFile();
  void Request();
  void OnAppFileDownload(HttpClient& client);
  void _InstallAppFile() { Phases = DownloadPhase::Error; }
  void _ReleaseManagedResources() override;

  std::shared_ptr<HttpClient> _appFileClient;
  int _tryTime = 0;
};

}  // namespace game
