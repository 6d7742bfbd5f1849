#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actions/timeline/BaseEvent.h"
#include "engine/math/Color.h"

namespace game {

class DurationEvent;

/// Actions and tracks begin on a cache line, so that what a step reads of each fills no more than two.
inline constexpr std::size_t kCacheLine = 64;

/// One row of an action: events of one class in time order, and a clock that passes them. Times are milliseconds.
class alignas(kCacheLine) Track : public PooledClassObject, public engine::Object {
 public:
  Track() = default;
  /// A template's track; `eventType` is a concrete event class.
  Track(Action& owner, const meta::Type& eventType);

  void OnUse() override;
  void OnRelease() override;

  /// A copy from the pool, with copies of the events.
  Track* Clone() const;

  /// Adds a new event behind those of equal or earlier time. For templates.
  BaseEvent* AddEvent(int time, int length);

  /// The index of the last event at or before a time, which is clamped to the action: -1 before the first event, and
  /// the event count at the action's end when the last event lies before that. False without events.
  bool LocateEvent(int time, int& result) const;
  bool LocateInsertPos(int time, int& result) const;

  /// Null outside the list.
  BaseEvent* GetEvent(int index) const;
  /// Wraps around when the action loops.
  BaseEvent* GetOffsetEvent(const BaseEvent* curEvent, int offset) const;
  int GetIndexOfEvent(const BaseEvent* curEvent) const;
  int GetEventsCount() const { return static_cast<int>(trackEvents.size()); }

  /// Does nothing to a disabled track.
  void Start(Action& owner);
  /// Leaves the active events. An event may stop its own track.
  void Stop(Action& owner);

  /// Moves the clock, and fires, enters and leaves in time order all that lies in the window: from the old time up to,
  /// but without, the new one.
  void Process(int time);
  /// The one pass of a completion track: as `Process` to the action's end, but it only looks at the last two events.
  void ProcessCompletion();

  /// `Process` in pieces, for an action that takes its tracks through a step together, in time order.
  /// Moves the clock, so that the window ends at `time`.
  void BeginStep(int time);
  /// The track's time of the next call in the window, or `INT_MAX` when none is left.
  int NextDue() const;
  /// Makes the calls of the window up to `time`, that one included, in time order. After a stop only what falls in the
  /// same millisecond still happens, and a stopped track enters nothing.
  void PassUpTo(int time);
  /// The calls that come once in every step.
  void FinishStep();
  /// The time up to which the action's clock can move without this track having anything to call.
  int QuietUntil() const;
  /// Whether `checkTime` lies in the window that ends at `time`.
  bool CheckSkip(int time, int checkTime) const { return preExcuteTime <= checkTime && checkTime < time; }

  bool CheckConditions(const Action& owner) const;
  /// One frame past the end of the last event.
  int GetEventEndTime() const;

  void DoLoop() {}
  bool SupportEditMode() const { return supportEditMode; }
  int Length() const;
  bool Loop() const;
  bool IsDurationEvent() const { return isDurationEvent; }
  const meta::Type* EventType() const { return eventType; }
  bool IsBlending() const { return activeEvents.size() > 1; }
  /// Whether it runs in the forced stop instead of with the action.
  bool IsCompletion() const { return execOnActionCompleted || execOnForceStopped; }

  AssociatedNames GetAssociatedActions() const;
  AssociatedNames GetAssociatedResources() const;

  static void Describe(meta::Class<Track, engine::Object>& c);

  // What every step reads comes first.
  Action* action = nullptr;
  int curTime = 0;
  int preExcuteTime = 0;
  bool started = false;
  bool isDurationEvent = false;
  /// Set through `Action::SetCondition`: true while the track runs, or what its condition events last reported.
  bool condition = false;
  Conditions waitForConditions;
  std::vector<BaseEvent*> trackEvents;
  /// Entered and not yet left, in the order they were entered.
  std::vector<DurationEvent*> activeEvents;

 private:
  friend class Action;
  // The step under way, beside what it reads. The action places the track's clock on its own by `stepOffset_`: action
  // time − track time.
  int nextEvent_ = 0;
  int stepOffset_ = 0;
  bool stepReached_ = false;
  bool stepFinished_ = false;

 public:
  const meta::Type* eventType = nullptr;
  bool isCondition = false;
  bool supportEditMode = false;
  bool enabled = false;
  bool execOnActionCompleted = false;
  bool execOnForceStopped = false;
  unsigned startCount = 0;
  int trackIndex = -1;
  engine::Color color{1, 0, 0, 1};
  std::string trackName;

 private:
  /// Takes everything but the events and the running state from `src`.
  void CopyData(const Track& src);
  int CountUpTo(int time) const;

  DurationEvent* FirstToEnd() const;
  /// Fires a tick event, or enters a duration event, when it lies in the window and its conditions hold.
  void Begin(BaseEvent& event, bool wasStarted);
  void Enter(DurationEvent& event);
  void Leave(DurationEvent& event);
  void ProcessActive();

  /// A template's events; a copy's belong to their pools.
  std::vector<std::unique_ptr<engine::Object>> ownEvents_;
};

}  // namespace game
