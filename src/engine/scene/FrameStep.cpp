/*
 * Keeps one roster of steps per phase in a service. A step joins its phase's roster when
 * constructed, and Run calls the work in that order.
 */
#include "engine/scene/FrameStep.h"

#include <array>

#include "engine/base/Service.h"

namespace engine {
namespace {

struct Steps {
  // Present must stay the last phase, as it sets the size.
  std::array<Roster<FrameStep>, static_cast<std::size_t>(Phase::Present) + 1> byPhase;
};

Roster<FrameStep>& StepsOf(Phase phase) { return Service<Steps>().byPhase[static_cast<std::size_t>(phase)]; }

}  // namespace

FrameStep::FrameStep(Phase phase, std::function<void()> work) : work_(std::move(work)) {
  seat_.Join(StepsOf(phase), *this);
}

void FrameStep::Run(Phase phase) {
  StepsOf(phase).ForEach([](FrameStep& step) { step.work_(); });
}

}  // namespace engine
