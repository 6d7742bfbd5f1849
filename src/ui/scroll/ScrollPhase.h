#pragma once

namespace game {

/// The third element of a `SCROLLDRAG` event.
enum class ScrollPhase { Begin, Step, End };

}  // namespace game
