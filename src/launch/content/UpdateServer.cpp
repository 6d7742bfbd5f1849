#include "launch/content/UpdateServer.h"

#include "core/files/PathUtil.h"
#include "core/log/DebugLog.h"
#include "core/tables/IniUtil.h"
#include "core/text/Text.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "framework/net/HttpTransfer.h"
#include "framework/util/DateTime.h"
#include "framework/util/Util.h"

namespace game {
namespace {

constexpr const char* kVersionFileFailure = "[CheckUpdateState]OnCheckUpdateUr Error";
constexpr int kMajorWeightInAddress = 10;

}  // namespace

AppVersion AppVersion::Parse(std::string_view text) {
  std::vector<std::string_view> parts = Split(text, '.');
  parts.resize(2);
  return {Util::GetInt(parts[0]), Util::GetInt(parts[1])};
}

VersionFile VersionFile::Parse(std::string_view text) {
  IniUtil reply;
  reply.OpenFromMemory(text);
  return {reply.ReadValue("APP_VERSION", "1.1.0"), Util::GetInt(reply.ReadValue("RES_VERSION", "0")),
          reply.ReadValue("UPDATE_URL", "")};
}

bool VersionFile::ForcesUpdateOf(AppVersion application, int majorWeight) const {
  DebugLog::Log("appVersion:{0}forceVersion:{1}", engine::Application::version(), appVersion);
  return application.Weighed(majorWeight) < AppVersion::Parse(appVersion).Weighed(majorWeight);
}

bool VersionFile::IsLatest(int localVersion, int remoteVersion) const {
  DebugLog::Log("web_latest_version:{0}", resVersion);
  const bool latest = resVersion == remoteVersion || resVersion < localVersion;
  if (latest) DebugLog::Log("Has been the latest version");
  return latest;
}

bool UpdateServer::Reachable() { return engine::Application::reachability() != engine::Reachability::None; }

std::optional<std::string> UpdateServer::ConfiguredDomain() {
  IniUtil settings;
  if (!settings.OpenFromData(PathUtil::appFileName())) return std::nullopt;
  return settings.ReadValue("UPDATE_URL", "");
}

std::string UpdateServer::Ticks() { return std::to_string(DateTime::Now().Ticks()); }

std::string UpdateServer::VersionFileAddress(const std::string& domain, AppVersion application) {
  const std::string name = Format("{0}{1}.cfg", PathUtil::updateFileName(), application.Weighed(kMajorWeightInAddress));
  return FileAddress(domain, name, Ticks());
}

void UpdateServer::AskVersion(const std::string& address, std::function<void(const VersionFile&)> then, GiveUp giveUp) {
  const auto accept = [then = std::move(then)](std::string_view body) {
    const VersionFile reply = VersionFile::Parse(body);
    if (reply.appVersion.find('.') == std::string::npos) return false;
    then(reply);
    return true;
  };
  request_.Start({address, kVersionFileFailure, accept, [giveUp = std::move(giveUp)] {
                    DebugLog::Error("[CheckUpdateState]OnCheckUpdateUr Try Many Time");
                    giveUp();
                  }});
}

void UpdateServer::AskResVersion(const std::string& address, std::function<void(int)> then, GiveUp giveUp) {
  const auto accept = [then = std::move(then)](std::string_view body) {
    then(VersionFile::Parse(body).resVersion);
    return true;
  };
  request_.Start({address, kVersionFileFailure, accept, std::move(giveUp)});
}

void UpdateServer::AskFileList(const std::string& updateUrl, std::function<void(std::string_view)> store,
                               std::function<void()> then, GiveUp giveUp) {
  const auto accept = [store = std::move(store), then = std::move(then)](std::string_view body) {
    const bool stored = engine::Guarded([&] { store(body); });
    if (stored) then();
    return stored;
  };
  request_.Start({FileAddress(updateUrl, PathUtil::updateFileListName(), Ticks()), "OnResUpdateUrl Error", accept,
                  [giveUp = std::move(giveUp)] {
                    DebugLog::Log(" try OnResUpdateUrl  Error many times");
                    giveUp();
                  }});
}

}  // namespace game
