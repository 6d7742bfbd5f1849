/*
 * Drives the world's maps, cameras, effects and screen blur as a running scene would, then checks
 * what they reported, logged or drew. One group of tests opens a whole map with its camera
 * controller and script. It sends in taps and drags and compares the script calls gathered by
 * Heard. The second group spawns single components from JSON, and the third reads back rendered
 * pixels. Time passes through Step, one frame of a thirtieth of a second each, so 30 steps are one
 * second and the expected positions follow from speed times steps.
 */
#include "support/DrawingTest.h"
#include "world/MapTest.h"
#include "world/battle/BattleMgr.h"
#include "world/city/LightmapMgr.h"
#include "world/city/PrefabLightmapData.h"
#include "world/effects/Bezier.h"
#include "world/effects/FXWave.h"
#include "world/effects/Gizmos.h"
#include "world/effects/Shake.h"
#include "world/maps/MapBorder.h"
#include "world/maps/MarchMap.h"
#include "world/maps/Movers.h"

namespace game {
namespace {

using engine::Texture;
using support::Near;
using support::TakeLogged;

// Opens complete maps for its tests. Calls such as Heard, Tap and Lua work on the map opened last,
// which scripts reach as root and its camera as controller.
class MapSceneTest : public MapTest {
 protected:
  // Gives a map of 100 by 100 tiles of 256 by 128 pixels, which is 256 units wide and 128 deep at
  // 100 pixels a unit. The camera is sent to its centre, 128/-64, in no time, and the army stands
  // at the same spot, so a tap in the middle of the screen meets it.
  MarchMapMgr& OpenMarch() {
    Open("MarchMapMgr", "MarchMapMgr", "MapCamera", kFromAbove, R"({"type": "MarchMapCamera"})", R"(,
         {"name": "ArmyRoot", "components": [{"type": "Transform", "localPosition": [128, 0, -64]},
                                             {"type": "BoxCollider"}, {"type": "Camera3dDragable"}]})");
    Lua("root:Init(100, 100, 256, 128); controller:TweenPosTo(Engine.Vector3.New(128, 0, -64), 0)");
    return *root_->GetComponent<MarchMapMgr>();
  }
};

TEST_F(MapSceneTest, TheMarchMapIsADiamondOfTiles) {
  MarchMapMgr& map = OpenMarch();
  EXPECT_TRUE(
      Lua<bool>("return root.m_nWorldMapCamera == controller and controller.m_pWorldMap == root and "
                "root.m_nMapArmyRoot.name == 'ArmyRoot' and root.m_nMapUnitRoot == nil"));
  EXPECT_TRUE(Lua<bool>(
      "return root.m_nMapTerrainRoot == nil and root.m_nMapLineRoot == nil and root.m_nMapSkyRoot == nil and "
      "root.m_nMaxWidth + root.m_nMaxHeight == 200 and root.MAP_TILEWIDTH == 256 and root.MAP_TILEHEIGHT == 128 and "
      "controller.m_viewChangeSec == 1 and math.abs(controller.m_viewChangeFrame - 0.04) < 1e-6 and "
      "controller.IsCanMoved"));
  // One tile along the first axis is half a tile right and half a tile down from the top corner at
  // 128/0: 128 + 1.28 and 0 - 0.64.
  EXPECT_TRUE(Near(map.ConvertGameToCamera(1, 0), {129.28F, -0.64F}));
  // The limit is a diamond drawn in by half a unit at its side corners. At x 228, 100 from the
  // centre, (127.5 - 100) / 2 leaves 13.75 above or below -64. The height 7 passes through
  // untouched.
  EXPECT_TRUE(Near(map.MapBorderLimit({228, 7, 0}), {228, 7, -64 + 13.75F}));
  // The x is limited first, to 0.5, and the z then has to fit the diamond at that x. At the side
  // corner nothing is left but the centre line, -64.
  EXPECT_TRUE(Near(map.MapBorderLimit({-900, 7, -900}), {0.5F, 7, -64}));
  // Without tiles the lower bound 0.5 lies above the upper bound -0.5. A value of 5 is over the
  // upper one and becomes -0.5, while -5 is under the lower one and becomes 0.5.
  map.Init(0, 0, 0, 0);
  EXPECT_TRUE(Near(map.MapBorderLimit({5, 7, 5}), {-0.5F, 7, -0.5F})) << "crossed bounds: the upper one holds";
  EXPECT_TRUE(Near(map.MapBorderLimit({-5, 7, -5}), {0.5F, 7, 0.5F})) << "crossed bounds: the lower one holds";
  map.Init(0, 1, 256, 128);
  EXPECT_TRUE(Near(map.MapBorderLimit({0, 7, -0.6F}), {0.5F, 7, -1.14F})) << "a map narrower than a tile";
}

TEST_F(MapSceneTest, TheMarchCameraReportsTapsAndKeepsADraggedArmyOffTheEdge) {
  OpenMarch();
  Tap(kMiddle);
  EXPECT_EQ(Heard(), "OnMapClick ArmyRoot 800/450 -1");

  Lua("controller.IsCanMoved = false");
  // The finger goes down on the army and stays down while the script puts the army 10 units to the
  // right and 10 nearer. The small moves that follow give the camera frames in which to react.
  engine::InputFeed::FingerDown(0, kMiddle);
  Step();
  Lua("root.m_nMapArmyRoot.position = Engine.Vector3.New(138, 0, -74)");
  for (const float x : {810.F, 820.F, 830.F}) {
    engine::InputFeed::FingerMove(0, {x, 450});
    Step();
  }
  // The projected point is a constant, so just a moving camera can bring it to 1500/200. With the
  // middle at 800/450 that is 100 pixels from the right edge and 200 from the bottom.
  EXPECT_TRUE(Near(Vector2(view().WorldToScreenPoint({138, 0, -74})), {1500, 200}, 0.1F));
}

TEST_F(MapSceneTest, TheMarchMapTicksThroughErrorsUntilATickUnloadsIt) {
  // The functions are replaced before the map opens, so that its very first tick already finds
  // them.
  Lua("Note(MarchMapMgr, 'ViewChangeSec'); function MarchMapMgr.UpdateTick() error('lost') end");
  OpenMarch();
  EXPECT_EQ(Heard(), "ViewChangeSec");
  Step(60);
  // Two seconds have passed with a view change each second, so the failing tick held up neither
  // the timer nor the later frames.
  EXPECT_EQ(Heard(), "ViewChangeSec; ViewChangeSec");
  // The 60 steps log one error each, and the frame that runs while the map opens logs one more.
  EXPECT_EQ(TakeLogged("[MarchMap] Update error = "), 61);

  // The old tick has been called by now, so LuaFun is cleared before a new function takes over its
  // name.
  LuaFun::Clear();
  Lua("function MarchMapMgr.UpdateTick() Engine.SceneObject.DestroyImmediate(root.gameObject) end");
  Step(60);
  // A map still alive would have reported two more view changes in these 60 steps. The tick
  // destroys its own object in the middle of the update, after which nothing may be reported.
  EXPECT_EQ(Heard(), "");
}

TEST_F(MapSceneTest, TheBattleTicksInBattleTimeAndItsCameraNeverPans) {
  Open("TurnBattleMgr", "TurnBattle", "BattleCamera", kFromAbove, R"({"type": "TurnBattleCamera"})",
       R"(, {"name": "Attack", "children": [{"name": "Side", "components": [{"type": "BoxCollider"}]}]})");
  EXPECT_EQ(BattleMgr::Ins()->AttackSide.get(), root_->transform().Find("Attack/Side").get());
  EXPECT_TRUE(
      Lua<bool>("return root.m_nTurnBattleCamera == controller and controller.mBattle == root and "
                "controller.IsCanMoved"));
  // The drag comes first and must leave no trace. If it had moved the camera, the tap in the
  // middle would miss the collider at Side, and if it had been reported, Heard would hold more
  // than the one click.
  Drag({100, 100}, {900, 800});
  Tap(kMiddle);
  EXPECT_EQ(Heard(), "ActorClick Side");

  // A frame of 1/30 second at scale 0.6 is 0.02 seconds of battle time. Both the argument of the
  // tick and the battle clock have to show the scaled value.
  BattleMgr::Ins()->SetTimeScale(0.6F);
  const float before = BattleMgr::Ins()->Time();
  Lua("Note(TurnBattleMgr, 'UpdateTick')");
  Step();
  EXPECT_EQ(Heard(), "UpdateTick 0.02");
  EXPECT_NEAR(BattleMgr::Ins()->Time() - before, 0.02, 1e-5);
}

TEST_F(MapSceneTest, TheCityPansUprightAndReportsBuildingsDragsAndTriggers) {
  // The limits read left, top, right, bottom. The wall can be dragged and stands 4 units to the
  // right, and the inn in the middle is a trigger, which a tap must still hit.
  Open("MainCityMgr", "MainCity", "CityCamera", kFromTheFront,
       R"({"type": "MainCityCamera", "mapLimit": [-2, 1, 2, -1]})", R"(,
       {"name": "Wall", "components": [{"type": "Transform", "localPosition": [4, 0, 0]},
                                       {"type": "BoxCollider"}, {"type": "Camera3dDragable"}]},
       {"name": "Inn", "tag": "Building", "components": [{"type": "BoxCollider", "isTrigger": true},
                                                         {"type": "NpcMoveTrigger"}]})");
  EXPECT_TRUE(
      Lua<bool>("root:SelectBuilding(controller.transform) "
                "return root.mMainCityCamera == controller and controller.mCity == root and controller.IsCanMoved"));
  Tap(kMiddle);
  Tap({1200, 450});
  // 400 pixels from the middle are 4 units, so 100 pixels make one unit. A tap on the wall ends a
  // drag without having started one, since the finger never moved.
  EXPECT_EQ(Heard(), "OnCityClick Inn; OnDragEnd 4/0");
  // Halfway the finger is at 700/650, which is -1/2 from the middle, and there the start is
  // reported. It ends at 200/850, which is -6/4.
  Drag({1200, 450}, {200, 850}, 4);
  EXPECT_EQ(Heard(), "OnDragStart -1/2; OnDragEnd -6/4");
  // The camera moves against the finger, so right and down, until it meets the limits 2 and -1.
  // Its distance of -10 stays.
  EXPECT_TRUE(Near(eye().position(), {2, -1, -10}));

  // The wall now stands inside the inn's trigger. It stays there for 120 frames but may be
  // reported just once, on entering.
  root_->transform().Find("Wall")->setPosition({});
  Step(120);
  EXPECT_EQ(Heard(), "OnNpcTrigger Inn Wall");
  Lua("controller:TweenPosTo(Engine.Vector3.New(-1, 0.5, 0), 0)");
  // A tween of no duration takes effect at once, without a step. It sets x and y and keeps the
  // camera's own z of -10 instead of the 0 that was passed.
  EXPECT_TRUE(Near(eye().position(), {-1, 0.5F, -10}));
}

// Tests components on their own, without a map or its script. The constructor registers the
// world's types, so that the JSON of the tests can name them.
class ScenePartTest : public support::EngineTest {
 protected:
  ScenePartTest() { RegisterWorld(); }

  // Takes the bare component objects, separated by commas when there are several, and adds the
  // brackets of the list itself.
  static SceneObject& With(const std::string& components) {
    return Spawn(R"({"name": "Thing", "components": [)" + components + "]}");
  }
};

TEST_F(ScenePartTest, AColumnShowsItsHeroesAsItGoes) {
  // The distances lie on either side of the points at which more heroes appear. Three or two
  // heroes still end with all four objects shown, and a count of five matches no formation and
  // shows none.
  const struct {
    std::int16_t count;
    float distance;
    int shown;
  } cases[] = {{4, 0.7F, 0}, {4, 0.9F, 2}, {4, 1.7F, 3}, {4, 2.5F, 4}, {3, 0.9F, 0},
               {3, 1.1F, 2}, {3, 1.6F, 4}, {2, 0.5F, 0}, {2, 0.7F, 4}, {5, 9, 0}};
  for (const auto& one : cases) {
    // At speed 900 one step could cover 30 units, more than the longest way of 9, so the column
    // arrives within the single Step below and may have to show several heroes at once.
    auto& army = *With(R"({"type": "ArmyMove", "stat": 1, "invokeShow": 1, "speed": 900})").GetComponent<ArmyMove>();
    for (int i = 0; i < 4; ++i) army.heroGameObject.emplace_back(army.gameObject().NewChild("Hero"))->SetActive(false);
    army.heroCount = one.count;
    army.toPosition = {one.distance, 0, 0};
    Step();
    const auto shown = std::count_if(army.heroGameObject.begin(), army.heroGameObject.end(),
                                     [](SceneObject* hero) { return hero->activeSelf(); });
    EXPECT_EQ(shown, one.shown) << one.count << " heroes after " << one.distance;
    // The flag is cleared once all four are visible. Until then it has to stay set, or the
    // remaining heroes would never appear.
    EXPECT_EQ(army.invokeShow == 0, one.shown == 4);
  }
}

TEST_F(ScenePartTest, UnitsStopAtTheirGoalAndCloudsComeRound) {
  Transform& unit = With(R"({"type": "MapUnitMove", "stat": 1, "speed": 2, "toPosition": [0, 0, 3]})").transform();
  Transform& cloud = With(R"({"type": "CloudMove", "XPosThreshold": -5, "startPos": [1, 2, 0]})").transform();
  Step(30);
  EXPECT_TRUE(Near(unit.position(), {0, 0, 2}));
  EXPECT_TRUE(Near(cloud.position(), {-3, 2, 0}));
  // The unit needs 45 steps for its 3 units and is then set exactly on the goal, hence the
  // comparison without tolerance. The cloud covers 4 units a second, passes -5 after about 45
  // steps and starts again at 1. The tolerance allows for one further step of 0.133.
  Step(17);
  EXPECT_EQ(unit.position(), Vector3(0, 0, 3));
  EXPECT_TRUE(Near(cloud.position(), {1, 2, 0}, 0.14F));
}

TEST_F(ScenePartTest, TheBorderGrowsRestsAndBeginsAgainAlsoAfterBeingSwitchedOff) {
  // The eight vertices start in one point, and the border has to spread them out.
  SceneObject& border = With(R"({"type": "GizmoPlane", "triangles": [0, 2, 1],
      "vertices": [[0,0,0], [0,0,0], [0,0,0], [0,0,0], [0,0,0], [0,0,0], [0,0,0], [0,0,0]]},
      {"type": "MapBorder", "playSize": 3})");
  const auto corner = [&](int i) { return border.GetComponent<engine::MeshFilter>()->sharedMesh()->vertices()[i]; };
  Step(40);
  // The border is at rest in its full size here. Corners 1 and 7 belong to the inner diamond,
  // twice as wide as it is high, and corner 2 to the outer one, at 3 * 1.28 = 3.84.
  EXPECT_TRUE(Near(corner(1), {0, 1.62F, 0}));
  EXPECT_TRUE(Near(corner(7), {-3.24F, 0, 0}));
  Step(10);
  // After 50 steps the rest is over and a new round has begun from small.
  EXPECT_LT(corner(2).x, 2);

  // Switching off and on must start a fresh round. Its 20 steps are enough to reach the full size
  // again.
  border.SetActive(false);
  border.SetActive(true);
  Step(20);
  EXPECT_NEAR(corner(2).x, 3.84F, 1e-4);
  border.GetComponent<MapBorder>()->Stop();
  // Without Stop this would be step 50 of the round, where the corner was seen below 2 before.
  Step(30);
  EXPECT_NEAR(corner(2).x, 3.84F, 1e-4);
}

TEST_F(ScenePartTest, TheWeatherBlendsInTwoSecondsOnCopiesOfTheMaterials) {
  const AssetRef<Texture> day = Texture::New(1, 1), night = Texture::New(1, 1), stars = Texture::New(1, 1);
  Material& shared = Material::Default(engine::shaders::kLit);
  // The object stays inactive until its fields are filled, so that the component wakes up with its
  // textures and renderers in place.
  SceneObject& city = Spawn(R"({"name": "City", "active": false})");
  auto& sky = city.NewChild("Sky").AddComponent<engine::MeshRenderer>();
  auto& inn = city.NewChild("Inn").AddComponent<engine::MeshRenderer>();
  sky.setSharedMaterial(&shared);
  inn.setSharedMaterial(&shared);
  auto& weather = city.AddComponent<LightmapMgr>();
  weather.mDayLightmapTexs = {day, day};
  weather.mNightLightmapTexs = {night};
  weather.mNightSkyTex = stars;
  weather.mSkyRenderer = sky;
  // The empty entry stands for a renderer that was not assigned and has to be passed over.
  weather.mBuildRenderers = {nullptr, inn};
  city.SetActive(true);
  // Night has one lightmap and day has two, so the second falls back to the day's. An unknown
  // weather also gives the day's, but the first snow map of an empty list is null.
  EXPECT_EQ(weather.GetNightLightDatas().at(1).color.get(), day.get());
  EXPECT_EQ(weather.GetWeatherLightmapTex(7), day.get());
  EXPECT_EQ(weather.GetFirstSnowLightmapTex(), nullptr);

  weather.SetWeatherChanging(LightmapMgr::kNight);
  Step(30);
  // One of the two seconds has passed, so the blend stands at a half. Meanwhile the second texture
  // slots hold the weather that is coming.
  EXPECT_NEAR(sky.material()->GetFloat("_DtoN"), 0.5F, 1e-4);
  EXPECT_EQ(sky.material()->GetTexture("_MainTex_2"), stars.get());
  EXPECT_EQ(inn.material()->GetTexture("_CusLightMap"), day.get());
  EXPECT_EQ(inn.material()->GetTexture("_CusNightLightMap"), night.get());
  // This makes 61 steps, one past the two seconds. The new textures have moved to the first slots
  // and the blend is back at 0, ready for the next change.
  Step(31);
  EXPECT_EQ(inn.material()->GetFloat("_DtoN"), 0);
  EXPECT_EQ(sky.material()->mainTexture(), stars.get());
  EXPECT_EQ(inn.material()->GetTexture("_CusLightMap"), night.get());
  // Both renderers began with this one material. It must not know the blend value, or other users
  // of the material would change with the weather.
  EXPECT_FALSE(shared.HasProperty("_DtoN"));

  weather.InitWeatherOriginal(LightmapMgr::kSnow);
  EXPECT_EQ(inn.material()->GetTexture("_CusLightMap"), day.get());
}

TEST_F(ScenePartTest, ScriptsDriveTheLightsTheGizmosAndTheEffectsByName) {
  SetGlobal("city", &Spawn(R"({"name": "City", "active": false, "children": [
      {"name": "Sky", "components": [{"type": "MeshRenderer"}]}, {"name": "Inn", "components": [{"type": "MeshRenderer"}]}],
      "components": [{"type": "LightmapMgr"}]})")
                         .transform());
  SetGlobal("plane", With(R"({"type": "GizmoPlane"})").GetComponent<GizmoPlane>());
  SetGlobal("shake", With(R"({"type": "Shake"})").GetComponent<game::Shake>());
  SetGlobal("wave", With(R"({"type": "FXWave"})").GetComponent<FXWave>());
  SetGlobal("army", With(R"({"type": "ArmyMove"}, {"type": "MapUnitMove"})").GetComponent<ArmyMove>());
  // Fills the fields from the script's side and activates the city last, for the same reason as in
  // the test above. The names are globals on purpose, since the cases below use them.
  Lua(R"(weather = city.gameObject:GetComponent(Game.City.LightmapMgr)
         sky, inn = city:Find('Sky'):GetComponent(Engine.MeshRenderer), city:Find('Inn'):GetComponent(Engine.MeshRenderer)
         local lit = Engine.Material.New(Engine.Shader.Find('Lit'))
         sky.sharedMaterial, inn.sharedMaterial = lit, lit
         local T = function() return Engine.Texture.New(1, 1) end
         day, night, snow, daySky, nightSky, snowSky = T(), T(), T(), T(), T(), T()
         weather.mDayLightmapTexs, weather.mNightLightmapTexs, weather.mSnowLightmapTexs = {day}, {night}, {snow}
         weather.mDaySkyTex, weather.mNightSkyTex, weather.mSnowSkyTex = daySky, nightSky, snowSky
         weather.mSkyRenderer, weather.mBuildRenderers = sky, {inn}
         city.gameObject:SetActive(true)
         V2, V3 = Engine.Vector2.New, Engine.Vector3.New)");
  // The cases run in this order on the same objects. The fourth vertex, for example, is added to
  // the three that the case before it has set. The last case lists names that must stay unknown to
  // scripts: the first one that exists would end the chain of "or" and show up instead of false.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"return weather:GetDayLightDatas()[1].color == day and weather:GetNightLightDatas()[1].color == night and "
       "weather:GetSnowLightDatas()[1].color == snow",
       "true"},
      {"return weather:GetFirstDayLightmapTex() == day and weather:GetFirstNightLightmapTex() == night and "
       "weather:GetFirstSnowLightmapTex() == snow and weather:GetWeatherLightmapTex(3) == snow",
       "true"},
      {"return weather:GetDaySkyTex() == daySky and weather:GetNightSkyTex() == nightSky and "
       "weather:GetSnowSkyTex() == snowSky",
       "true"},
      {"local lit = function() return Engine.RenderSettings.current.lightmaps[1].color end "
       "weather:SetLightmapNight() local n = lit() weather:SetLightmapSnow() local s = lit() weather:SetLightmapDay() "
       "return n == night and s == snow and lit() == day",
       "true"},
      {"weather:InitWeatherOriginal(2) weather:InitWeatherChanging(3) weather:DoWeatherChanging() "
       "return sky.material:GetTexture('_MainTex') == nightSky and sky.material:GetTexture('_MainTex_2') == snowSky "
       "and inn.material:GetTexture('_CusNightLightMap') == snow and inn.material:GetFloat('_DtoN') == 0",
       "true"},
      {"plane:Set({V3(0, 0, 0), V3(1, 0, 0), V3(0, 1, 0)}, {V2(0, 0), V2(1, 0), V2(0, 1)}, {0, 1, 2}) "
       "return #plane.vertices == 3 and plane.gameObject:GetComponent(Engine.MeshFilter).sharedMesh.vertexCount == 3",
       "true"},
      {"local v, u = plane.vertices, plane.uv v[4], u[4] = V3(1, 1, 0), V2(1, 1) "
       "plane.vertices, plane.uv, plane.triangles = v, u, {0, 1, 2, 2, 1, 3} plane:Set() "
       "return plane.gameObject:GetComponent(Engine.MeshFilter).sharedMesh.vertexCount == 4",
       "true"},
      {"local own, drawn = Engine.Material.New(Engine.Shader.Find('Unlit')), "
       "plane.gameObject:GetComponent(Engine.MeshRenderer) "
       "plane:SetMaterial(own) local set = drawn.sharedMaterial == own plane:SetColor(Engine.Color.red) "
       "return set and drawn.material.color == Engine.Color.red and drawn.material.shader == own.shader",
       "true"},
      {"shake.target, shake.playOnEnable, shake.shakeDelay = shake.gameObject.transform, true, 0.2 "
       "shake:Play(0.5, 0.1, 0.3) shake:Stop() shake:Play() "
       "return shake.shakeStrength == 0.5 and math.abs(shake.shakeRate - 0.1) < 1e-6 and shake.playOnEnable",
       "true"},
      {"wave.scale, wave.speed, wave.useOriginal, wave.refreshNormals, wave.fixedVertex = 1, 3, true, true, {V2(0, 3)} "
       "return wave.scale + wave.speed == 4 and wave.useOriginal and wave.refreshNormals and wave.fixedVertex[1].y == "
       "3",
       "true"},
      {"local unit = army.gameObject:GetComponent(Game.March.MapUnitMove) "
       "for name in ([[stat fromPosition toPosition reback speed heroGameObject heroCount invokeShow direction "
       "direction1 direction2]]):gmatch('%S+') do army[name] = army[name] end "
       "unit.stat, unit.toPosition, unit.speed = 0, V3(1, 2, 3), 5 army.heroGameObject = {city.gameObject} "
       "return unit.toPosition.y + unit.speed == 7 and army.heroGameObject[1] == city.gameObject",
       "true"},
      {"return ZUB or MonoSingleton_ZUB_ActionManager or Game.Martch or Game.Logic.ActorRoot or "
       "Game.Logic.FightComponent or Game.Logic.AnimaComponent or Game.Battle.Mgr.EffectMgr or Game.Effect.Bezier or "
       "Game.Effect.BezierMove or Game.Gizmo.GizmoBezierLine or Game.Gizmo.GizmoRing or PrefabLightmapData or "
       "CloudMove or NpcMoveTrigger or Game.TzCamera.TouchCamera or Game.Mgr.MapMgr or false",
       "false"},
  };
  // Wrapping each script in a function lets it use return and keeps its locals to itself. The
  // result is compared as text, so nil or an object shows up in the failure message.
  for (const auto& [script, result] : cases)
    EXPECT_EQ(Lua<std::string>(fmt::format("return tostring((function() {} end)())", script)), result) << script;
}

TEST_F(ScenePartTest, ATemplateBringsItsLightmapsAndFog) {
  // Two lightmaps count even though both textures are null, so that index 1 is valid. The second
  // renderer entry is empty and has to be skipped.
  SceneObject& hut = With(R"({"type": "MeshRenderer"}, {"type": "PrefabLightmapData", "m_lightmapColors": [null, null],
      "m_fogInfo": {"fog": true, "fogEndDistance": 40},
      "m_rendererInfo": [{"renderer": {"ref": ""}, "lightmapIndex": 1}, {}]})");
  EXPECT_EQ(hut.GetComponent<Renderer>()->lightmapIndex, 1);
  EXPECT_EQ(engine::RenderSettings::current().lightmaps.size(), 2);
  EXPECT_EQ(engine::RenderSettings::current().fogEndDistance, 40);
}

TEST_F(ScenePartTest, CurvesAndRingsRunThroughTheirPoints) {
  // The two middle points are offsets from their ends, so the curve has the controls 0/4 and 3/4.
  // Halfway, x is (3 * 3 + 3) / 8 = 1.5 and y is (3 * 4 + 3 * 4) / 8 = 3.
  EXPECT_TRUE(Near(Bezier({}, {0, 4, 0}, {0, 4, 0}, {3, 0, 0}).Lerp(0.5F), {1.5F, 3, 0}));
  const std::string points = "[[1, 0, 0], [0, 4, 0], [0, 4, 0], [3, 0, 0]]";
  Transform& mover =
      With(R"({"type": "BezierMove", "playOnEnable": true, "delay": 1, "duration": 1, "point": )" + points + "}")
          .transform();
  SceneObject& line = With(R"({"type": "GizmoBezierLine", "points": )" + points + "}");
  SceneObject& ring = With(R"({"type": "GizmoRing", "pointCount": 4})");
  // Neither component has its four points. Each has to log that once and leave the others running.
  With(R"({"type": "GizmoBezierLine", "points": []},
          {"type": "BezierMove", "playOnEnable": true, "duration": 1, "point": [[0, 0, 0]]})");
  Step(30);
  EXPECT_EQ(TakeLogged("needs four points"), 2);
  // The delay of one second has just passed, so the mover still stands on its first point. It is
  // halfway 15 steps later and rests exactly on the last point after the end.
  EXPECT_EQ(mover.position(), Vector3(1, 0, 0));
  Step(15);
  EXPECT_TRUE(Near(mover.position(), {2, 3, 0}));
  Step(20);
  EXPECT_EQ(mover.position(), Vector3(3, 0, 0));
  EXPECT_TRUE(Near(line.GetComponent<engine::LineRenderer>()->GetPosition(7), {3, 0, 0}));
  EXPECT_TRUE(Near(ring.GetComponent<engine::LineRenderer>()->GetPosition(1), {10, 0, 0}));
  // Four points make quarter turns of radius 10, so position 1 lies on the x axis and position 4,
  // after the full turn, on the z axis.
  EXPECT_TRUE(Near(ring.GetComponent<engine::LineRenderer>()->GetPosition(4), {0, 0, 10}));
}

TEST_F(ScenePartTest, ShakesEndWhereTheFirstOneBegan) {
  auto& shake =
      *With(R"({"type": "Transform", "localPosition": [1, 2, 3]}, {"type": "Shake"})").GetComponent<game::Shake>();
  // With a last argument of 0 the shake has no end of its own and is still going after 100 steps.
  shake.Play(0.5F, 0, 0);
  Step(100);
  EXPECT_NE(shake.transform().position(), Vector3(1, 2, 3));
  // Two axes may each be off by 0.5, which is 0.707 along the diagonal.
  EXPECT_TRUE(Near(shake.transform().position(), {1, 2, 3}, 0.71F));
  shake.Stop();
  Step();
  EXPECT_EQ(shake.transform().position(), Vector3(1, 2, 3));

  shake.Play(0.5F, 0.1F, 0.5F);
  Step(5);
  // The second shake begins while the first has the object out of place. It must return to where
  // the first one began, not to the shaken position it found.
  shake.Play();
  Step(30);
  EXPECT_EQ(shake.transform().position(), Vector3(1, 2, 3));
}

TEST_F(ScenePartTest, AWaveMovesTheLooseVerticesOfItsOwnMesh) {
  SceneObject& flag = With(R"({"type": "MeshFilter", "primitive": "Quad"},
                              {"type": "FXWave", "useOriginal": true, "fixedVertex": [[0, 1]]})");
  Step(30);
  // This refers to the vertices of the common quad. If the wave wrote into them, both references
  // would show the same values and the last check would fail.
  const std::vector<Vector3>& base = engine::Mesh::Of(engine::Primitive::Quad).vertices();
  const std::vector<Vector3>& moved = flag.GetComponent<engine::MeshFilter>()->sharedMesh()->vertices();
  EXPECT_EQ(moved[1], base[1]);
  EXPECT_NEAR(moved[2].y, base[2].y + 2 * std::sin(2 + base[2].x + base[2].y), 1e-4);
}

// Draws real frames, with the world's components registered for the JSON scene.
class ScreenBlurTest : public support::DrawingTest {
 protected:
  ScreenBlurTest() { RegisterWorld(); }
};

TEST_F(ScreenBlurTest, SoftensAnEdgeOnceItHasAShaderAndASize) {
  // The quad is 20 wide around x 10, so its left edge runs through the middle of the picture.
  // Pixel 46 lies just left of that edge and 25 far from it.
  const auto blur =
      Spawn(R"({"name": "Eye", "components": [{"type": "Camera", "orthographic": true}, {"type": "ScreenBlur"}],
      "children": [{"name": "Half", "components": [{"type": "MeshFilter", "primitive": "Quad"}, {"type": "MeshRenderer"},
        {"type": "Transform", "localPosition": [10, 0, 5], "localScale": [20, 20, 1]}]}]})")
          .GetComponent<ScreenBlur>();
  // Without a shader the picture has to come through unblurred, with a message instead of a
  // failure.
  Step();
  EXPECT_EQ(TakeLogged("BlurBoxShader is Null"), 1);
  EXPECT_TRUE(Shows(46, 50, Color::black()));

  blur->BlurBoxShader = engine::Shader::Parse("Blur", R"({"depthTest": false, "cull": "Off"}
#fragment
void main() {
  oColor = vec4(0.0);
  for (int i = 0; i < 4; ++i) oColor += texture(_MainTex, vUv + uTaps[i].xy) / 4.0;
})");
  Step();
  EXPECT_GT(Pixel(46, 50).r, 0.05F);
  // The blur reaches a few pixels only, so this far from the edge the picture stays black.
  EXPECT_TRUE(Shows(25, 50, Color::black()));

  blur->BlurSize = 0;
  Step();
  EXPECT_TRUE(Shows(46, 50, Color::black()));

  SetGlobal("blur", blur);
  // The component itself stays enabled. Calling OnDisable directly releases what it holds, and the
  // next frame has to cope with that.
  Lua("blur.BlurSize = blur.BlurSize + 0.5 blur:OnDisable()");
  Step();
  EXPECT_GT(Pixel(46, 50).r, 0.05F) << "a released material is made again";
}

}  // namespace
}  // namespace game
