/*
 * Reads the application's version and the content records once at `Init` and keeps them as numbers
 * for the launch. Each loader can be called again by itself after its record has changed, and the
 * getters answer from the kept values without reading any file.
 */
#include "launch/content/AppVersionMgr.h"

#include "core/log/DebugLog.h"
#include "core/text/Text.h"
#include "engine/platform/Application.h"
#include "framework/util/Util.h"
#include "launch/content/LocalContent.h"
#include "launch/content/UpdateServer.h"

namespace game {
namespace {

void Load(int& version, const std::optional<std::string>& record) {
  if (record) version = Util::GetInt(*record);
}

}  // namespace

void AppVersionMgr::Init() {
  MonoSingleton::Init();
  InitAppVersion();
  InitIni();
}

void AppVersionMgr::InitAppVersion() {
  _appVersion = Application::version();
  // The parts are views into `_appVersion`, so the member is split and not a temporary text.
  const std::vector<std::string_view> parts = Split(_appVersion, '.');
  if (parts.size() < 3) return;
  _appVersionMajor = Util::GetInt(parts[0]);
  _appVersionMinor = Util::GetInt(parts[1]);
  _appVersionMaintenance = Util::GetInt(parts[2]);
  if (parts.size() > 3) _appVersionBuild = Util::GetInt(parts[3]);
}

void AppVersionMgr::InitIni() {
  LoadAppIni();
  LoadPackageResverIni();
  LoadLocalResverIni();
  LoadRemoteResverIni();
  DebugLog::Log("m_update_domain:{0}", _updateDomain);
  DebugLog::Log("m_package_resource_version:{0}", _packageResourceVersion);
  DebugLog::Log("m_local_resource_version:{0}", _localResourceVersion);
  DebugLog::Log("m_remote_resource_version:{0}", _remoteResourceVersion);
}

void AppVersionMgr::LoadAppIni() { _updateDomain = UpdateServer::ConfiguredDomain().value_or(_updateDomain); }
void AppVersionMgr::LoadPackageResverIni() { Load(_packageResourceVersion, LocalContent::PackageRecord()); }
void AppVersionMgr::LoadLocalResverIni() { Load(_localResourceVersion, LocalContent::LocalRecord()); }
void AppVersionMgr::LoadRemoteResverIni() { Load(_remoteResourceVersion, LocalContent::RemoteRecord()); }

int AppVersionMgr::GetLocalResourceVersion() const {
  // With remote 0, local 12 and package 10 the answer is 12; with remote 15 it is 15.
  if (_remoteResourceVersion > 0) return _remoteResourceVersion;
  return _localResourceVersion > 0 ? _localResourceVersion : _packageResourceVersion;
}

}  // namespace game
