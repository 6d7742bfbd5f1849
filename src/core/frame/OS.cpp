/*
 * Answers platform questions and keeps a copy of the frame clock in two atomics. The setters also
 * request the `ClockEnd` service, whose destructor zeroes the copy when the engine ends; the
 * getters touch only the atomics.
 */
#include "core/frame/OS.h"

#include <atomic>
#include <filesystem>

#include "engine/base/Service.h"
#include "engine/platform/Application.h"

namespace game {
namespace {

using engine::Application;
using engine::Platform;

constexpr int kBigMemoryMegabytes = 1536;

// Each value is atomic by itself, not the pair: a reader may get the time of one frame with the
// number of the next.
std::atomic<float> cachedTime = 0;
std::atomic<int> cachedFrameCount = 0;

/// Puts the clock back when the engine ends.
struct ClockEnd {
  ~ClockEnd() {
    cachedTime = 0;
    cachedFrameCount = 0;
  }
};

}  // namespace

bool OS::IsAndroid() { return Application::platform() == Platform::Android; }
bool OS::IsIPhonePlayer() { return Application::platform() == Platform::Ios; }

// The Windows editor counts as Windows too.
bool OS::IsWindows() {
  return Application::platform() == Platform::Windows || Application::platform() == Platform::WindowsEditor;
}

bool OS::IsBigMemory() { return engine::Device::systemMemorySize() > kBigMemoryMegabytes; }

float OS::time() { return cachedTime; }
int OS::frameCount() { return cachedFrameCount; }

void OS::setTime(float seconds) {
  engine::Service<ClockEnd>();
  cachedTime = seconds;
}

void OS::setFrameCount(int count) {
  engine::Service<ClockEnd>();
  cachedFrameCount = count;
}

void OS::Makedirs(const std::string& name) {
  if (!name.empty()) std::filesystem::create_directories(name);
}

// The parent must exist. A folder that is already there is no error.
void OS::Mkdir(const std::string& path) { std::filesystem::create_directory(path); }

}  // namespace game
