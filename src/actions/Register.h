#pragma once

namespace game {

/// Registers the timeline classes and the layers below, and puts the action manager on the game manager's tick.
void RegisterActions();

}  // namespace game
