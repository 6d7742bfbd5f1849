#include "engine/platform/MainLoop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Time.h"
#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// A script that never returns must not make the process deaf to signals.
constexpr unsigned kSecondsToQuit = 15;

std::atomic<bool> signalled = false;

void OnSignal(int) {
  if (!signalled.exchange(true)) alarm(kSecondsToQuit);
}

Clock::duration FrameLength(const Window* window) {
  int rate = Application::targetFrameRate();
  if (rate <= 0) rate = window ? window->refreshRate() : Window::kUsualRefreshRate;
  return Clock::duration(std::chrono::seconds(1)) / rate;
}

}  // namespace

void HandleSignals() {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGPIPE, SIG_IGN);
}

void RunMainLoop(Engine& engine, Window* window, InputReplay replay, std::optional<std::int64_t> frames) {
  const LogListener listener([&](const LogEntry& entry) { replay.Hear(entry.message); });
  Clock::time_point due = Clock::now();
  for (std::int64_t frame = 1;; ++frame) {
    if (window) window->PumpEvents();
    const std::vector<std::string> screenshots = replay.FeedUpTo(frame);
    if (signalled || frame == frames) Application::Quit();

    const bool runs = !Application::paused() || Application::runInBackground() || Application::quitting();
    if (runs) engine.Step();
    for (const std::string& file : screenshots) {
      if (window) Guarded([&] { files::Write(file, window->Capture()); });
    }
    if (Application::quitting()) return;
    if (runs && window) window->Present();

    // A paused window is no frame, and waiting for it to return must not spin.
    if (Time::manualStep() && (runs || !window)) continue;
    // Counted from when the frame was due, so that oversleeping does not add up; a late frame is not made up for.
    due = std::max(due + FrameLength(window), Clock::now());
    std::this_thread::sleep_until(due);
  }
}

}  // namespace engine
