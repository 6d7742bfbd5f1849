#pragma once

namespace game {

/// Registers the map cameras, the maps, the battle scene, the city and the scene effects. A part of `RegisterWorld`.
void RegisterScenes();

}  // namespace game
