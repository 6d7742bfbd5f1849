/*
 * Registers the scene types with the meta system in one call, so startup needs no list of them.
 */
#include "engine/Register.h"

#include "engine/meta/Event.h"
#include "engine/platform/Time.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace engine {

void RegisterScene() {
  meta::Register<Asset, Component, EventBase, Layers, Operation, Scene, SceneObject, Template, Time, Transform>();
}

}  // namespace engine
