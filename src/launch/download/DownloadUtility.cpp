#include "launch/download/DownloadUtility.h"

#include "core/files/PathUtil.h"
#include "engine/base/Service.h"
#include "framework/net/HttpTransfer.h"
#include "launch/content/UpdateServer.h"

namespace game {
namespace {

struct Settings {
  std::string serverUrl;
  int resVersion = 0;
};

}  // namespace

std::string& DownloadUtility::ServerUrl() { return engine::Service<Settings>().serverUrl; }
int& DownloadUtility::ResVersion() { return engine::Service<Settings>().resVersion; }

std::string DownloadUtility::FetchedListPath() { return GetFullPath(PathUtil::remoteUpdateFileListName()); }

std::string DownloadUtility::GetFullPath(const std::string& fileName) { return PathUtil::LocalPath() + fileName; }

std::string DownloadUtility::GetResourceUrl(const std::string& fileName, bool isCycle) {
  return FileAddress(ServerUrl(), fileName, isCycle ? UpdateServer::Ticks() : std::to_string(ResVersion()));
}

}  // namespace game
