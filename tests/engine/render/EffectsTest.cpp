/*
 * Checks particle systems by count and position, then looks at the pixels that particles, lines
 * and trails leave. Both fixtures set a manual clock, so Step(8) is one second and results do not
 * depend on the machine. Objects are spawned from JSON, and some tests go on to change them from
 * Lua to try values that scripts may pass.
 */
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/DrawingTest.h"
#include "support/Near.h"

namespace engine {
namespace {

using support::Near;

/// Frames last an eighth of a second.
class ParticleTest : public support::EngineTest {
 protected:
  // An eighth is exact in binary, so steps add up without rounding and things due at a given time
  // fall on the expected frame.
  ParticleTest() { Time::setManualStep(0.125); }

  static ParticleSystem& SpawnSystem(std::string_view fields) {
    // The fields are pasted in after a comma, so they must hold at least one JSON pair. Doubled
    // braces are how fmt writes a single one.
    return *Spawn(fmt::format(R"({{"components": [{{"type": "ParticleSystem", {}}}]}})", fields))
                .GetComponent<ParticleSystem>();
  }
};

TEST_F(ParticleTest, TheCountFollowsRateBurstsDelayAndLifetime) {
  const struct {
    const char* fields;
    int afterHalfASecond;
    int afterThreeSeconds;
  } cases[] = {
      {R"("emissionRate": 20)", 10, 20},
      {R"("emissionRate": 20, "loop": false)", 10, 0},
      {R"("emissionRate": 20, "startDelay": 0.25)", 5, 20},
      {R"("emissionRate": 20, "simulationSpeed": 0.5)", 5, 20},
      {R"("emissionRate": 20, "maxParticles": 4, "startLifetime": 9)", 4, 4},
      {R"("emissionRate": 20, "playAutomatically": false)", 0, 0},
      {R"("emissionRate": 0, "startLifetime": 9, "bursts": [[0, 5], [0.75, 2]])", 5, 21},
      {R"("emissionRate": 0, "startLifetime": 9, "bursts": [[0, 5], [0.75, 2]], "loop": false)", 5, 7},
  };
  // At rate 20, half a second gives 10 particles, and a delay of 0.25 or half speed gives 5. The
  // looping bursts fire 5 + 2 in each of three one-second rounds, 21 in all.
  for (const auto& expected : cases) {
    const ParticleSystem& system = SpawnSystem(expected.fields);
    Step(4);
    EXPECT_EQ(system.particleCount(), expected.afterHalfASecond) << expected.fields;
    Step(20);
    // The comparison doubles as the tolerance: 1 where 20 is expected, as particles are being born
    // and dying at that moment, and 0 elsewhere.
    EXPECT_NEAR(system.particleCount(), expected.afterThreeSeconds, expected.afterThreeSeconds == 20)
        << expected.fields;
  }
}

TEST_F(ParticleTest, ParticlesFlyAndFallInTheirSpace) {
  constexpr auto kShot = R"("emissionRate": 0, "angle": 0, "startSpeed": 2, "startLifetime": 9, "gravity": [0, -2, 0])";
  ParticleSystem& local = SpawnSystem(kShot);
  ParticleSystem& world = SpawnSystem(fmt::format(R"({}, "simulationSpace": "World")", kShot));
  for (ParticleSystem* system : {&local, &world}) {
    system->transform().setLocalPosition({10, 0, 0});
    system->transform().setLocalEulerAngles({0, 90, 0});
    system->Emit(1);
  }
  // After one second a particle has flown 2 units forward and fallen 0.5 * 2 = 1. In local space
  // forward stays z; in world space the quarter turn makes it x, so 10 becomes 12.
  Step(8);
  EXPECT_TRUE(Near(local.particles()[0].position, {0, -1, 2}));
  EXPECT_TRUE(Near(world.particles()[0].position, {12, -1, 0}));
}

TEST_F(ParticleTest, AMovingEmitterLeavesAnEvenStream) {
  ParticleSystem& system = SpawnSystem(R"("emissionRate": 32, "startSpeed": 0, "simulationSpace": "World")");
  Step();
  // Drops the particles born at the origin, so those left come from the step with the move. That
  // step makes 32 / 8 = 4, spread evenly over the 4 units.
  system.Clear();
  system.transform().setLocalPosition({4, 0, 0});
  Step();
  ASSERT_EQ(system.particleCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(system.particles()[i].position.x, i + 1, 1e-3);
}

TEST_F(ParticleTest, PauseHoldsStopDrainsAndReactivationBeginsAnew) {
  ParticleSystem& system = SpawnSystem(R"("emissionRate": 8)");
  Step(2);
  system.Pause();
  // These 2.5 seconds would outlast the particles if the pause did not also stop their ageing.
  Step(20);
  EXPECT_EQ(system.particleCount(), 2);
  system.Play();
  Step();
  EXPECT_EQ(system.particleCount(), 3);

  system.gameObject().SetActive(false);
  system.gameObject().SetActive(true);
  Step();
  EXPECT_EQ(system.particleCount(), 1);
  system.Stop();
  // Stop ends emission but lets the living particle finish, and the system counts as playing until
  // it is gone.
  EXPECT_TRUE(system.isPlaying());
  Step(8);
  EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleTest, AbsurdValuesNeitherHangNorFillTheMemory) {
  ParticleSystem& system = SpawnSystem(R"("bursts": [[0, 2000000000]], "maxParticles": 50)");
  SetGlobal("system", Ref(system));
  for (const char* field :
       {"duration", "startDelay", "simulationSpeed", "emissionRate", "startLifetime", "startSpeed"}) {
    for (const char* value : {"0/0", "1e38", "-1e38", "0", "1"}) {
      // Some of these values may raise a script error. The message is dropped, since only the
      // count afterwards matters.
      LuaError(fmt::format("system.{} = {}; system:Stop(); system:Play()", field, value));
      Step(2);
      EXPECT_LE(system.particleCount(), 50);
    }
  }
  Lua("system.maxParticles = 2e9; system:Emit(2e9)");
  EXPECT_EQ(system.particleCount(), ParticleSystem::kParticleLimit);
}

/// The camera shows x and y from -5 to 5, ten pixels to the unit, and frames last an eighth of a second.
class EffectDrawingTest : public support::DrawingTest {
 protected:
  EffectDrawingTest() {
    Time::setManualStep(0.125);
    auto& camera = SceneObject::New().AddComponent<Camera>();
    camera.orthographic = true;
    camera.transform().setPosition({0, 0, -10});
  }
};

TEST_F(EffectDrawingTest, AParticleTakesItsSizeAndColourFromItsAge) {
  SceneObject& puff = Spawn(R"({"components": [
    {"type": "ParticleSystem", "emissionRate": 0, "bursts": [[0, 1]], "loop": false, "startSpeed": 0, "startSize": 2,
     "sizeOverLife": [[0, 1], [0.5, 3]], "colorOverLife": [[0, [1, 0, 0, 1]], [0.5, [0, 0, 1, 1]]]},
    {"type": "ParticleRenderer"}]})");
  Step();
  EXPECT_TRUE(Shows(50, 50, Color::red()));
  // This lies inside the 2-unit square, but the default material leaves its corners empty. The
  // material set next fills them, so the corner at 78 can be checked.
  EXPECT_TRUE(Shows(59, 59, Color::black()));
  puff.GetComponent<Renderer>()->setSharedMaterial(&Material::Default(shaders::kParticlesBlended));
  // Half a second is half the lifetime: the size is 2 * 3 = 6, pixels 20 to 80, and the colour has
  // reached blue.
  Step(4);
  EXPECT_TRUE(Shows(78, 78, Color::blue()));
  EXPECT_TRUE(Shows(82, 50, Color::black()));
  Step(4);
  EXPECT_TRUE(Shows(50, 50, Color::black()));
}

TEST_F(EffectDrawingTest, AStreakLiesBehindItsParticle) {
  Spawn(R"({"components": [{"type": "Transform", "localEulerAngles": [0, 90, 0]},
    {"type": "ParticleSystem", "emissionRate": 0, "bursts": [[0, 1]], "angle": 0, "startSpeed": 4},
    {"type": "ParticleRenderer", "facing": "Stretched", "lengthScale": 1, "velocityScale": 0.5}]})")
      .GetComponent<Renderer>()
      ->setSharedMaterial(&Material::Default(shaders::kParticlesBlended));
  Step();
  // The streak is 1 + 4 * 0.5 = 3 units long and flies along +x after the quarter turn. It reaches
  // from pixel 20 to the particle at 50.
  for (const int x : {21, 48}) EXPECT_TRUE(Shows(x, 53, Color::white()));
  for (const int x : {18, 52}) EXPECT_TRUE(Shows(x, 53, Color::black()));
  EXPECT_TRUE(Shows(35, 57, Color::black()));
}

TEST_F(EffectDrawingTest, ALineGoesFromItsStartToItsEndInEitherSpace) {
  const auto line = Spawn(R"({"components": [{"type": "Transform", "localPosition": [0, 3, 0]},
    {"type": "LineRenderer", "positions": [[-4, 0, 0], [0, 0, 0], [0, 0, 0], [4, 0, 0]], "startWidth": 2, "endWidth": 0,
     "startColor": [1, 0, 0, 1], "endColor": [0, 0, 1, 1]}]})")
                        .GetComponent<LineRenderer>();
  Step();
  // Pixel 30 is a quarter of the way along: the width is 1.5, so the line reaches up to 57.5. At
  // 70 it is 0.5 wide and ends below 56. The doubled middle point must not disturb this.
  EXPECT_TRUE(Shows(30, 56, {0.75F, 0, 0.25F}));
  EXPECT_TRUE(Shows(70, 56, Color::black()));

  SetGlobal("line", line);
  // Point 1 becomes NaN and is passed over; its twin at index 2 keeps the line in shape. In local
  // space the line moves up by 3 units, to row 80.
  Lua("line.useWorldSpace = false; line:SetPosition(1, Engine.Vector3.New(0/0, 0, 0))");
  Step();
  EXPECT_TRUE(Shows(30, 50, Color::black()));
  EXPECT_TRUE(Shows(30, 80, {0.75F, 0, 0.25F}));
  EXPECT_THAT(LuaError("line:GetPosition(4)"), testing::HasSubstr("no point 4"));
  EXPECT_THAT(LuaError("line.positionCount = 2e9"), testing::HasSubstr("cannot have"));
}

TEST_F(EffectDrawingTest, ATrailShowsTheRecentWayUntilItIsCleared) {
  const auto trail = Spawn(R"({"components": [{"type": "TrailRenderer", "time": 0.5}]})").GetComponent<TrailRenderer>();
  for (const float x : {-4.F, -3.F, -2.F, -1.F, 0.F, 1.F}) {
    trail->transform().setPosition({x, 0, 0});
    Step();
  }
  // With steps of an eighth, the point at x = -3 is exactly 0.5 seconds old and already dropped,
  // so the trail begins at -2, pixel 30.
  EXPECT_TRUE(Shows(35, 50, Color::white()));
  EXPECT_TRUE(Shows(25, 50, Color::black()));
  trail->Clear();
  Step();
  EXPECT_TRUE(Shows(55, 50, Color::black()));
}

}  // namespace
}  // namespace engine
