#pragma once

#include "core/Register.h"
#include "engine/platform/Application.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace game {

/// A running engine with the core registered, and an empty package and data folder.
class CoreTest : public support::EngineTest {
 protected:
  CoreTest() {
    RegisterCore();
    RunOn(engine::Platform::Linux);
  }

  void RunOn(engine::Platform platform) const {
    engine::Application::Configure({.platform = platform, .package = folder / "package", .data = folder / "data"});
  }

  void WritePackaged(const std::string& name, std::string_view bytes) const {
    folder.Write("package/StreamingAssets/" + name, bytes);
  }
  void WriteLocal(const std::string& name, std::string_view bytes) const {
    folder.Write("data/vedudir/" + name, bytes);
  }

  support::TemporaryFolder folder;
};

}  // namespace game
