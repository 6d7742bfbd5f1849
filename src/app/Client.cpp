/*
 * Brings the program up in a fixed order and runs it: window, engine, class registration,
 * settings, screen, rendering, folders, start scene, main loop. An error on the way leaves as an
 * exception, and the locals are then torn down in reverse.
 */
#include "app/Client.h"

#include <filesystem>
#include <optional>

#include "app/boot/LauncherStep.h"
#include "app/boot/Setup.h"
#include "engine/assets/SceneLoad.h"
#include "engine/base/Error.h"
#include "engine/platform/Files.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Engine.h"
#include "launch/Register.h"
#include "world/Register.h"

namespace game {

using engine::Application;
using engine::Window;

void RegisterLayers() {
  RegisterWorld();
  RegisterLaunch();
  meta::Register<LauncherStep, Setup, Main>();
}

void RunClient(const Options& options) {
  engine::HandleSignals();

  // Declared before the engine so that it is destroyed after it. It stays empty in a headless run
  // that takes no screenshot.
  std::optional<Window> window;
  const bool headless = options.application.headless;
  if (!headless || !options.screenshot.empty() || options.input.takesScreenshots()) {
    window.emplace(headless ? Window::Mode::Offscreen : Window::Mode::Visible, options.width, options.height);
  }

  engine::Engine engine(options.step);
  RegisterLayers();
  Application::Configure(options.application);
  engine::Screen::Resize(options.width, options.height);
  engine::Rendering::Start();
  // Follows Configure, which receives the data folder among its settings. An existing folder is no
  // error.
  std::filesystem::create_directories(Application::persistentDataPath());
  std::filesystem::create_directories(Application::temporaryCachePath());
  if (!engine::SceneLoad::Now(options.scene)) throw engine::Error("Cannot open the start scene \"{}\"", options.scene);

  engine::RunMainLoop(engine, window ? &*window : nullptr, options.input, options.frames);
  // A screenshot path made the condition above create a window, even when headless, so the window
  // exists here.
  if (!options.screenshot.empty()) engine::files::Write(options.screenshot, window->Capture());
}

}  // namespace game
