/*
 * Does nothing when `SoundManager::Ins()` gives null, so that widgets can call it unconditionally.
 */
#include "ui/widgets/ClickSound.h"

#include "framework/audio/SoundManager.h"

namespace game {

void PlayClickSound(int audioID) {
  constexpr int kUsualClick = 101;
  if (audioID < 0) return;
  if (SoundManager* sounds = SoundManager::Ins()) sounds->Play(audioID == 0 ? kUsualClick : audioID);
}

}  // namespace game
