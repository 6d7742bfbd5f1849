#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

/// Baked light for the renderers that name its index.
struct Lightmap {
  /// Takes the place of the ambient and the directional light.
  AssetRef<Texture> color;
  /// In the directional mode: where the light comes from, as half the direction plus 0.5, and in alpha how much of it
  /// a surface catches at the angle that it was baked for.
  AssetRef<Texture> direction;
  /// Lets the directional light through on top, as far as its red says.
  AssetRef<Texture> shadowMask;

  static void Describe(meta::Class<Lightmap>& c);
};

enum class LightmapsMode { NonDirectional = 0, Directional = 1 };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

/// The ambient light, the fog and the lightmaps of the scene. They fall back to the defaults when the scene is
/// replaced.
class RenderSettings : public Object {
 public:
  /// The settings in force.
  static RenderSettings& current();

  Color ambientLight{0.5F, 0.5F, 0.5F};

  bool fog = false;
  FogMode fogMode = FogMode::Linear;
  Color fogColor = Color::gray();
  float fogStartDistance = 0;  ///< For the linear mode, like the end.
  float fogEndDistance = 300;
  float fogDensity = 0.01F;  ///< For the exponential modes.

  std::vector<Lightmap> lightmaps;
  LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;

  static void Describe(meta::Class<RenderSettings, Object>& c);
};

/// Puts the settings that a scene brings into force, whenever it is enabled.
class SceneLighting : public Component {
 public:
  RenderSettings settings;

  static void Describe(meta::Class<SceneLighting, Component>& c);

 protected:
  void OnEnable() override { RenderSettings::current() = settings; }
};

}  // namespace engine
