/*
 * Runs a track's clock and makes the calls that fall due on its events. A step is BeginStep, which
 * sets the window and the first event to look at, then one or more calls of PassUpTo, then
 * FinishStep. NextDue lets the action interleave several tracks between those calls. Event code
 * may stop the track or end the action in the middle of a step, so the loops check for that after
 * each call.
 */
#include <algorithm>
#include <climits>

#include "actions/timeline/Action.h"
#include "actions/timeline/DurationEvent.h"
#include "actions/timeline/Milliseconds.h"
#include "actions/timeline/TickEvent.h"
#include "actions/timeline/Track.h"
#include "engine/base/Log.h"

namespace game {

using engine::Guarded;

void Track::Start(Action& owner) {
  if (!enabled) return;
  // A condition track's flag is left for its events to set.
  if (!isCondition) owner.SetCondition(*this, true);
  curTime = preExcuteTime = 0;
  started = true;
  ++startCount;
  owner.Wake();
}

void Track::Stop(Action& owner) {
  // Clearing the flag first makes a second Stop, perhaps from an event that is being left, return
  // at once.
  if (!std::exchange(started, false)) return;
  while (!activeEvents.empty()) {
    DurationEvent* event = activeEvents.front();
    activeEvents.erase(activeEvents.begin());
    Guarded([&] { event->Leave(owner, *this); });
  }
  if (!isCondition) owner.SetCondition(*this, false);
}

void Track::Process(int time) {
  BeginStep(time);
  PassUpTo(INT_MAX);
  FinishStep();
}

void Track::ProcessCompletion() {
  BeginStep(Length());
  if (!stepReached_) return;
  const bool wasStarted = started;
  for (int index = std::max(0, GetEventsCount() - 2); index < GetEventsCount(); ++index) {
    // Stop has already left the active events, so a duration track must not enter another.
    if (isDurationEvent && wasStarted && !started) return;
    BaseEvent& event = *trackEvents[index];
    Begin(event, wasStarted);
    // The conditions may have refused the event, so it is left here only if it was really entered.
    const auto active = std::find(activeEvents.begin(), activeEvents.end(), &event);
    if (active != activeEvents.end() && CheckSkip(curTime, (*active)->End())) Leave(**active);
  }
  FinishStep();
}

void Track::BeginStep(int time) {
  preExcuteTime = std::exchange(curTime, time);
  // The first event at or after the window's start. For a window from 100 to 150 this includes an
  // event at 100, which the window before it left out.
  nextEvent_ = CountUpTo(Later(preExcuteTime, -1));
  stepReached_ = !trackEvents.empty() && trackEvents.front()->time <= std::min(curTime, Length());
  stepFinished_ = false;
}

int Track::NextDue() const {
  if (!stepReached_) return INT_MAX;
  const BaseEvent* starting = GetEvent(nextEvent_);
  const DurationEvent* ending = FirstToEnd();
  const int due = starting != nullptr && starting->time < curTime ? starting->time : INT_MAX;
  return ending != nullptr ? std::min(due, ending->End()) : due;
}

void Track::PassUpTo(int time) {
  if (!stepReached_) return;
  const bool wasStarted = started;
  const bool wasEnding = action->nextDestroy;
  int now = 0;
  // Decides whether the call due at this time may still happen. If the first of tick events at
  // 100, 100 and 120 stops the track, the second still fires and the third does not.
  const auto goesOnTo = [&](int at) {
    const bool stopped = wasStarted && !started;
    if (at > time || (stopped && isDurationEvent)) return false;
    if ((stopped || action->nextDestroy != wasEnding) && at != now) return false;
    now = at;
    return true;
  };
  while (true) {
    BaseEvent* starting = GetEvent(nextEvent_);
    if (starting != nullptr && starting->time >= curTime) starting = nullptr;
    DurationEvent* ending = FirstToEnd();
    // At equal times the ending wins, so an event that ends at 300 is left before one starting at
    // 300 enters, and the two do not blend.
    if (ending != nullptr && (starting == nullptr || ending->End() <= starting->time)) {
      if (!goesOnTo(ending->End())) return;
      Leave(*ending);
    } else {
      if (starting == nullptr || !goesOnTo(starting->time)) return;
      ++nextEvent_;
      Begin(*starting, wasStarted);
    }
  }
}

void Track::FinishStep() {
  stepFinished_ = true;
  if (!stepReached_) return;
  if (isDurationEvent) return ProcessActive();
  auto& last = static_cast<TickEvent&>(*trackEvents.back());
  // At the action's end the call is made even if the last event lies later, and its local time is
  // then negative.
  if (last.time > curTime && curTime < Length()) return;
  Guarded([&] { last.PostProcess(*action, *this, Since(last.time, curTime)); });
}

DurationEvent* Track::FirstToEnd() const {
  DurationEvent* first = nullptr;
  for (DurationEvent* event : activeEvents) {
    const int end = event->End();
    // Negative lengths are passed over here. Of several with the same end, the one entered first
    // is left first.
    if (event->length >= 0 && CheckSkip(curTime, end) && (first == nullptr || end < first->End())) first = event;
  }
  return first;
}

void Track::Begin(BaseEvent& event, bool wasStarted) {
  if (!CheckSkip(curTime, event.time) || !event.CheckConditions(*action)) return;
  if (!isDurationEvent) {
    Guarded([&] { static_cast<TickEvent&>(event).Process(*action, *this); });
    return;
  }
  auto& entered = static_cast<DurationEvent&>(event);
  Enter(entered);
  // The stop came before the event counted as active.
  if (wasStarted && !started) Leave(entered);
}

int Track::QuietUntil() const {
  if (!started) return INT_MAX;
  const bool everyStep = (eventType->traits & BaseEvent::kCalledEveryStep) != 0;
  // A conditional track's own clock has to follow every step.
  if (waitForConditions || (everyStep && !activeEvents.empty())) return -1;

  const BaseEvent* next = GetEvent(CountUpTo(Later(curTime, -1)));
  // The window leaves out its end: with the next event at 250, a step to 250 calls nothing and one
  // to 251 fires it.
  int quiet = next != nullptr ? next->time : INT_MAX;
  // PostProcess already comes when the clock stands at the last event's time, so quiet ends one
  // millisecond before it.
  if (everyStep && !isDurationEvent && !trackEvents.empty())
    quiet = std::min(quiet, Later(trackEvents.back()->time, -1));
  for (const DurationEvent* event : activeEvents) quiet = std::min(quiet, event->End());
  return quiet;
}

void Track::Enter(DurationEvent& event) {
  Guarded([&] {
    if (activeEvents.empty()) return event.Enter(*action, *this);
    // The last argument is the overlap: 100 for an event at 400 while the first active one ends at
    // 500.
    event.EnterBlend(*action, *this, activeEvents[0], Since(event.time, activeEvents[0]->End()));
  });
  // Listed after the call, so a Stop made while entering does not find the event; Begin leaves it
  // instead.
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
  // With three or more events active, none of them is processed.
  if (activeEvents.empty() || activeEvents.size() > 2) return;
  DurationEvent& earlier = *activeEvents.front();
  DurationEvent& later = *activeEvents.back();
  // Adds a lap: at length 1000, an event at 900 seen from clock 100 has run -800 + 1000 = 200.
  const auto wrapped = [this](int span, bool wraps) { return wraps ? Later(span, Length()) : span; };
  if (!IsBlending()) {
    Guarded([&] { later.Process(*action, *this, wrapped(Since(later.time, curTime), curTime < later.time)); });
    return;
  }

  // An event that does not start before the later one counts as having started one lap of the action ago.
  const bool lapApart = earlier.time >= later.time;
  // The clock is already in the next lap while the earlier event still runs past the action's end.
  const bool clockWrapped = !lapApart && earlier.End() >= Length() && curTime < later.time;
  const int localTime = wrapped(Since(later.time, curTime), clockWrapped);
  const int prevLocalTime = wrapped(Since(earlier.time, curTime), clockWrapped || lapApart);
  const int overlap = Since(wrapped(later.time, lapApart), earlier.End());
  // If the later event starts at 400 and the earlier ends at 500, clock 450 gives 50 / 100 = 0.5.
  // Without an overlap the weight is 0, which also avoids dividing by zero.
  const float weight = overlap > 0 ? static_cast<float>(localTime) / static_cast<float>(overlap) : 0;
  Guarded([&] { later.ProcessBlend(*action, *this, localTime, &earlier, prevLocalTime, weight); });
}

}  // namespace game
