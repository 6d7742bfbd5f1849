#include "core/frame/OS.h"

#include <atomic>
#include <cstdint>
#include <filesystem>

#include <unistd.h>

#include "engine/base/Service.h"

namespace game {
namespace {

constexpr std::int64_t kBigMemoryBytes = std::int64_t{1536} << 20;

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

bool OS::IsBigMemory() { return sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) > kBigMemoryBytes; }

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

void OS::Mkdir(const std::string& path) { std::filesystem::create_directory(path); }

}  // namespace game
