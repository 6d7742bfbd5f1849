#pragma once

#include <exception>

#include "core/text/Format.h"
#include "engine/base/Log.h"

namespace game {

/// Writes the timelines' lines to the engine's log under a coloured tag. The log has no use for a line's context.
class ZubLogger {
 public:
  static constexpr const char* logTitle = "<color=cyan>[ZUB]</color> ";
  static constexpr const char* warnTitle = "<color=yellow>[ZUB]</color> ";
  static constexpr const char* errorTitle = "<color=red>[ZUB]</color> ";

  static void Log(const FormatArg& message, const void* /*context*/ = nullptr) {
    engine::Log::Write(engine::LogKind::Info, logTitle + message.Text());
  }
  static void LogWarning(const FormatArg& message, const void* /*context*/ = nullptr) {
    engine::Log::Write(engine::LogKind::Warning, warnTitle + message.Text());
  }
  static void LogError(const FormatArg& message, const void* /*context*/ = nullptr) {
    engine::Log::Write(engine::LogKind::Error, errorTitle + message.Text());
  }
  static void LogException(const std::exception& exception, const void* /*context*/ = nullptr) {
    engine::Log::Exception(exception);
  }
};

}  // namespace game
