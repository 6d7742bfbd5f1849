/*
 * Builds folder paths and file names from what Application reports for the running platform. Paths
 * are put together anew on each call, and building one does not create the folder. Only
 * localDataExists goes on to FileTools, to look for a file.
 */
#include "core/files/PathUtil.h"

#include "core/files/FileTools.h"
#include "core/settings/AppConst.h"
#include "core/text/Text.h"
#include "engine/platform/Application.h"

namespace game {

using engine::Application;
using engine::Platform;

std::string PathUtil::LocalPath() { return Application::persistentDataPath() + '/' + ToLower(AppConst::AppName) + '/'; }

std::string PathUtil::PackagePath() {
  if (Application::platform() == Platform::Android) return "jar:file://" + Application::dataPath() + "!/assets/";
  return Application::dataPath() + (Application::platform() == Platform::Ios ? "/Raw/" : "/StreamingAssets/");
}

std::string PathUtil::StreamingAssetsPath() { return Application::streamingAssetsPath() + '/'; }
std::string PathUtil::ConfigPath() { return Application::persistentDataPath() + "/Config/"; }
std::string PathUtil::ImagePath() { return Application::persistentDataPath() + "/Image/"; }

std::string PathUtil::PlatformPathHead() {
  switch (Application::platform()) {
    case Platform::OsxEditor:
    case Platform::Osx:
    case Platform::Ios: return "file://";
    // A path such as "C:/a" has no leading slash, so the head brings the third one itself.
    case Platform::WindowsEditor:
    case Platform::Windows:
    case Platform::Android: return "file:///";
    default: return "";
  }
}

std::string PathUtil::updateFileName() {
  switch (Application::platform()) {
    case Platform::Android: return "android";
    case Platform::Ios: return "ios";
    case Platform::OsxEditor:
    case Platform::Osx: return "osx";
    default: return "windows";
  }
}

bool PathUtil::localDataExists(const std::string& name) { return FileTools::IsFileExist(LocalPath() + name); }

std::string PathUtil::ScriptName(std::string_view name) {
  // Only the test ignores case: "Main.LUA" stays as it is, while "main" becomes "main.lua".
  return std::string(name) + (ToLower(name).ends_with(".lua") ? "" : ".lua");
}

std::string PathUtil::Cached(std::string_view folder) {
  return Application::temporaryCachePath() + '/' + std::string(folder) + '/';
}

}  // namespace game
