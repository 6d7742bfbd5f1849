#pragma once

namespace game {

/// Registers the classes of the world and the layers below, and puts the actors on the game manager's tick.
void RegisterWorld();

}  // namespace game
