/*
 * Runs particle systems in fixed frames and checks how many particles live and where they are. A
 * test spawns a system from JSON fields, steps the engine and reads the component back, so the
 * expected numbers follow from frame time alone.
 */
#include "engine/platform/Time.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace engine {
namespace {

using support::Near;

/// Frames last an eighth of a second.
class ParticleTest : public support::EngineTest {
 protected:
  ParticleTest() { Time::setManualStep(0.125); }

  static ParticleSystem& SpawnSystem(std::string_view fields) {
    // The fields land in the JSON object after a comma, so pass at least one member and no outer
    // braces.
    return *Spawn(fmt::format(R"({{"components": [{{"type": "ParticleSystem", {}}}]}})", fields))
                .GetComponent<ParticleSystem>();
  }
};

TEST_F(ParticleTest, TheCountFollowsRateBurstsDelayAndLifetime) {
  // Lifetime and duration default to one second here: rate 20 gives 10 in half a second and
  // settles at 20. The looping bursts add 7 a second, hence 21 after three; the burst due at
  // exactly 3 is not yet out.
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
  for (const auto& expected : cases) {
    const ParticleSystem& system = SpawnSystem(expected.fields);
    Step(4);
    EXPECT_EQ(system.particleCount(), expected.afterHalfASecond) << expected.fields;
    Step(20);
    // The bool is the tolerance: one particle at the steady 20, where births and deaths share a
    // frame, and none for other counts.
    EXPECT_NEAR(system.particleCount(), expected.afterThreeSeconds, expected.afterThreeSeconds == 20) << expected.fields;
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
  Step(8);
  // In one second the shot flies 2 along its axis and falls half of 2. The quarter turn points
  // that axis along the world's x, so 10 + 2 = 12.
  EXPECT_TRUE(Near(local.particles()[0].position, {0, -1, 2}));
  EXPECT_TRUE(Near(world.particles()[0].position, {12, -1, 0}));
}

TEST_F(ParticleTest, AMovingEmitterLeavesAnEvenStream) {
  ParticleSystem& system = SpawnSystem(R"("emissionRate": 32, "startSpeed": 0, "simulationSpace": "World")");
  // This frame fixes the emitter's old place at the origin, and Clear drops what it emitted. The
  // next frame emits 32 / 8 = 4 particles, spread over the way from 0 to 4.
  Step();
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
  // Stop ends the emission, but the system counts as playing until its last particle has died.
  EXPECT_TRUE(system.isPlaying());
  Step(8);
  EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleTest, AbsurdValuesNeitherHangNorFillTheMemory) {
  ParticleSystem& system = SpawnSystem(R"("bursts": [[0, 2000000000]], "maxParticles": 50)");
  SetGlobal("system", Ref(system));
  for (const char* field : {"duration", "startDelay", "simulationSpeed", "emissionRate", "startLifetime", "startSpeed"}) {
    for (const char* value : {"0/0", "1e38", "-1e38", "0", "1"}) {
      // Whether a value is refused does not matter here, so the error text is ignored.
      LuaError(fmt::format("system.{} = {}; system:Stop(); system:Play()", field, value));
      Step(2);
      EXPECT_LE(system.particleCount(), 50);
    }
  }
  Lua("system.maxParticles = 2e9; system:Emit(2e9)");
  EXPECT_EQ(system.particleCount(), ParticleSystem::kParticleLimit);
}

}  // namespace
}  // namespace engine
