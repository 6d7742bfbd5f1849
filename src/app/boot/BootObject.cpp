/*
 * Finds and makes the object whose presence tells a restart from a first start.
 */
#include "app/boot/BootObject.h"

#include "core/settings/AppConst.h"
#include "engine/audio/AudioListener.h"

namespace game {

bool BootObjectExists() { return engine::SceneObject::Find(AppConst::BOOT_OBJ) != nullptr; }

engine::SceneObject& CreateBootObject() {
  engine::SceneObject& boot = engine::SceneObject::New(AppConst::BOOT_OBJ);
  // Otherwise a re-entered start scene would look like the first.
  boot.KeepAcrossScenes();
  boot.AddComponent<engine::AudioListener>();
  return boot;
}

}  // namespace game
