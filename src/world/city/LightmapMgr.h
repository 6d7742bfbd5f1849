#pragma once

#include <vector>

#include "core/EngineNames.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace game {

/// Shows the city by day, by night or in snow, and blends from one to another in two seconds.
///
/// The sky's material blends "_MainTex" into "_MainTex_2", and each building's "_CusLightMap" into
/// "_CusNightLightMap", by "_DtoN". Only the renderers' own copies change. A missing lightmap is the day's.
class LightmapMgr : public Component {
 public:
  using Texture = engine::Texture;
  using Textures = std::vector<AssetRef<Texture>>;
  using Lightmaps = std::vector<engine::Lightmap>;

  /// The weather codes; any other counts as day.
  static constexpr int kDay = 1, kNight = 2, kSnow = 3;

  Textures mDayLightmapTexs;
  AssetRef<Texture> mDaySkyTex;
  Textures mNightLightmapTexs;
  AssetRef<Texture> mNightSkyTex;
  Textures mSnowLightmapTexs;
  AssetRef<Texture> mSnowSkyTex;
  Ref<engine::MeshRenderer> mSkyRenderer;
  std::vector<Ref<engine::MeshRenderer>> mBuildRenderers;

  /// One record for each day lightmap, as they were at creation.
  const Lightmaps& GetDayLightDatas() const { return _DayLightDatas; }
  const Lightmaps& GetNightLightDatas() const { return _NightLightDatas; }
  const Lightmaps& GetSnowLightDatas() const { return _SnowLightDatas; }
  /// Each makes those records the scene's lightmaps.
  void SetLightmapDay() const { engine::RenderSettings::current().lightmaps = _DayLightDatas; }
  void SetLightmapNight() const { engine::RenderSettings::current().lightmaps = _NightLightDatas; }
  void SetLightmapSnow() const { engine::RenderSettings::current().lightmaps = _SnowLightDatas; }

  /// The weather's first lightmap; null when it has none.
  Texture* GetWeatherLightmapTex(int weather) const;
  Texture* GetFirstDayLightmapTex() const { return GetWeatherLightmapTex(kDay); }
  Texture* GetFirstNightLightmapTex() const { return GetWeatherLightmapTex(kNight); }
  Texture* GetFirstSnowLightmapTex() const { return GetWeatherLightmapTex(kSnow); }
  Texture* GetDaySkyTex() const { return mDaySkyTex; }
  Texture* GetNightSkyTex() const { return mNightSkyTex; }
  Texture* GetSnowSkyTex() const { return mSnowSkyTex; }

  /// Starts the blend to a weather.
  void SetWeatherChanging(int curWeather);
  /// Shows a weather at once.
  void InitWeatherOriginal(int weather);
  /// Loads a weather as the target of the blend.
  void InitWeatherChanging(int weather);
  /// Hands the materials the blend's position.
  void DoWeatherChanging() { SetBlend(_Threshold); }

  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

  static void Describe(meta::Class<LightmapMgr, Component>& c);

 private:
  Texture* SkyOf(int weather) const;
  Texture* LightmapOf(int weather, std::size_t slot) const;
  Texture* LightmapOrDay(int weather, std::size_t slot) const;
  Lightmaps RecordsOf(int weather) const;
  void SetTextures(int weather, engine::PropertyId sky, engine::PropertyId lightmap);
  void SetBlend(float blend);
  void _DoChanging(float deltaTime);

  Lightmaps _DayLightDatas;
  Lightmaps _NightLightDatas;
  Lightmaps _SnowLightDatas;
  int _CurWeather = kDay;
  bool _IsChanging = false;
  float _Threshold = 0;
};

}  // namespace game
