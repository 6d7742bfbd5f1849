#pragma once

#include "actions/timeline/BaseEvent.h"

namespace game {

/// An event that fires once, at its time.
class TickEvent : public BaseEvent {
 public:
  /// Every step from the time of the track's last event on, on that event, whether it has fired or not.
  virtual void PostProcess(Action& /*action*/, Track& /*track*/, int /*localTime*/) {}
  virtual void Process(Action& /*action*/, Track& /*track*/) {}
  /// The state between the previous event, at weight 0, and this one. The player never asks for it.
  virtual void ProcessBlend(Action& /*action*/, Track& /*track*/, TickEvent* /*prevEvent*/, float /*blendWeight*/) {}

  template <class T>
  static constexpr unsigned TraitsOf() {
    return requires { Inherited(&T::PostProcess); }
    ? 0 : kCalledEveryStep;
  }

  static void Describe(meta::Class<TickEvent, BaseEvent>& c);

 protected:
  TickEvent() = default;

 private:
  /// Accepts a hook only while nobody has overridden it.
  template <class Hook>
  static void Inherited(Hook TickEvent::*);
};

/// Sets its track's condition flag to the answer of `Check` when it fires.
class TickCondition : public TickEvent {
 public:
  void Process(Action& action, Track& track) override;
  virtual bool Check(Action& /*action*/, Track& /*track*/) { return true; }

  static void Describe(meta::Class<TickCondition, TickEvent>& c);

 protected:
  TickCondition() = default;
};

}  // namespace game
