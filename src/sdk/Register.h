#pragma once

namespace game {

/// Makes the classes of this layer and those below known. Call it once for each engine.
void RegisterSdk();

}  // namespace game
