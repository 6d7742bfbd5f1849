#pragma once

#include <string>
#include <vector>

#include "engine/lua/Value.h"

namespace game {

/// The message names of the application facade and of the worker-thread service.
struct NotifyConst {
  static constexpr const char* START_UP = "StartUp";
  static constexpr const char* RESTART = "Restart";
  static constexpr const char* DISPATCH_MESSAGE = "DispatchMessage";
  static constexpr const char* UPDATE_MESSAGE = "UpdateMessage";
  static constexpr const char* UPDATE_EXTRACT = "UpdateExtract";
  static constexpr const char* UPDATE_DOWNLOAD = "UpdateDownload";
  static constexpr const char* UPDATE_PROGRESS = "UpdateProgress";
  static constexpr const char* UPLOAD = "UpLoad";
  static constexpr const char* UPLOAD_PROGRESS = "UpLoadProgress";
};

/// A report of the worker-thread service.
struct NotifyData {
  std::string evName;  ///< one of `NotifyConst`
  std::vector<lua::Value> evParam;

  static void Describe(meta::Class<NotifyData>& c);
};

}  // namespace game
