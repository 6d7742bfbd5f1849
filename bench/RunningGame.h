#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/Client.h"
#include "core/settings/AppConst.h"
#include "engine/assets/SceneLoad.h"
#include "engine/platform/Application.h"
#include "engine/scene/Engine.h"
#include "framework/lua/LuaManager.h"
#include "pack/Pack.h"
#include "support/Loopback.h"
#include "support/SmallGame.h"
#include "support/TemporaryFolder.h"

namespace bench {

/// A small game packed into a folder of its own.
class PackedGame {
 public:
  explicit PackedGame(std::map<std::string, std::string> files) {
    for (const auto& [path, bytes] : support::SmallGame(std::move(files))) folder_.Write("source/" + path, bytes);
    pack::Pack(folder_ / "source", package());
    folder_.Write("data/Config/resver.zqt", "RESOURCE_VERSION=1");
  }

  std::string package() const { return folder_ / "package"; }
  std::string data() const { return folder_ / "data"; }

 private:
  support::TemporaryFolder folder_;
};

/// That game running in this process, with the address of `server` in `AppConst`. Each frame lasts `step` seconds
/// of game time, or as long as it takes when there is none.
class RunningGame {
 public:
  explicit RunningGame(std::map<std::string, std::string> files = {}, std::optional<double> step = 1.0 / 30)
      : game_(std::move(files)), engine_(step) {
    engine::Log::SetPrinting(false);
    game::RegisterLayers();
    engine::Application::Configure({.package = game_.package(), .data = game_.data()});
    game::AppConst::SocketAddress() = "127.0.0.1";
    game::AppConst::SocketPort() = server.port();
  }

  /// Starts or restarts it.
  void EnterSetupScene() {
    engine::SceneLoad::Now("setup");
    engine_.Step();
    StepUntil("GameApp");
  }

  void Step() { engine_.Step(); }

  static lua::State& Scripts() { return *game::LuaManager::Ins()->state(); }

  void StepUntil(std::string_view globalIsSet) {
    while (Scripts().Find(globalIsSet).isNil()) engine_.Step();
  }

  const support::LoopbackServer server;

 private:
  PackedGame game_;
  engine::Engine engine_;
};

}  // namespace bench
