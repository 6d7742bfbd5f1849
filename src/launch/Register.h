#pragma once

namespace game {

/// Registers the launch states, the update screens and the layers below, and lets the game manager check for updates.
void RegisterLaunch();

}  // namespace game
