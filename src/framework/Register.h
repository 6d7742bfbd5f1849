#pragma once

namespace game {

/// Makes the classes of this layer and those below known, and fills the running engine's slots that it serves.
/// Call it once for each engine, before anything boots.
void RegisterFramework();

}  // namespace game
