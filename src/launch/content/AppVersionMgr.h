#pragma once

#include <string>

#include "core/singletons/MonoSingleton.h"

namespace game {

/// The application's version, the update server's address, and the three resource versions of `LocalContent`.
class AppVersionMgr : public MonoSingleton<AppVersionMgr> {
 public:
  void Init() override;
  /// A version text of fewer than three parts leaves all four numbers 0.
  void InitAppVersion();
  void InitIni();

  /// A missing record leaves its version as it was.
  void LoadAppIni();
  void LoadPackageResverIni();
  void LoadLocalResverIni();
  void LoadRemoteResverIni();
  /// For the extraction, which removes the downloaded content.
  void ForgetRemoteResourceVersion() { _remoteResourceVersion = 0; }

  /// The version in use: the first of remote, local and package that is above 0.
  int GetLocalResourceVersion() const;
  bool IsNeedExtractRes() const { return _localResourceVersion < _packageResourceVersion; }

  const std::string& GetUpdateDomain() const { return _updateDomain; }
  int GetRemoteResourceVersion() const { return _remoteResourceVersion; }
  int GetLocalResourceVersionOnly() const { return _localResourceVersion; }
  const std::string& GetAppVersion() const { return _appVersion; }
  int GetAppVersionMajor() const { return _appVersionMajor; }
  int GetAppVersionMinor() const { return _appVersionMinor; }
  int GetAppVersionMaintenance() const { return _appVersionMaintenance; }
  int GetAppVersionBuild() const { return _appVersionBuild; }

  static void Describe(meta::Class<AppVersionMgr, MonoSingleton>& /*c*/) {}

 private:
  std::string _updateDomain;
  int _localResourceVersion = 0;
  int _packageResourceVersion = 0;
  int _remoteResourceVersion = 0;
  std::string _appVersion;
  int _appVersionMajor = 0;
  int _appVersionMinor = 0;
  int _appVersionMaintenance = 0;
  int _appVersionBuild = 0;
};

}  // namespace game
