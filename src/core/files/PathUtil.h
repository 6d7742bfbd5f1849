#pragma once

#include <string>
#include <string_view>

namespace game {

/// Where things lie. Content is looked for in the writable local folder first and in the package second.
/// Folder paths end in "/".
class PathUtil {
 public:
  static std::string LocalPath();
  /// On android, an address inside the package's zip file.
  static std::string PackagePath();
  static std::string StreamingAssetsPath();

  static std::string LocalDataPath() { return LocalPath() + "Datas/"; }
  static std::string PackageDataPath() { return PackagePath() + "Datas/"; }
  static std::string LocalActionPath() { return LocalPath() + "Actions/"; }
  static std::string PackageActionPath() { return PackagePath() + "Actions/"; }
  static std::string LocalSkillPath() { return LocalPath() + "Skills/"; }
  static std::string PackageSkillPath() { return PackagePath() + "Skills/"; }

  /// The script folders, or a script in them; ".lua" is added when it is missing.
  static std::string LocalLuaPath() { return LocalPath() + "Lua/"; }
  static std::string PackageLuaPath() { return PackagePath() + "Lua/"; }
  static std::string LocalLuaPath(std::string_view name) { return LocalLuaPath() + ScriptName(name); }
  static std::string PackageLuaPath(std::string_view name) { return PackageLuaPath() + ScriptName(name); }

  /// The same for the scripts that belong to the Lua binding.
  static std::string LocalBindingPath() { return LocalLuaPath() + "Binding/"; }
  static std::string PackageBindingPath() { return PackageLuaPath() + "Binding/"; }
  static std::string LocalBindingPath(std::string_view name) { return LocalBindingPath() + ScriptName(name); }
  static std::string PackageBindingPath(std::string_view name) { return PackageBindingPath() + ScriptName(name); }

  /// These two persist.
  static std::string ConfigPath();
  static std::string ImagePath();

  /// These lie in the temporary cache.
  static std::string LogPath() { return Cached("Log"); }
  static std::string PatchDownloadPath() { return Cached("Patch"); }
  static std::string RecPath() { return Cached("Recode"); }
  static std::string HeadPath() { return Cached("Head"); }
  static std::string GameCachePath() { return Cached("GameCache"); }

  /// What turns a local path into a URL on this platform.
  static std::string PlatformPathHead();

  static std::string appFileName() { return "app.zqt"; }
  static std::string resverFileName() { return "resver.zqt"; }
  static std::string remoteResverFileName() { return "remote_" + resverFileName(); }
  static std::string luaFileListName() { return "lua_files.zqt"; }
  static std::string unpackFileListName() { return "unpack_files.zqt"; }
  /// The platform's word on the update server.
  static std::string updateFileName();
  static std::string updateFileListName() { return updateFileName() + "_files.zqt"; }
  static std::string remoteUpdateFileListName() { return "remote_" + updateFileListName(); }

  /// Scripts only ever come in bundles.
  static bool localLuaExists() { return false; }
  static bool localDataExists(const std::string& name);

 private:
  static std::string ScriptName(std::string_view name);
  static std::string Cached(std::string_view folder);
};

}  // namespace game
