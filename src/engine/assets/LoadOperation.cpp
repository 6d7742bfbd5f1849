/*
 * Drives the loads that run over frames. Start hands a load to the RunningLoads service, whose
 * frame step calls Advance until the load is done or throws. Prefetch is the background part: Add
 * queues files, and its Advance follows the references of finished ones, which may queue more.
 */
#include "engine/assets/LoadOperation.h"

#include <algorithm>
#include <chrono>

#include "engine/assets/AssetResolver.h"
#include "engine/assets/ContentNames.h"
#include "engine/assets/LoadingThread.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/platform/Application.h"
#include "engine/platform/Time.h"
#include "engine/scene/FrameStep.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

Clock::duration BudgetOf(LoadingPriority priority) {
  if (priority == LoadingPriority::High) return 50ms;
  if (priority == LoadingPriority::Normal) return 10ms;
  return priority == LoadingPriority::BelowNormal ? 4ms : 2ms;
}

}  // namespace

class RunningLoads {
 public:
  void Add(LoadOperation& load) { loads_.emplace_back(load); }

 private:
  void Advance() {
    const Clock::time_point deadline = Clock::now() + BudgetOf(Application::loadingPriority());
    // By index: a scene that opens may start more loads, which wait for the next frame.
    for (size_t i = 0, count = loads_.size(); i < count; ++i) {
      // Refers to the load and not to the list's element, so it stays valid when a load started
      // meanwhile makes the list grow.
      LoadOperation& load = *loads_[i];
      try {
        load.done_ = load.Advance();
      } catch (const std::exception& error) {
        load.done_ = true;
        Log::Error("{}", error.what());
      }
      // Only a load that is done can end the round, once the time is up; the later ones then wait
      // for the next frame. On the manual clock the budget does not count.
      if (load.done_ && !Time::manualStep() && Clock::now() > deadline) break;
    }
    std::erase_if(loads_, [](const AssetRef<LoadOperation>& load) { return load->isDone(); });
  }

  std::vector<AssetRef<LoadOperation>> loads_;
  FrameStep step_{Phase::Loading, [this] { Advance(); }};
};

void LoadOperation::Start() { Service<RunningLoads>().Add(*this); }

void Prefetch::Add(AssetLibrary& library, std::string_view name, const meta::Type& type) {
  for (const Preparation& file : library.Prepare(name, type)) {
    // Dropping known files also ends the walk when files refer to each other in a circle.
    if (known_.insert(file).second) files_.push_back(file);
  }
}

// Takes files strictly in order, so an unfinished one holds back those behind it. Follow gets a
// copy of the entry, because it may add to `files_` and move the elements.
bool Prefetch::Advance() {
  while (ready_ < files_.size() && LoadingThread::Finished(*files_[ready_])) Follow(Preparation(files_[ready_++]));
  const bool finished = ready_ == files_.size();
  // With 2 of 4 files ready this is 0.5; if two more turn up, 2 of 6 would be less, so 0.5 stays.
  progress_ = finished ? 1 : std::max(progress_, static_cast<float>(ready_) / static_cast<float>(files_.size()));
  return finished;
}

void Prefetch::Follow(const Preparation& file) {
  try {
    // `get` rethrows what went wrong in the preparation. Any fault here skips the rest of this
    // file's references.
    for (const std::string& reference : file->get().references) {
      const AssetAddress address = AssetAddress::Parse(reference);
      Add(AssetResolver::LibraryOf(address), address.name, meta::TypeOf<Object>());
    }
  } catch (const std::exception&) {
    // The load meets the same fault, and knows which keys lead to it.
  }
}

}  // namespace engine
