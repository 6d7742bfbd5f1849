/*
 * Holds two independent start-up helpers, which log the folders in use and load the localization
 * tables.
 */
#include "launch/StartUpSteps.h"

#include "core/files/PathUtil.h"
#include "core/log/DebugLog.h"
#include "core/tables/Localization.h"

namespace game {

void LogFolders() {
  DebugLog::Log("StreamingAssetsPath:{0}", PathUtil::StreamingAssetsPath());
  DebugLog::Log("PackagePath:{0}", PathUtil::PackagePath());
  DebugLog::Log("LocalPath:{0}", PathUtil::LocalPath());
  DebugLog::Log("LogPath:{0}", PathUtil::LogPath());
  DebugLog::Log("ConfigPath:{0}", PathUtil::ConfigPath());
}

bool InitLocalization() {
  // A negative result alone means failure; 0 and above count as loaded.
  if (Localization::init() >= 0) return true;
  DebugLog::Error("Localization Init Failed");
  return false;
}

}  // namespace game
