/*
 * Replaces the current scene's lightmaps and fog with those stored on a component, then points the
 * listed renderers at their places in the new lightmaps. Enabling the component runs all of this
 * through SetUp. The render settings are shared, so the component that was enabled last determines
 * them, and nothing here puts the former values back.
 */
#include "world/city/PrefabLightmapData.h"

#include "engine/scene/SceneObject.h"

namespace game {
namespace {

// Gives null for a slot past the end of the array: with three colours and one direction map, slots
// 1 and 2 get no direction map.
engine::Texture* At(const PrefabLightmapData::Textures& textures, std::size_t slot) {
  return slot < textures.size() ? textures[slot].get() : nullptr;
}

void Place(Renderer* renderer, const RendererInfo& info) {
  if (renderer == nullptr) return;
  renderer->lightmapIndex = info.lightmapIndex;
  renderer->lightmapScaleOffset = info.lightmapOffsetScale;
}

}  // namespace

void PrefabLightmapData::SetUp() {
  engine::RenderSettings& scene = engine::RenderSettings::current();
  scene.lightmapsMode = static_cast<engine::LightmapsMode>(m_lightmapsMode);
  // Clearing first makes slot n of the scene match slot n of m_lightmapColors. The stored
  // lightmapIndex values rely on that; entries left from before would shift them.
  scene.lightmaps.clear();
  for (std::size_t slot = 0; slot < m_lightmapColors.size(); ++slot) {
    scene.lightmaps.push_back({m_lightmapColors[slot], At(m_lightmapDirs, slot), At(m_lightmapShadowMasks, slot)});
  }

  // The terrain is passed separately, so the renderer field inside m_terrainRendererInfo is not
  // read.
  if (!m_rendererInfo.empty()) Place(m_terrain, m_terrainRendererInfo);
  for (const RendererInfo& info : m_rendererInfo) Place(info.renderer, info);

  scene.fog = m_fogInfo.fog;
  scene.fogMode = m_fogInfo.fogMode;
  scene.fogColor = m_fogInfo.fogColor;
  scene.fogStartDistance = m_fogInfo.fogStartDistance;
  scene.fogEndDistance = m_fogInfo.fogEndDistance;
  scene.fogDensity = m_fogInfo.fogDensity;
}

void RendererInfo::Describe(meta::Class<RendererInfo>& c) {
  c.Field<&RendererInfo::renderer>("renderer", Saved);
  c.Field<&RendererInfo::lightmapIndex>("lightmapIndex", Saved);
  c.Field<&RendererInfo::lightmapOffsetScale>("lightmapOffsetScale", Saved);
}

void FogInfo::Describe(meta::Class<FogInfo>& c) {
  c.Field<&FogInfo::fog>("fog", Saved);
  c.Field<&FogInfo::fogMode>("fogMode", Saved);
  c.Field<&FogInfo::fogColor>("fogColor", Saved);
  c.Field<&FogInfo::fogStartDistance>("fogStartDistance", Saved);
  c.Field<&FogInfo::fogEndDistance>("fogEndDistance", Saved);
  c.Field<&FogInfo::fogDensity>("fogDensity", Saved);
}

void PrefabLightmapData::Describe(meta::Class<PrefabLightmapData, Component>& c) {
  c.Field<&PrefabLightmapData::m_fogInfo>("m_fogInfo", Saved);
  c.Field<&PrefabLightmapData::m_lightmapsMode>("m_lightmapsMode", Saved);
  c.Field<&PrefabLightmapData::m_terrain>("m_terrain", Saved);
  c.Field<&PrefabLightmapData::m_terrainRendererInfo>("m_terrainRendererInfo", Saved);
  c.Field<&PrefabLightmapData::m_rendererInfo>("m_rendererInfo", Saved);
  c.Field<&PrefabLightmapData::m_lightmapColors>("m_lightmapColors", Saved);
  c.Field<&PrefabLightmapData::m_lightmapDirs>("m_lightmapDirs", Saved);
  c.Field<&PrefabLightmapData::m_lightmapShadowMasks>("m_lightmapShadowMasks", Saved);
}

}  // namespace game
