#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

/// Whether "BootObj" exists; to a start component that means that its scene has been entered again.
bool BootObjectExists();

/// Makes "BootObj": it outlasts scenes, carries the sound listener, and becomes the parent of the managers.
engine::SceneObject& CreateBootObject();

}  // namespace game
