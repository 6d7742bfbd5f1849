#include "launch/download/DownloaderResource.h"

#include <algorithm>
#include <fstream>
#include <unordered_set>
#include <utility>

#include "core/files/FileTools.h"
#include "core/frame/CCoroutineMgr.h"
#include "core/log/DebugLog.h"
#include "engine/base/Log.h"
#include "framework/net/HttpTransfer.h"
#include "launch/content/LocalContent.h"
#include "launch/download/DownloadUtility.h"
#include "launch/http/HttpClient.h"
#include "launch/screens/IUpdateApi.h"
#include "launch/screens/UpdateTexts.h"

namespace game {
namespace {

std::unordered_set<std::string> ReadResumeRecord() {
  const auto text = FileTools::GetDataFromFile(DownloadUtility::DownloadedResourceFileRecord());
  if (!text) return {};
  std::unordered_set<std::string> paths;
  for (const std::string_view line : SplitLines(*text)) paths.emplace(line);
  DebugLog::Log("Downloaded Resource FileList Readed!");
  return paths;
}

/// A line that is lost only costs its file a second transfer.
void AppendToResumeRecord(const std::string& path) {
  std::ofstream(DownloadUtility::DownloadedResourceFileRecord(), std::ios::app) << path << '\n';
}

void DeleteResumeRecord() { FileTools::DeleteSafely(DownloadUtility::DownloadedResourceFileRecord()); }

/// Where the lists agree, only the bytes that an interrupted run left on disk can call for a file.
const char* ReasonFor(FileChange change) {
  switch (change) {
    case FileChange::Added: return "]Not Exists，Need Download！";
    case FileChange::Size: return "] FileSize，Need Download！";
    case FileChange::Digest: return "] MD5，Need Download！";
    default: return "] Bytes On Disk，Need Download！";
  }
}

}  // namespace

void DownloaderResource::Tick(int /*deltaMs*/) {
  if (!_disposed && !engine::Guarded([this] { RunPhase(); })) GiveUp();
}

void DownloaderResource::RunPhase() {
  switch (Phases) {
    case DownloadPhase::Default: return _WaitForResourceStartDownload();
    case DownloadPhase::StartDownloadResource: return _StartDownloadResource();
    case DownloadPhase::ResourcesDownloaded: return _RecheckResources();
    case DownloadPhase::Error: Error = true; [[fallthrough]];
    case DownloadPhase::Done: Done = true; return;
    default: return;
  }
}

void DownloaderResource::SetStartDownload() {
  // The box can be clicked again while it pops out.
  if (Phases == DownloadPhase::WaitForResourceStartDownload) Phases = DownloadPhase::StartDownloadResource;
}

bool DownloaderResource::IsResourceDownLoaded(const std::string& resourceName) const {
  return _szNeedUpdateFileDict.contains(resourceName);
}

void DownloaderResource::_WaitForResourceStartDownload() {
  Phases = DownloadPhase::WaitForResourceStartDownload;
  const std::unordered_set<std::string> recorded = ReadResumeRecord();
  const FileList local = FileList::Local();
  DebugLog::Log("Local Update FileList Readed!");

  const std::optional<FileList> fetched = FileList::Fetched(DownloadUtility::FetchedListPath());
  if (!fetched) return GiveUp();

  for (const DownloadResInfo& file : fetched->entries()) {
    Select(file, local.ChangeTo(file), recorded.contains(file.LocalPath));
  }
  DebugLog::Log("needDownloadFileCount : {0}, _currentDownload : {1}", _szNeedUpdateFileDict.size(), _currentDownload);
  DebugLog::Log("_downsize :  {0}, _totalsize : {1}", _downSize, _totalSize);
  _DecideDownloadStart(_downSize, _totalSize);
}

void DownloaderResource::Select(const DownloadResInfo& file, FileChange change, bool recorded) {
  // The interrupted run may have served another version, so what it wrote is judged by its bytes. That goes even for
  // a file on which the lists agree: the server may have taken a change back.
  const auto digest = recorded ? LocalContent::DigestOf(DownloadUtility::GetFullPath(file.LocalPath)) : std::nullopt;
  const bool arrived = digest && EqualsIgnoreCase(*digest, file.Md5);
  if (change == FileChange::None && (!recorded || arrived)) return;

  DebugLog::Log("[" + file.LocalPath + ReasonFor(change));
  if (file.LocalPath == FileList::kNeverDownloaded) return DebugLog::Log("[{0}] 特殊文件不需要下载！", file.LocalPath);
  _totalSize += file.TotalSize;
  if (arrived) {
    _downSize += file.TotalSize;
    ++_currentDownload;
  } else {
    _szNeedUpdateFileDict.emplace(file.LocalPath, file);
  }
}

void DownloaderResource::_DecideDownloadStart(std::int64_t downSize, std::int64_t totalSize) {
  if (_szNeedUpdateFileDict.empty()) return _FinishDownLoading();
  // The player has agreed to a run that is being resumed.
  const bool resumed = downSize > 0;
  if (!resumed && UpdateTexts::NeedsConsent(totalSize)) {
    updateApi().SetWarningInfo(UpdateTexts::SizeQuestion(totalSize));
    return updateApi().ShowWarningBox();
  }
  if (!resumed) updateApi().ReallyHideWarningBox();
  Phases = DownloadPhase::StartDownloadResource;
}

void DownloaderResource::_StartDownloadResource() {
  updateApi().SetUpdateMsg(UpdateTexts::Of(UpdateText::Downloading));
  _stopWatch = std::chrono::steady_clock::now();
  StartPass(_szNeedUpdateFileDict);
}

void DownloaderResource::StartPass(const Files& files) {
  Phases = DownloadPhase::ResourcesDownloading;
  CCoroutineMgr::Ins()->StartCoroutine(_WaitAndDownloadResource(this, files));
}

CCoroutine DownloaderResource::_WaitAndDownloadResource(engine::Ref<DownloaderResource> self, Files files) {
  for (auto next = files.begin(); self && !self->_disposed;) {
    const auto inFlight = std::ssize(self->_curDownLoadList);
    if (next != files.end() && inFlight < DownloadUtility::MaxThreadCount) {
      self->StartTransfer((next++)->second);
      co_yield CHoldForSecond{0};
    } else if (inFlight > 0) {
      // Completions arrive once a frame, so nothing can change before the next.
      co_yield CWaitForNextFrame{};
    } else {
      co_return self->_EndDownloadResource();
    }
  }
}

void DownloaderResource::StartTransfer(const DownloadResInfo& file) {
  HttpClientArgument request{.Url = DownloadUtility::GetResourceUrl(file.LocalPath, _cycleTimes > 0),
                             .Param1 = DownloadParam{DownloadUtility::GetFullPath(file.LocalPath), file},
                             .Md5 = file.Md5};
  _curDownLoadList.push_back(
      HttpClient::TryDownload(std::move(request), [self = engine::Ref<DownloaderResource>(this)](HttpClient& client) {
        if (self) self->_HandleOnResourceDownload(client);
        client.Dispose();
      }));
}

void DownloaderResource::_HandleOnResourceDownload(HttpClient& client) {
  std::erase_if(_curDownLoadList, [&](const auto& transfer) { return transfer.get() == &client; });
  const auto context = std::any_cast<DownloadParam>(client.Argument().Param1);
  const auto write = [&] { FileTools::WriteAllBytesSafely(context.Fullpath, client.Bytes()); };
  if (client.Error() || !engine::Guarded(write)) {
    _downFailedResource.emplace(context.Info.LocalPath, context.Info);
    return;
  }
  AppendToResumeRecord(context.Info.LocalPath);
  _bytesReceived += std::ssize(client.Bytes());
  _downSize += context.Info.TotalSize;
  _SetProgress();
}

void DownloaderResource::_SetProgress() {
  const float progress = _totalSize > 0 ? static_cast<float>(_downSize) / static_cast<float>(_totalSize) : 1;
  updateApi().SetUpdateProgressAndSpeed(UpdateTexts::Progress(_downSize, _totalSize),
                                        SpeedText(_bytesReceived, std::chrono::steady_clock::now() - _stopWatch),
                                        std::min(progress, 1.0F));
}

void DownloaderResource::_EndDownloadResource() {
  Phases = DownloadPhase::ResourcesDownloaded;
  DeleteResumeRecord();
}

void DownloaderResource::_RecheckResources() {
  updateApi().SetUpdateMsg(UpdateTexts::Of(UpdateText::Verifying));
  if (_downFailedResource.empty()) {
    DebugLog::Log("Downloader Mission Complete!");
    return _FinishDownLoading();
  }
  if (_cycleTimes < _cycleTimesMax) {
    ++_cycleTimes;
    return StartPass(std::exchange(_downFailedResource, {}));
  }
  DebugLog::Log("Check Resources {0} Times, So give up.", _cycleTimes);
  int position = 0;
  for (const auto& failed : _downFailedResource) DebugLog::Error("Absent Resource[{0}]: {1}", ++position, failed.first);
  GiveUp();
}

void DownloaderResource::_FinishDownLoading() {
  // The version record goes last: until it is there, the next start comes back here.
  FileTools::Overwrite(DownloadUtility::FetchedListPath(), FileList::LocalPath());
  DeleteResumeRecord();
  LocalContent::PromoteRecord();
  Phases = DownloadPhase::Done;
}

void DownloaderResource::GiveUp() {
  Phases = DownloadPhase::Error;
  downloadError() = true;
}

void DownloaderResource::_ReleaseManagedResources() {
  for (const auto& transfer : std::exchange(_curDownLoadList, {})) transfer->Dispose();
}

}  // namespace game
