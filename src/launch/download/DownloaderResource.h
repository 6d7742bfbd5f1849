#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/frame/CCoroutine.h"
#include "engine/meta/Ref.h"
#include "launch/content/FileList.h"
#include "launch/download/Downloader.h"

namespace game {

class HttpClient;

/// The context of one transfer.
struct DownloadParam {
  std::string Fullpath;
  DownloadResInfo Info;
};

/// Brings the local data folder to the state of the fetched file list: three files at a time, each checked against its
/// digest and replaced in one step, with one more pass over those that failed. The list becomes the local one only when
/// every file is there, so a run that fails or is killed is simply taken up by the next.
class DownloaderResource : public Downloader {
 public:
  void Tick(int deltaMs) override;
  void SetStartDownload() override;
  /// Whether this run has selected the file for fetching.
  bool IsResourceDownLoaded(const std::string& resourceName) const override;

 private:
  using Files = std::map<std::string, DownloadResInfo>;

  static constexpr int _cycleTimesMax = 1;

  void RunPhase();
  /// Compares the lists and decides what to fetch.
  void _WaitForResourceStartDownload();
  void Select(const DownloadResInfo& file, FileChange change, bool recorded);
  void _DecideDownloadStart(std::int64_t downSize, std::int64_t totalSize);
  void _StartDownloadResource();
  void StartPass(const Files& files);
  static CCoroutine _WaitAndDownloadResource(engine::Ref<DownloaderResource> self, Files files);
  void StartTransfer(const DownloadResInfo& file);
  void _HandleOnResourceDownload(HttpClient& client);
  void _SetProgress();
  void _EndDownloadResource();
  void _RecheckResources();
  /// Promotes the fetched list and version record.
  void _FinishDownLoading();
  void GiveUp();
  void _ReleaseManagedResources() override;

  Files _szNeedUpdateFileDict;
  /// Of the current pass.
  Files _downFailedResource;
  std::vector<std::shared_ptr<HttpClient>> _curDownLoadList;
  /// By the sizes in the list; both include what was taken over from the resume record.
  std::int64_t _totalSize = 0;
  std::int64_t _downSize = 0;
  /// The files taken over.
  int _currentDownload = 0;
  /// Retry passes so far.
  int _cycleTimes = 0;
  std::chrono::steady_clock::time_point _stopWatch;
  std::int64_t _bytesReceived = 0;
};

}  // namespace game
