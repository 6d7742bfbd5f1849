#include <algorithm>

#include "actions/timeline/Action.h"
#include "actions/timeline/DurationEvent.h"
#include "actions/timeline/Milliseconds.h"
#include "actions/timeline/TickEvent.h"
#include "actions/timeline/Track.h"
#include "engine/base/Log.h"

namespace game {

using engine::Guarded;

/// One move of a track's clock. It ends early where an event stops the track or the action, as short steps would.
class Track::Step {
 public:
  Step(Track& track, int time)
      : track_(track), action_(*track.action), wasStarted_(track.started), wasEnding_(action_.nextDestroy) {
    track.preExcuteTime = std::exchange(track.curTime, time);
  }

  /// Whether the clock has reached any event at all.
  bool reached() const {
    return !events().empty() && events().front()->time <= std::min(track_.curTime, action_.length);
  }

  void PassInTimeOrder() {
    int next = track_.CountUpTo(Later(track_.preExcuteTime, -1));
    while (true) {
      BaseEvent* starting = track_.GetEvent(next);
      if (starting != nullptr && starting->time >= track_.curTime) starting = nullptr;
      DurationEvent* ending = FirstToEnd();
      if (ending != nullptr && (starting == nullptr || ending->End() <= starting->time)) {
        if (!GoesOnTo(ending->End())) return;
        track_.Leave(*ending);
      } else {
        if (starting == nullptr || !GoesOnTo(starting->time)) return;
        Begin(*starting);
        ++next;
      }
    }
  }

  void PassLastTwo() {
    for (int index = std::max(0, track_.GetEventsCount() - 2); index < track_.GetEventsCount(); ++index) {
      if (track_.isDurationEvent && stopped()) return;
      BaseEvent& event = *events()[index];
      Begin(event);
      const auto active = std::find(track_.activeEvents.begin(), track_.activeEvents.end(), &event);
      if (active != track_.activeEvents.end() && InWindow((*active)->End())) track_.Leave(**active);
    }
  }

  /// The calls that come once in every step.
  void Finish() {
    if (track_.isDurationEvent) return track_.ProcessActive();
    auto& last = static_cast<TickEvent&>(*events().back());
    if (last.time > track_.curTime && track_.curTime < action_.length) return;
    Guarded([&] { last.PostProcess(action_, track_, Since(last.time, track_.curTime)); });
  }

 private:
  const std::vector<BaseEvent*>& events() const { return track_.trackEvents; }
  bool InWindow(int time) const { return track_.CheckSkip(track_.curTime, time); }
  bool stopped() const { return wasStarted_ && !track_.started; }

  /// After a stop only what is due in the same millisecond still happens, and a stopped track enters nothing.
  bool GoesOnTo(int time) {
    if (stopped() && track_.isDurationEvent) return false;
    if ((stopped() || action_.nextDestroy != wasEnding_) && time != now_) return false;
    now_ = time;
    return true;
  }

  DurationEvent* FirstToEnd() const {
    DurationEvent* first = nullptr;
    for (DurationEvent* event : track_.activeEvents) {
      const int end = event->End();
      if (event->length >= 0 && InWindow(end) && (first == nullptr || end < first->End())) first = event;
    }
    return first;
  }

  void Begin(BaseEvent& event) {
    if (!InWindow(event.time) || !event.CheckConditions(action_)) return;
    if (!track_.isDurationEvent) {
      Guarded([&] { static_cast<TickEvent&>(event).Process(action_, track_); });
      return;
    }
    auto& entered = static_cast<DurationEvent&>(event);
    track_.Enter(entered);
    // The stop came before the event counted as active.
    if (stopped()) track_.Leave(entered);
  }

  Track& track_;
  Action& action_;
  bool wasStarted_;
  bool wasEnding_;
  int now_ = 0;
};

void Track::Start(Action& owner) {
  if (!enabled) return;
  if (!isCondition) owner.SetCondition(*this, true);
  curTime = preExcuteTime = 0;
  started = true;
  ++startCount;
  owner.Wake();
}

void Track::Stop(Action& owner) {
  if (!std::exchange(started, false)) return;
  while (!activeEvents.empty()) {
    DurationEvent* event = activeEvents.front();
    activeEvents.erase(activeEvents.begin());
    Guarded([&] { event->Leave(owner, *this); });
  }
  if (!isCondition) owner.SetCondition(*this, false);
}

void Track::Process(int time) {
  Step step(*this, time);
  if (!step.reached()) return;
  step.PassInTimeOrder();
  step.Finish();
}

void Track::ProcessCompletion() {
  Step step(*this, Length());
  if (!step.reached()) return;
  step.PassLastTwo();
  step.Finish();
}

int Track::QuietUntil() const {
  if (!started) return INT_MAX;
  const bool everyStep = (eventType->traits & BaseEvent::kCalledEveryStep) != 0;
  // A conditional track's own clock has to follow every step.
  if (waitForConditions || (everyStep && !activeEvents.empty())) return -1;

  const BaseEvent* next = GetEvent(CountUpTo(Later(curTime, -1)));
  int quiet = next != nullptr ? next->time : INT_MAX;
  if (everyStep && !isDurationEvent && !trackEvents.empty())
    quiet = std::min(quiet, Later(trackEvents.back()->time, -1));
  for (const DurationEvent* event : activeEvents) quiet = std::min(quiet, event->End());
  return quiet;
}

void Track::Enter(DurationEvent& event) {
  Guarded([&] {
    if (activeEvents.empty()) return event.Enter(*action, *this);
    event.EnterBlend(*action, *this, activeEvents[0], Since(event.time, activeEvents[0]->End()));
  });
  activeEvents.push_back(&event);
}

void Track::Leave(DurationEvent& event) {
  DurationEvent* second = IsBlending() ? activeEvents[1] : nullptr;
  // Off the list first, or an event that stops its track on leaving would leave twice.
  std::erase(activeEvents, &event);
  Guarded([&] {
    if (second == nullptr) return event.Leave(*action, *this);
    event.LeaveBlend(*action, *this, second, Since(second->time, event.End()));
  });
}

void Track::ProcessActive() {
  if (activeEvents.empty() || activeEvents.size() > 2) return;
  DurationEvent& earlier = *activeEvents.front();
  DurationEvent& later = *activeEvents.back();
  const auto wrapped = [this](int span, bool wraps) { return wraps ? Later(span, Length()) : span; };
  if (!IsBlending()) {
    Guarded([&] { later.Process(*action, *this, wrapped(Since(later.time, curTime), curTime < later.time)); });
    return;
  }

  // An event that does not start before the later one counts as having started one lap of the action ago.
  const bool lapApart = earlier.time >= later.time;
  const bool clockWrapped = !lapApart && earlier.End() >= Length() && curTime < later.time;
  const int localTime = wrapped(Since(later.time, curTime), clockWrapped);
  const int prevLocalTime = wrapped(Since(earlier.time, curTime), clockWrapped || lapApart);
  const int overlap = Since(wrapped(later.time, lapApart), earlier.End());
  const float weight = overlap > 0 ? static_cast<float>(localTime) / static_cast<float>(overlap) : 0;
  Guarded([&] { later.ProcessBlend(*action, *this, localTime, &earlier, prevLocalTime, weight); });
}

}  // namespace game
