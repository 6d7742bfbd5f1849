/*
 * Builds, copies and searches the time-ordered event list of a track. A template's track owns the
 * events it creates, while a clone takes its events from pools and gives them back on release. The
 * searches rest on the order that AddEvent and Clone keep. Playback state is reset on use and is
 * not part of what CopyData carries over.
 */
#include "actions/timeline/Track.h"

#include <algorithm>

#include "actions/timeline/Action.h"
#include "actions/timeline/DurationEvent.h"
#include "actions/timeline/Milliseconds.h"
#include "actions/timeline/TickEvent.h"
#include "engine/meta/Class.h"

namespace game {
namespace {

/// One frame at 30 frames a second, so that a step passes the last event before its track is stopped.
constexpr int kEndMargin = 33;

}  // namespace

// Creates one event just to ask whether its class supports edit mode; it is not added to the
// track.
Track::Track(Action& owner, const meta::Type& eventType)
    : action(&owner),
      isDurationEvent(eventType.IsA(meta::TypeOf<DurationEvent>())),
      eventType(&eventType),
      isCondition(eventType.IsA(meta::TypeOf<TickCondition>()) || eventType.IsA(meta::TypeOf<DurationCondition>())),
      supportEditMode(static_cast<BaseEvent&>(*eventType.create()).SupportEditMode()) {}

void Track::OnUse() {
  // Copying from a blank track resets the settings; the clock and flags follow separately because
  // CopyData leaves them alone.
  CopyData(Track());
  curTime = preExcuteTime = 0;
  started = condition = false;
  startCount = 0;
  trackIndex = -1;
}

void Track::OnRelease() {
  for (BaseEvent* event : trackEvents) event->Release();
  // Both lists point to the events just released, so neither may outlive this call.
  trackEvents.clear();
  activeEvents.clear();
  action = nullptr;
  waitForConditions = nullptr;
}

Track* Track::Clone() const {
  Track* copy = ClassObjPool<Track>::Get();
  copy->CopyData(*this);
  // The source is already in time order, so appending keeps it. Each copy must point to its new
  // track, not to the template's.
  for (const BaseEvent* event : trackEvents) copy->trackEvents.emplace_back(event->Clone())->track = copy;
  return copy;
}

void Track::CopyData(const Track& src) {
  // Carries over the fields that Describe marks as Saved. A new setting must be marked there or be
  // assigned below, or clones will lack it.
  meta::TypeOf<Track>().CopySaved(static_cast<Object*>(this), static_cast<const Object*>(&src));
  action = src.action;
  eventType = src.eventType;
  isDurationEvent = src.isDurationEvent;
  isCondition = src.isCondition;
  supportEditMode = src.supportEditMode;
  waitForConditions = src.waitForConditions;
}

BaseEvent* Track::AddEvent(int time, int length) {
  auto* event = static_cast<BaseEvent*>(ownEvents_.emplace_back(eventType->create()).get());
  event->time = time;
  event->track = this;
  if (isDurationEvent) static_cast<DurationEvent*>(event)->length = length;
  // Not clamped to the action, which a conditional track may yet lengthen and a parent may replace.
  trackEvents.insert(trackEvents.begin() + CountUpTo(time), event);
  return event;
}

// Doubles as the index of the first later event. With events at 0, 100, 100 and 200, time 100
// gives 3 and time 99 gives 1, so a caller passes one millisecond less to include events at the
// time itself.
int Track::CountUpTo(int time) const {
  const auto isLater = [](int limit, const BaseEvent* event) { return limit < event->time; };
  return static_cast<int>(std::upper_bound(trackEvents.begin(), trackEvents.end(), time, isLater) -
                          trackEvents.begin());
}

bool Track::LocateInsertPos(int time, int& result) const {
  result = CountUpTo(engine::Clamp(time, 0, Length()));
  return !trackEvents.empty();
}

bool Track::LocateEvent(int time, int& result) const {
  if (!LocateInsertPos(time, result)) return false;
  // In an action of length 1000 with events at 0 and 400, time 500 gives index 1, but time 1000
  // keeps the count, 2.
  if (time < Length() || trackEvents.back()->time >= Length()) --result;
  return true;
}

BaseEvent* Track::GetEvent(int index) const {
  return index >= 0 && index < GetEventsCount() ? trackEvents[index] : nullptr;
}

BaseEvent* Track::GetOffsetEvent(const BaseEvent* curEvent, int offset) const {
  const int index = GetIndexOfEvent(curEvent) + offset;
  const int count = GetEventsCount();
  // The remainder of a negative number is negative in C++, hence the second step: with 4 events,
  // index -1 becomes 3.
  return GetEvent(Loop() && count > 0 ? (index % count + count) % count : index);
}

int Track::GetIndexOfEvent(const BaseEvent* curEvent) const {
  // A missing event leaves the search at rend, which gives -1.
  return static_cast<int>(trackEvents.rend() - std::find(trackEvents.rbegin(), trackEvents.rend(), curEvent)) - 1;
}

bool Track::CheckConditions(const Action& owner) const { return !waitForConditions || owner.Meets(*waitForConditions); }

int Track::GetEventEndTime() const {
  if (trackEvents.empty()) return 0;
  const BaseEvent* last = trackEvents.back();
  return Later(isDurationEvent ? static_cast<const DurationEvent*>(last)->End() : last->time, kEndMargin);
}

int Track::Length() const { return action->length; }
bool Track::Loop() const { return action->loop; }

AssociatedNames Track::GetAssociatedActions() const { return Merged(trackEvents, &BaseEvent::GetAssociatedActions); }
AssociatedNames Track::GetAssociatedResources() const {
  return Merged(trackEvents, &BaseEvent::GetAssociatedResources);
}

void Track::Describe(meta::Class<Track, engine::Object>& c) {
  c.InNamespace("ZUB");
  c.Field<&Track::enabled>("enabled", Saved);
  c.Field<&Track::execOnActionCompleted>("execOnActionCompleted", Saved);
  c.Field<&Track::execOnForceStopped>("execOnForceStopped", Saved);
  c.Field<&Track::color>("color", Saved);
  c.Field<&Track::trackName>("trackName", Saved);
}

}  // namespace game
