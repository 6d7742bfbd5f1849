/*
 * Runs an engine and, on demand, a Lua state inside a test, with time that moves on only when the
 * test steps. Input is fed between steps, so that each change of a finger gets a frame of its own.
 * A component in the scene passes the engine's beats on to Lua.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "engine/Register.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Time.h"

namespace support {
namespace {

using engine::Time;

struct NoAssets : meta::Resolver {
  engine::AssetRef<engine::Object> FindAsset(std::string_view, const meta::Type&) override { return nullptr; }
};

struct BeatDriver : engine::Component {
  /// Null in a copy that a script makes.
  const lua::State* state = nullptr;

  void FixedUpdate() override { state ? state->FixedUpdate(Time::fixedDeltaTime()) : void(); }
  void Update() override { state ? state->Update(Time::deltaTime(), Time::unscaledDeltaTime()) : void(); }
  void LateUpdate() override { state ? state->LateUpdate() : void(); }

  static void Describe(meta::Class<BeatDriver, Component>&) {}
};

}  // namespace

EngineTest::EngineTest() {
  engine::RegisterEngine();
  engine_.emplace(kStep);
  engine::Application::Configure({.package = folder_ / "package", .data = folder_ / "data"});
}

EngineTest::~EngineTest() { EndEngine(); }

// Lua goes first, while the engine it runs in still exists. A second call does nothing, so a test
// may end the engine early and the destructor can still call this.
void EngineTest::EndEngine() {
  lua_.reset();
  engine_.reset();
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step();
}

// Rounds to the nearest frame: at 1/30 second a frame, 0.5 gives 15 steps and 0.01 gives none. The
// manual step must be set.
void EngineTest::StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds / *Time::manualStep()))); }

void EngineTest::Tap(engine::Vector2 position) { Drag(position, position, 0); }

// Five moves take seven frames with the press and the lift. With `frames` 0 the loop is skipped,
// and the division by zero with it, so a tap takes two.
void EngineTest::Drag(engine::Vector2 from, engine::Vector2 to, int frames) {
  engine::InputFeed::FingerDown(0, from);
  Step();
  for (int frame = 1; frame <= frames; ++frame) {
    engine::InputFeed::FingerMove(0, from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
  engine::InputFeed::FingerUp(0, to);
  Step();
}

lua::State& EngineTest::luaState() {
  if (lua_) return *lua_;
  auto& driver = engine::SceneObject::New("Scripts").AddComponent<BeatDriver>();
  driver.gameObject().KeepAcrossScenes();
  // The state is in place before `Start`, so a call of `luaState` made meanwhile returns it rather
  // than building a second one.
  driver.state = &lua_.emplace();
  lua_->PublishClasses();
  lua_->Start(driver);
  return *lua_;
}

std::string EngineTest::LuaError(std::string_view source) {
  try {
    luaState().Run(source);
    return {};
  } catch (const lua::ScriptError& error) {
    return error.what();
  }
}

engine::AssetRef<engine::Template> EngineTest::ReadTemplate(std::string_view json) {
  NoAssets assets;
  return engine::Template::ReadObject(json, assets);
}

engine::SceneObject& EngineTest::Spawn(std::string_view json, engine::Transform* parent) {
  const auto original = ReadTemplate(json);
  engine::SceneObject& copy = engine::SceneObject::Instantiate(original->root(), parent);
  copy.name = original->root().name;
  return copy;
}

}  // namespace support
