/*
 * Logs a failed frame with its owner, adding a traceback when the error carries one.
 */
#include "framework/game/FrameGuard.h"

#include "core/log/DebugLog.h"
#include "engine/base/Error.h"

namespace game {

void LogFrameError(std::string_view owner, const std::exception& error) {
  // Null for any other exception, whose trace then stays empty.
  const auto* own = dynamic_cast<const engine::Error*>(&error);
  const std::string trace = own && !own->stackTrace().empty() ? '\n' + own->stackTrace() : "";
  DebugLog::Error("[{0}] Update error = {1}{2}", owner, error, trace);
}

}  // namespace game
