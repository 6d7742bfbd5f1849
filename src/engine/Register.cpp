/*
 * Runs the registration of the engine's parts in a fixed order, once per process.
 */
#include "engine/Register.h"

#include <utility>

namespace engine {

void RegisterEngine() {
  static bool done = false;
  // The flag is set before the parts run, so a nested call returns at once.
  if (std::exchange(done, true)) return;
  RegisterMath();
  RegisterScene();
  RegisterTweens();
  RegisterAudio();
  RegisterPlatform();
  RegisterAssets();
  RegisterRender();
  RegisterPhysics();
  RegisterCanvas();
  RegisterAnimation();
  RegisterControls();
}

}  // namespace engine
