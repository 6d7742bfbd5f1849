#pragma once

#include <memory>
#include <string>

#include "engine/meta/Object.h"

namespace game {

class IUpdateApi;

enum class DownloadPhase {
  Default = 0,
  VersionFileDownloading = 1,
  VersionFileDownloaded = 2,
  ConfigFileDownloading = 3,
  ConfigFileDownloaded = 4,
  NoticeFileDownloading = 5,
  NoticeFileDownloaded = 6,
  ServerListFileDownloading = 7,
  ServerListFileDownloaded = 8,
  MappingFileDownloading = 9,
  MappingFileDownloaded = 10,
  WaitForResourceStartDownload = 11,  ///< for the player's consent
  StartDownloadResource = 12,
  ResourcesDownloading = 13,
  ResourcesDownloaded = 14,  ///< a pass has ended
  DllVersionConfigDownloading = 15,
  DllVersionConfigDownloaded = 16,
  DownloadingApp = 17,
  DownloadedApp = 18,
  AppInStall = 19,
  AppInStalled = 20,
  Done = 21,
  Error = 22,
};

/// The base of the download state machines; make one with `engine::Make` and tick it once a frame.
class Downloader : public engine::Object {
 public:
  DownloadPhase Phases = DownloadPhase::Default;
  /// It has finished, successfully or not.
  bool Done = false;
  /// It has finished with a failure.
  bool Error = false;

  /// Whether a resource download has ever given up; to read or assign.
  static bool& downloadError();

  /// The screen that it reports to.
  IUpdateApi& updateApi() const { return *_iUpdateApi; }
  void setUpdateApi(std::shared_ptr<IUpdateApi> screen) { _iUpdateApi = std::move(screen); }

  const std::string& Message() const { return _message; }
  /// Also logs it as an error.
  void setMessage(std::string message);

  virtual void Tick(int /*deltaMs*/) {}
  /// The player has agreed to the size.
  virtual void SetStartDownload() {}
  virtual bool IsResourceDownLoaded(const std::string& /*resourceName*/) const { return false; }

  /// Cancels what it has under way.
  void Dispose();

 protected:
  virtual void _ReleaseManagedResources() {}

  bool _disposed = false;

 private:
  std::shared_ptr<IUpdateApi> _iUpdateApi;
  std::string _message;
};

/// A downloader with nothing to fetch.
class DownloaderPreloader : public Downloader {};

}  // namespace game
