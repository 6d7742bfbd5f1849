/*
 * Seats a light in the stage's roster when it is enabled, and publishes its colour and intensity
 * as saved fields.
 */
#include "engine/render/Light.h"

#include "engine/meta/Class.h"
#include "engine/render/Stage.h"

namespace engine {

void Light::OnEnable() { seat_.Join(Stage::Get().lights, *this); }

void Light::Describe(meta::Class<Light, Component>& c) {
  c.Publish("Engine");
  c.Field<&Light::color>("color", Saved | Script);
  c.Field<&Light::intensity>("intensity", Saved | Script);
}

}  // namespace engine
