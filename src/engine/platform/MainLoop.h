#pragma once

#include <cstdint>
#include <optional>

#include "engine/platform/InputReplay.h"

namespace engine {

class Engine;
class Window;

/// From now on SIGINT and SIGTERM ask the main loop to quit, and a broken pipe is only a failed write.
void HandleSignals();

/// Runs frames at the target frame rate, or on the manual clock as fast as it can, until the application quits or
/// `frames` have passed. The last frame stays in the back buffer of `window`, which may be null.
///
/// While the application is paused and does not run in the background, frames pass for `frames` and `replay` only.
void RunMainLoop(Engine& engine, Window* window, InputReplay replay, std::optional<std::int64_t> frames);

}  // namespace engine
