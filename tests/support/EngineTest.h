#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/lua/State.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "support/ExpectedLog.h"
#include "support/TemporaryFolder.h"

namespace support {

/// A running engine on the manual clock. A fixture of a higher layer calls that layer's `Register…` first.
class EngineTest : public testing::Test {
 protected:
  /// Seconds per frame, until `Time::setManualStep` changes it.
  static constexpr double kStep = 1.0 / 30;

  EngineTest();
  ~EngineTest() override;

  void Step(int frames = 1);
  /// Steps as many frames as last that long.
  void StepSeconds(double seconds);

  /// Presses and lifts finger 0, a frame for each. For other input see `engine::InputFeed`.
  void Tap(engine::Vector2 position);
  /// Presses finger 0, moves it in `frames` equal steps and lifts it.
  void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 5);

  /// The test's own folder. The application's package is its "package", the persistent data path its "data".
  const TemporaryFolder& folder() const { return folder_; }

  /// A started state of the test's own with all registered classes, made on first use. Its beats run in the frame.
  virtual lua::State& luaState();
  /// Runs Lua text and gives its first result; a script error comes out as an exception and fails the test.
  template <class T = lua::Value>
  T Lua(std::string_view source) {
    const lua::Value result = luaState().Run(source);
    if constexpr (std::is_same_v<T, lua::Value>) {
      return result;
    } else {
      return result.As<T>().value();
    }
  }
  /// The text of the error that the Lua text raises; empty when it raises none.
  std::string LuaError(std::string_view source);
  template <class T>
  void SetGlobal(std::string_view name, const T& value) {
    luaState().globals().Set(name, value);
  }

  /// Reads a template that names no assets, and instantiates it under its own name.
  static engine::SceneObject& Spawn(std::string_view json, engine::Transform* parent = nullptr);
  static engine::AssetRef<engine::Template> ReadTemplate(std::string_view json);

  engine::Engine& runningEngine() { return engine_.value(); }
  /// Ends the engine as a quit does, for a test that looks at what happens then.
  void EndEngine();

 private:
  TemporaryFolder folder_;
  std::optional<engine::Engine> engine_;
  std::optional<lua::State> lua_;
};

}  // namespace support
