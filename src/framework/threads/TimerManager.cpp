/*
 * Calls a list of targets at a fixed interval. `Init` starts a repeating routine whose `Run` walks
 * the records, updates their targets and then drops the marked ones. Removing, pausing and
 * resuming only set flags on a listed record, so they never shift the list under a running walk.
 */
#include "framework/threads/TimerManager.h"

#include <algorithm>

#include "core/log/DebugLog.h"
#include "core/settings/AppConst.h"
#include "engine/platform/Time.h"

namespace game {
namespace {

/// Kept as given, as `StartTimer` keeps it.
float CheckedInterval(float seconds) {
  engine::Time::CheckedDelay(seconds);
  return seconds;
}

}  // namespace

void TimerManager::Init() {
  MonoSingleton::Init();
  StartTimer(AppConst::TimerInterval);
}

void TimerManager::UnInit() {
  MonoSingleton::UnInit();
  StopTimer();
  objects.clear();
}

void TimerManager::OnDestroy() {
  UnInit();
  DebugLog::Log("~TimerManager was destroyed");
  MonoSingleton::OnDestroy();
}

void TimerManager::StartTimer(float value) {
  // Checked first, so that a rejected value leaves the running timer and `Interval` as they were.
  CheckedInterval(value);
  StopTimer();
  Interval = value;
  repeating_ = InvokeRepeating([this] { Run(); }, 0, value);
}

bool TimerManager::IsListed(const TimerInfo* info) const {
  return info != nullptr && std::find(objects.begin(), objects.end(), info) != objects.end();
}

void TimerManager::AddTimerEvent(TimerInfo& info) {
  // Adding a listed record again changes nothing, not even its flags.
  if (!IsListed(&info)) objects.emplace_back(info);
}

void TimerManager::RemoveTimerEvent(TimerInfo* info) {
  if (IsListed(info)) info->delete_ = true;
}

void TimerManager::StopTimerEvent(TimerInfo* info) {
  if (IsListed(info)) info->stop = true;
}

void TimerManager::ResumeTimerEvent(TimerInfo* info) {
  if (IsListed(info)) info->stop = info->delete_ = false;
}

void TimerManager::Run() {
  // By index: a target may add records or empty the list.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    TimerInfo* info = objects[i];
    if (info == nullptr || info->delete_ || info->stop) continue;
    auto* target = dynamic_cast<ITimerBehaviour*>(info->target.get());
    // `tick` counts successful updates only; after a failed one the record stays listed and is
    // tried again at the next run.
    if (target && engine::Guarded([target] { target->TimerUpdate(); })) ++info->tick;
  }
  // Erasing waits until the walk is over, so indices stay valid. A record marked by a target
  // during this run goes now, while one added meanwhile has already had its turn.
  std::erase_if(objects, [](const TimerInfo* info) { return info == nullptr || info->delete_; });
}

void TimerInfo::Describe(meta::Class<TimerInfo, Object>& c) { c.InNamespace("ClientFramework"); }

void TimerManager::Describe(meta::Class<TimerManager, MonoSingleton<TimerManager>>& c) {
  c.Publish("ClientFramework");
  c.Field<&TimerManager::Interval, &CheckedInterval>("Interval", Script);
  c.Method<&TimerManager::StartTimer>("StartTimer");
  c.Method<&TimerManager::StopTimer>("StopTimer");
  c.Method<&TimerManager::AddTimerEvent>("AddTimerEvent");
  c.Method<&TimerManager::RemoveTimerEvent>("RemoveTimerEvent");
  c.Method<&TimerManager::StopTimerEvent>("StopTimerEvent");
  c.Method<&TimerManager::ResumeTimerEvent>("ResumeTimerEvent");
}

}  // namespace game
