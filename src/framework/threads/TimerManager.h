#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/singletons/MonoSingleton.h"

namespace game {

/// What the target of a `TimerInfo` offers.
class ITimerBehaviour {
 public:
  virtual ~ITimerBehaviour() = default;
  virtual void TimerUpdate() = 0;
};

// Made with `engine::Make`.
/// One entry of `TimerManager`, made by native code.
class TimerInfo : public engine::Object {
 public:
  TimerInfo(std::string label, engine::Object* timerTarget) : target(timerTarget), className(std::move(label)) {}

  /// How often it has run.
  std::int64_t tick = 0;
  /// Paused.
  bool stop = false;
  /// Marked for removal at the next run.
  bool delete_ = false;
  /// An `ITimerBehaviour`.
  engine::Ref<engine::Object> target;
  std::string className;

  static void Describe(meta::Class<TimerInfo, Object>& c);
};

/// Calls a list of targets at a fixed interval of game time.
class TimerManager : public MonoSingleton<TimerManager> {
 public:
  /// In seconds; takes effect at the next `StartTimer`. NaN is an error, as for every delay.
  float Interval = 0;

  /// Starts the timer at one second.
  void Init() override;
  void UnInit() override;

  /// Runs with the next frame and then every `value` seconds; NaN is an error, as for every delay.
  void StartTimer(float value);
  void StopTimer() { StopRoutine(repeating_); }

  /// A record is listed once.
  void AddTimerEvent(TimerInfo& info);
  /// These do nothing for a record that is not listed.
  void RemoveTimerEvent(TimerInfo* info);
  void StopTimerEvent(TimerInfo* info);
  /// Undoes both a pause and a removal that has not been carried out yet; nothing for a record that is not listed.
  void ResumeTimerEvent(TimerInfo* info);

  void OnDestroy() override;

  static void Describe(meta::Class<TimerManager, MonoSingleton<TimerManager>>& c);

 private:
  bool IsListed(const TimerInfo* info) const;
  void Run();

  std::vector<engine::AssetRef<TimerInfo>> objects;
  engine::RoutineHandle repeating_;
};

}  // namespace game
