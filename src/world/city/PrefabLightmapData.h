#pragma once

#include <cstdint>
#include <vector>

#include "core/EngineNames.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Terrain.h"

namespace game {

/// A renderer's place in the lightmaps.
struct RendererInfo {
  Ref<Renderer> renderer;
  int lightmapIndex = 0;
  Vector4 lightmapOffsetScale = engine::kNoScaleOffset;

  static void Describe(meta::Class<RendererInfo>& c);
};

struct FogInfo {
  bool fog = false;
  engine::FogMode fogMode = engine::FogMode::Linear;
  Color fogColor;
  float fogStartDistance = 0;
  float fogEndDistance = 0;
  float fogDensity = 0;

  static void Describe(meta::Class<FogInfo>& c);
};

/// The lightmaps and the fog that a template brings along. They become the scene's whenever it is enabled.
class PrefabLightmapData : public Component {
 public:
  using Textures = std::vector<AssetRef<engine::Texture>>;

  FogInfo m_fogInfo;
  std::int16_t m_lightmapsMode = 0;
  /// Placed only when there are other renderers too.
  Ref<engine::Terrain> m_terrain;
  RendererInfo m_terrainRendererInfo;
  std::vector<RendererInfo> m_rendererInfo;
  /// One lightmap for each colour; the other two arrays may be shorter.
  Textures m_lightmapColors;
  Textures m_lightmapDirs;
  Textures m_lightmapShadowMasks;

  void SetUp();
  void OnEnable() override { SetUp(); }

  static void Describe(meta::Class<PrefabLightmapData, Component>& c);
};

}  // namespace game
