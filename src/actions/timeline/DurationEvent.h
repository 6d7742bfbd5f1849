#pragma once

#include "actions/timeline/BaseEvent.h"

namespace game {

/// An event that is active for a while. Once entered it is left, at its end or when its track stops.
class DurationEvent : public BaseEvent {
 public:
  void OnUse() override;

  virtual void Enter(Action& /*action*/, Track& /*track*/) {}
  virtual void Leave(Action& /*action*/, Track& /*track*/) {}
  /// Every step in which it is the track's only active event.
  virtual void Process(Action& /*action*/, Track& /*track*/, int /*localTime*/) {}

  /// These stand in for the three above while events of the track overlap, and by default call them.
  virtual void EnterBlend(Action& action, Track& track, BaseEvent* prevEvent, int blendTime);
  virtual void LeaveBlend(Action& action, Track& track, BaseEvent* nextEvent, int blendTime);
  virtual void ProcessBlend(Action& action, Track& track, int localTime, DurationEvent* prevEvent, int prevLocalTime,
                            float blendWeight);

  virtual bool bScaleLength() const { return true; }

  float lengthSec() const { return FromThousandths(length); }

  /// Moving one end keeps the other, and pushes it along rather than passing it.
  int Start() const { return time; }
  int End() const;
  void setStart(int value);
  void setEnd(int value);

  template <class T>
  static constexpr unsigned TraitsOf() {
    return requires { Inherited(&T::Process), Inherited(&T::ProcessBlend); }
    ? 0 : kCalledEveryStep;
  }

  static void Describe(meta::Class<DurationEvent, BaseEvent>& c);

  int length = 0;  ///< milliseconds

 protected:
  DurationEvent() = default;

 private:
  /// Accepts a hook only while nobody has overridden it.
  template <class Hook>
  static void Inherited(Hook DurationEvent::*);
};

/// Keeps its track's condition flag at the answer of `Check` while it is active.
class DurationCondition : public DurationEvent {
 public:
  void Enter(Action& action, Track& track) override { Report(action, track); }
  void Leave(Action& action, Track& track) override { Report(action, track); }
  void Process(Action& action, Track& track, int /*localTime*/) override { Report(action, track); }
  virtual bool Check(Action& /*action*/, Track& /*track*/) { return true; }

  static void Describe(meta::Class<DurationCondition, DurationEvent>& c);

 protected:
  DurationCondition() = default;

 private:
  void Report(Action& action, Track& track);
};

}  // namespace game
