#pragma once

#include "app/Options.h"

namespace game {

/// Calls the `Register…` function of every layer, from the bottom up, once for each engine.
void RegisterLayers();

/// Starts the platform, opens the start scene and runs until the application quits. Throws when it cannot start.
void RunClient(const Options& options);

}  // namespace game
