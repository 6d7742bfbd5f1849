#pragma once

#include <exception>
#include <string_view>

namespace game {

/// Writes "[owner] Update error = " with the error's text and, for a script's error, its traceback.
void LogFrameError(std::string_view owner, const std::exception& error);

/// Runs a manager's work for one frame; a failure ends that work, is logged, and leaves the next frame untouched.
template <class Work>
void GuardFrame(std::string_view owner, const Work& work) {
  try {
    work();
  } catch (const std::exception& error) {
    LogFrameError(owner, error);
  }
}

}  // namespace game
