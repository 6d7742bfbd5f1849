/*
 * Hands seven types to the meta system in one call; a type added to the list is registered with
 * them.
 */
#include "engine/Register.h"

#include "engine/meta/Class.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"

namespace engine {

void RegisterPlatform() { meta::Register<Application, Device, Screen, Touch, Input, Preferences, Random>(); }

}  // namespace engine
