#include "launch/download/DownloaderApp.h"

#include "core/files/FileTools.h"
#include "core/frame/OS.h"
#include "core/log/DebugLog.h"
#include "engine/base/Log.h"
#include "engine/meta/Ref.h"
#include "launch/http/HttpClient.h"

namespace game {

constexpr int kMostRequests = 3;

void DownloaderApp::Tick(int /*deltaMs*/) {
  switch (Phases) {
    case DownloadPhase::Default: return _StartDownloadAppFile();
    case DownloadPhase::DownloadedApp: return _InstallAppFile();
    case DownloadPhase::Error: Error = true; [[fallthrough]];
    case DownloadPhase::AppInStalled: Done = true; return;
    default: return;
  }
}

void DownloaderApp::_StartDownloadAppFile() {
  FileTools::DeleteSafely(fullPath);
  Phases = DownloadPhase::DownloadingApp;
  DebugLog::Log("Start to download app~");
  Request();
}

void DownloaderApp::Request() {
  _appFileClient = HttpClient::TryDownload({.Url = apkUrl, .Param1 = fullPath},
                                           [self = engine::Ref<DownloaderApp>(this)](HttpClient& client) {
                                             if (self) self->OnAppFileDownload(client);
                                             client.Dispose();
                                           });
}

void DownloaderApp::OnAppFileDownload(HttpClient& client) {
  if (client.HasContent()) {
    DebugLog::Log("diskPath :{0}", fullPath);
    const bool saved = engine::Guarded([&] { FileTools::WriteAllBytesSafely(fullPath, client.Bytes()); });
    if (saved) DebugLog::Log("App downloaded Ok~");
    Phases = saved ? DownloadPhase::DownloadedApp : DownloadPhase::Error;
  } else if (++_tryTime < kMostRequests) {
    DebugLog::Error("Network Error  again to download app~");
    Request();
  } else {
    Phases = DownloadPhase::Error;
    DebugLog::Error("[DownloaderApp]OnAppFileDownload Try Many Time");
  }
}

void DownloaderApp::_ReleaseManagedResources() {
  Done = false;
  OS::Dispose(_appFileClient);
}

}  // namespace game
