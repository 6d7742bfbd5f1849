/*
 * Keeps one set of render settings, tied to the active scene, and describes the settings and
 * lightmaps to saved data and scripts. `RenderSettings::current` hands out that set, and an
 * enabled `SceneLighting` copies its own settings over it.
 */
#include "engine/render/RenderSettings.h"

#include "engine/base/Service.h"
#include "engine/meta/Class.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct InForce {
  Ref<Scene> scene;
  RenderSettings settings;
};

}  // namespace

void Lightmap::Describe(meta::Class<Lightmap>& c) {
  c.Publish("Engine");
  c.Constructor<>();
  c.Field<&Lightmap::color>("color", Saved | Script);
  c.Field<&Lightmap::direction>("direction", Saved | Script);
  c.Field<&Lightmap::shadowMask>("shadowMask", Saved | Script);
}

RenderSettings& RenderSettings::current() {
  InForce& inForce = Service<InForce>();
  // The scene is compared on each call, so the first call after a change of scene puts the
  // defaults back. The old values are not kept for a return to the earlier scene.
  if (inForce.scene.get() != &Scene::active()) inForce = {Scene::active(), {}};
  return inForce.settings;
}

void RenderSettings::Describe(meta::Class<RenderSettings, Object>& c) {
  meta::Enum<FogMode::Linear, FogMode::Exponential, FogMode::ExponentialSquared>().Publish("Engine");
  meta::Enum<LightmapsMode::NonDirectional, LightmapsMode::Directional>().Publish("Engine");
  c.Publish("Engine");
  c.StaticProperty<&current>("current");
  c.Field<&RenderSettings::ambientLight>("ambientLight", Saved | Script);
  c.Field<&RenderSettings::fog>("fog", Saved | Script);
  c.Field<&RenderSettings::fogMode>("fogMode", Saved | Script);
  c.Field<&RenderSettings::fogColor>("fogColor", Saved | Script);
  c.Field<&RenderSettings::fogStartDistance>("fogStartDistance", Saved | Script);
  c.Field<&RenderSettings::fogEndDistance>("fogEndDistance", Saved | Script);
  c.Field<&RenderSettings::fogDensity>("fogDensity", Saved | Script);
  c.Field<&RenderSettings::lightmaps>("lightmaps", Saved | Script);
  c.Field<&RenderSettings::lightmapsMode>("lightmapsMode", Saved | Script);
}

void SceneLighting::Describe(meta::Class<SceneLighting, Component>& c) {
  c.InNamespace("Engine");
  // Enabling copies this field into the current settings, so later changes to those do not come
  // back here.
  c.Field<&SceneLighting::settings>("settings", Saved);
}

}  // namespace engine
