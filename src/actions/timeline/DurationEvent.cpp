/*
 * Supplies the default blend hooks, which fall back on the plain ones, and edits an event's span.
 * The span is stored as time and length, so its end is derived.
 */
#include "actions/timeline/DurationEvent.h"

#include <algorithm>

#include "actions/timeline/Action.h"
#include "actions/timeline/Milliseconds.h"
#include "engine/meta/Class.h"

namespace game {

void DurationEvent::OnUse() {
  BaseEvent::OnUse();
  length = 0;
}

void DurationEvent::EnterBlend(Action& action, Track& track, BaseEvent* /*prevEvent*/, int /*blendTime*/) {
  Enter(action, track);
}

void DurationEvent::LeaveBlend(Action& action, Track& track, BaseEvent* /*nextEvent*/, int /*blendTime*/) {
  Leave(action, track);
}

void DurationEvent::ProcessBlend(Action& action, Track& track, int localTime, DurationEvent* prevEvent,
                                 int prevLocalTime, float /*blendWeight*/) {
  // The earlier event goes first, so where both write the same value the later event's remains.
  if (prevEvent != nullptr) prevEvent->Process(action, track, prevLocalTime);
  Process(action, track, localTime);
}

int DurationEvent::End() const { return Later(time, length); }

void DurationEvent::setStart(int value) {
  // The length comes first because End still needs the old time. For 100 to 300, a start of 350
  // gives length 0 at 350.
  length = std::max(0, Since(value, End()));
  time = value;
}

void DurationEvent::setEnd(int value) {
  // Here time moves first: for 100 to 300, an end of 50 gives time 50 and length 0.
  time = std::min(time, value);
  length = Since(time, value);
}

// This also runs on leaving, so the flag keeps the last answer of Check rather than being cleared.
void DurationCondition::Report(Action& action, Track& track) { action.SetCondition(track, Check(action, track)); }

void DurationEvent::Describe(meta::Class<DurationEvent, BaseEvent>& c) {
  DescribeEvent(c);
  c.Field<&DurationEvent::length>("length", Saved);
}

void DurationCondition::Describe(meta::Class<DurationCondition, DurationEvent>& c) { DescribeEvent(c); }

}  // namespace game
