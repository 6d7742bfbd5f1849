#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>

#include "core/files/FileTools.h"
#include "core/files/PathUtil.h"
#include "core/settings/AppConst.h"
#include "framework/Register.h"
#include "framework/game/CoreSystems.h"
#include "framework/game/FrameDriver.h"
#include "framework/lua/LuaManager.h"
#include "framework/resources/ResourceManager.h"
#include "support/ContentTest.h"
#include "support/SmallGame.h"

namespace support {

/// Packs a small game from strings and runs it in this process. For the framework's tests and those above it; the
/// fixture of a higher layer calls that layer's `Register…` in its constructor.
///
///     Boot({{"lua/Main.lua", "GameApp = {}"}, {"assets/ui/shop/Shop.prefab", R"({"name": "Shop"})"}});
///     Lua("ClientFramework.ResourceManager.Ins:LoadPrefab('ui/shop', 'Shop')");
class GameTest : public ContentTest {
 protected:
  GameTest() { game::RegisterFramework(); }

  /// Packs `SmallGame(files)`, starts the core managers under "BootObj" and steps until "Main.lua" has run.
  void Boot(const SourceFiles& files = {}) {
    Install(files);
    StartManagers();
    AwaitScripts();
  }

  /// Restarts in place, and steps until "Main.lua" has run again.
  void Restart() {
    game::CoreSystems::Restart();
    AwaitScripts();
  }

  /// Steps until `done` holds, for what other threads must do first; throws after ten seconds of real time.
  void StepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (; !done(); Step()) {
      if (std::chrono::steady_clock::now() > deadline)
        throw std::runtime_error("What the test waits for did not happen");
    }
  }

  /// Once the game runs, `Lua` and its kin use the game's own state.
  lua::State& luaState() override {
    if (!game::LuaManager::HasInstance()) return ContentTest::luaState();
    lua::State* state = game::LuaManager::Ins()->state();
    if (state == nullptr) throw std::runtime_error("The game's Lua state is closed");
    return *state;
  }

  // The steps of `Boot`, for a test that must come between them.

  void Install(const SourceFiles& files = {}) {
    Pack(SmallGame(files));
    game::FileTools::WriteFile(game::PathUtil::ConfigPath() + "resver.zqt", "RESOURCE_VERSION=1\n");
  }

  static void StartManagers() {
    engine::SceneObject& boot = engine::SceneObject::New(game::AppConst::BOOT_OBJ);
    boot.KeepAcrossScenes();
    boot.AddComponent<FrameServices>();
    game::CoreSystems::Create(game::CoreSystems::kStartOrder);
  }

  void AwaitScripts() {
    // This request is answered after the game manager's own.
    const auto started = std::make_shared<bool>();
    game::ResourceManager::Ins()->Initialize(game::AppConst::AssetDir, [started] { *started = true; });
    StepUntil([&] { return *started; });
  }

 private:
  struct FrameServices : engine::Component {
    void Update() override { game::TickFrameServices(); }
    static void Describe(meta::Class<FrameServices, Component>&) {}
  };
};

}  // namespace support
