/*
 * Switches the sky and the buildings between weathers by writing to their materials. A change
 * loads the new textures into the target slots, and Update then raises _Threshold and hands it out
 * as the blend. Once it passes 1, the same textures go into the main slots and the blend returns
 * to 0, which looks the same and frees the target slots for the next change. The lightmap records
 * are built once at creation and take no part in the blend.
 */
#include "world/city/LightmapMgr.h"

#include "core/log/DebugLog.h"
#include "engine/platform/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/game/FrameGuard.h"

namespace game {

using engine::PropertyId;

namespace {

constexpr PropertyId kTargetSky = "_MainTex_2";
constexpr PropertyId kLightmap = "_CusLightMap";
constexpr PropertyId kTargetLightmap = "_CusNightLightMap";
constexpr PropertyId kBlend = "_DtoN";
constexpr float kBlendPerSecond = 0.5F;

// The shared material is checked first, so that a renderer without one gives null and is skipped
// by the callers.
Material* OwnMaterial(Renderer* renderer) {
  return renderer && renderer->sharedMaterial() ? renderer->material() : nullptr;
}

// A null texture leaves the slot as it was instead of clearing it.
void SetTexture(Renderer* renderer, PropertyId property, engine::Texture* texture) {
  if (Material* material = OwnMaterial(renderer); material && texture) material->SetTexture(property, texture);
}

}  // namespace

void LightmapMgr::OnCreate() {
  // The day's list sets the number of records and fills the gaps of the others. Without it the
  // records stay empty and the materials keep what they have.
  if (mDayLightmapTexs.empty()) return;
  _DayLightDatas = RecordsOf(kDay);
  _NightLightDatas = RecordsOf(kNight);
  _SnowLightDatas = RecordsOf(kSnow);
  InitWeatherOriginal(_CurWeather);
}

void LightmapMgr::Update() {
  if (_IsChanging) GuardFrame("LightmapMgr", [this] { _DoChanging(Time::deltaTime()); });
}

void LightmapMgr::OnDestroy() { DebugLog::Log("~LightmapMgr was destroy!"); }

// A missing night or snow sky gives null, not the day's, so SetTexture then keeps the sky that was
// there.
engine::Texture* LightmapMgr::SkyOf(int weather) const {
  if (weather == kNight) return mNightSkyTex;
  return weather == kSnow ? mSnowSkyTex : mDaySkyTex;
}

engine::Texture* LightmapMgr::LightmapOf(int weather, std::size_t slot) const {
  const Textures* textures = &mDayLightmapTexs;
  if (weather == kNight) textures = &mNightLightmapTexs;
  if (weather == kSnow) textures = &mSnowLightmapTexs;
  // Null stands for a slot past the end of the list as well as for an empty entry.
  return slot < textures->size() ? (*textures)[slot].get() : nullptr;
}

// The day steps in slot by slot: with three day lightmaps and one for the night, slot 0 is the
// night's and slots 1 and 2 are the day's.
engine::Texture* LightmapMgr::LightmapOrDay(int weather, std::size_t slot) const {
  Texture* own = LightmapOf(weather, slot);
  return own ? own : LightmapOf(kDay, slot);
}

engine::Texture* LightmapMgr::GetWeatherLightmapTex(int weather) const { return LightmapOf(weather, 0); }

// The day's count decides, so with three day lightmaps and five for the night, the last two are
// left out.
LightmapMgr::Lightmaps LightmapMgr::RecordsOf(int weather) const {
  Lightmaps records(mDayLightmapTexs.size());
  for (std::size_t slot = 0; slot < records.size(); ++slot) records[slot].color = LightmapOrDay(weather, slot);
  return records;
}

// The weather is remembered because _DoChanging needs it again at the end. A call during a blend
// replaces the target and starts over from the weather in the main slots, which is the last one
// shown in full.
void LightmapMgr::SetWeatherChanging(int curWeather) {
  _CurWeather = curWeather;
  InitWeatherChanging(curWeather);
  _IsChanging = true;
  _Threshold = 0;
}

// Leaves _CurWeather and _IsChanging alone, so a blend that is running goes on from its own
// _Threshold at the next Update.
void LightmapMgr::InitWeatherOriginal(int weather) {
  SetBlend(0);
  SetTextures(weather, engine::kMainTexture, kLightmap);
}

void LightmapMgr::InitWeatherChanging(int weather) { SetTextures(weather, kTargetSky, kTargetLightmap); }

void LightmapMgr::_DoChanging(float deltaTime) {
  _Threshold += deltaTime * kBlendPerSecond;
  // From 0.99, a frame of 0.04 seconds leads to 1.01 and ends the blend. At exactly 1 the target
  // is shown in full, and the next frame ends it.
  if (_Threshold <= 1) return DoWeatherChanging();
  _Threshold = 0;
  _IsChanging = false;
  // Textures and blend change in the same call, so no frame shows the new main textures with the
  // old blend.
  InitWeatherOriginal(_CurWeather);
}

void LightmapMgr::SetTextures(int weather, PropertyId sky, PropertyId lightmap) {
  SetTexture(mSkyRenderer, sky, SkyOf(weather));
  // The buildings use slot 0 alone; the further lightmaps matter only for the records.
  for (Renderer* building : mBuildRenderers) SetTexture(building, lightmap, LightmapOrDay(weather, 0));
}

// The sky and the buildings get the same value, which keeps them in step.
void LightmapMgr::SetBlend(float blend) {
  const auto apply = [blend](Renderer* renderer) {
    if (Material* material = OwnMaterial(renderer)) material->SetFloat(kBlend, blend);
  };
  apply(mSkyRenderer);
  for (Renderer* building : mBuildRenderers) apply(building);
}

// _CurWeather, _IsChanging and _Threshold are not registered, so scripts affect them only through
// the methods.
void LightmapMgr::Describe(meta::Class<LightmapMgr, Component>& c) {
  c.Publish("Game.City");
  c.Field<&LightmapMgr::mDayLightmapTexs>("mDayLightmapTexs", Saved | Script);
  c.Field<&LightmapMgr::mDaySkyTex>("mDaySkyTex", Saved | Script);
  c.Field<&LightmapMgr::mNightLightmapTexs>("mNightLightmapTexs", Saved | Script);
  c.Field<&LightmapMgr::mNightSkyTex>("mNightSkyTex", Saved | Script);
  c.Field<&LightmapMgr::mSnowLightmapTexs>("mSnowLightmapTexs", Saved | Script);
  c.Field<&LightmapMgr::mSnowSkyTex>("mSnowSkyTex", Saved | Script);
  c.Field<&LightmapMgr::mSkyRenderer>("mSkyRenderer", Saved | Script);
  c.Field<&LightmapMgr::mBuildRenderers>("mBuildRenderers", Saved | Script);
  c.Method<&LightmapMgr::GetDayLightDatas>("GetDayLightDatas");
  c.Method<&LightmapMgr::GetNightLightDatas>("GetNightLightDatas");
  c.Method<&LightmapMgr::GetSnowLightDatas>("GetSnowLightDatas");
  c.Method<&LightmapMgr::SetLightmapDay>("SetLightmapDay");
  c.Method<&LightmapMgr::SetLightmapNight>("SetLightmapNight");
  c.Method<&LightmapMgr::SetLightmapSnow>("SetLightmapSnow");
  c.Method<&LightmapMgr::GetFirstDayLightmapTex>("GetFirstDayLightmapTex");
  c.Method<&LightmapMgr::GetFirstNightLightmapTex>("GetFirstNightLightmapTex");
  c.Method<&LightmapMgr::GetFirstSnowLightmapTex>("GetFirstSnowLightmapTex");
  c.Method<&LightmapMgr::GetDaySkyTex>("GetDaySkyTex");
  c.Method<&LightmapMgr::GetNightSkyTex>("GetNightSkyTex");
  c.Method<&LightmapMgr::GetSnowSkyTex>("GetSnowSkyTex");
  c.Method<&LightmapMgr::GetWeatherLightmapTex>("GetWeatherLightmapTex");
  c.Method<&LightmapMgr::SetWeatherChanging>("SetWeatherChanging");
  c.Method<&LightmapMgr::InitWeatherOriginal>("InitWeatherOriginal");
  c.Method<&LightmapMgr::InitWeatherChanging>("InitWeatherChanging");
  c.Method<&LightmapMgr::DoWeatherChanging>("DoWeatherChanging");
}

}  // namespace game
