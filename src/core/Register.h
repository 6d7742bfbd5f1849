#pragma once

namespace game {

/// Registers the classes of the core and of the engine below it.
void RegisterCore();

}  // namespace game
