#pragma once

namespace game {

/// Plays what a widget's `audioID` asks for: the usual click for 0, that sound when positive, and none when negative.
void PlayClickSound(int audioID);

}  // namespace game
