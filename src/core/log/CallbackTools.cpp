/*
 * Turns the exceptions caught by the `Handle` templates into error lines, with the stack trace
 * where the exception carries one.
 */
#include "core/log/CallbackTools.h"

#include "core/log/DebugLog.h"
#include "engine/base/Error.h"

namespace game {
namespace {

std::string StackTrace(const std::exception& error) {
  // Only an `engine::Error` has a trace. For other exceptions the cast gives null and the trace is
  // left empty.
  const auto* traced = dynamic_cast<const engine::Error*>(&error);
  return traced != nullptr ? traced->stackTrace() : std::string();
}

}  // namespace

void CallbackTools::Report(const std::exception& error, std::string_view title) {
  DebugLog::Error("[CallbackTools.Handle()] {0}, ex= {1},\n\n StackTrace={2}", title, error, StackTrace(error));
}

void CallbackTools::Report(const std::exception& error, std::string_view title, const FormatArg& text,
                           const FormatArg& self) {
  DebugLog::Error("[CallbackTools.Handle()] {0} {1}, ex= {2},\n\n StackTrace={3},\n\n this= {4}", title, text, error,
                  StackTrace(error), self);
}

}  // namespace game
