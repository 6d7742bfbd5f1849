#pragma once

#include <string>

#include "engine/meta/Fwd.h"

namespace game {

/// The application's constants, and the few settings that scripts write. A restart keeps the settings.
class AppConst {
 public:
  static constexpr bool DebugMode = false;
  static constexpr bool LuaByteMode = false;
  static constexpr bool LuaBundleMode = true;
  static constexpr bool LuaEncryptMode = true;
  static constexpr int TimerInterval = 1;
  static constexpr int GameFrameRate = 30;
  static constexpr int GAME_WIDTH = 1334;
  static constexpr int GAME_HEIGHT = 750;

  static constexpr const char* AppArt = "WorkArt";
  /// In lower case it names the local data folder.
  static constexpr const char* AppName = "VedUdir";
  static constexpr const char* PackAssets = "PackAssets";
  static constexpr const char* LuaTempDir = "Lua/";
  static constexpr const char* AppPrefix = "VedUdir_";
  /// The extension of bundle files.
  static constexpr const char* ExtName = ".bundle";
  /// The package's content folder, and the manifest bundle.
  static constexpr const char* AssetDir = "StreamingAssets";
  static constexpr const char* ActionDatas = "action_datas";
  /// The root object that outlives scenes and holds the managers.
  static constexpr const char* BOOT_OBJ = "BootObj";

  /// Assets always come from bundles, whatever is written here.
  static constexpr int ResourceMode() { return 1; }
  static void setResourceMode(int /*mode*/) {}

  /// To read or assign, on the main thread.
  static std::string& UserId();
  static std::string& SocketAddress();
  static int& SocketPort();

  static std::string FrameworkRoot();

  static void Describe(meta::Class<AppConst>& c);
};

}  // namespace game
