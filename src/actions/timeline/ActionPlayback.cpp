#include <algorithm>

#include "actions/timeline/Action.h"
#include "actions/timeline/ActionManager.h"
#include "actions/timeline/Milliseconds.h"
#include "engine/base/Log.h"
#include "engine/platform/Time.h"

namespace game {
namespace {

bool InFrameMode() {
  const ActionManager* manager = ActionManager::Existing();
  return manager == nullptr || manager->frameMode;
}

}  // namespace

void Action::ForceStart() {
  time = 0;
  started = true;
  for (Track* track : tracks) {
    if (!track->waitForConditions && !track->IsCompletion()) track->Start(*this);
  }
}

void Action::UpdateLogic(int nDelta) {
  if (!enabled || playSpeed.IsZero() || !InFrameMode()) return;
  if (!started) ForceStart();
  if (playSpeed.nom != playSpeed.den) nDelta = (playSpeed * nDelta).integer();
  ForceUpdate(Later(time, std::max(0, nDelta)));
}

void Action::Update() {
  if (!enabled || playSpeed.IsZero() || InFrameMode()) return;
  ForceUpdate(Later(time, ToThousandths(Time::deltaTime() * playSpeed.single())));
}

void Action::ForceUpdate(int newTime) {
  if (phase_ != Phase::Idle) return;
  const ActionHandle self(this);
  const bool ends = newTime > length && depth == 0;
  deltaTime = Since(time, newTime);
  time = std::min(newTime, length);
  Process(time);
  if (ends && self) Stop(false);
}

void Action::Process(int newTime) {
  if (phase_ != Phase::Idle) return;
  if (deltaTime < 0 || newTime >= length) Wake();
  if (newTime > quietUntil_ || conditionChanged) ProcessDueTracks(newTime);
}

void Action::ProcessDueTracks(int newTime) {
  phase_ = Phase::Processing;
  const bool woken = std::exchange(quietUntil_, kAsleep) == kAwake;
  int earliest = kAsleep;
  for (std::size_t i = 0, count = tracks.size(); i < count && phase_ == Phase::Processing; ++i) {
    if (woken || quietUntil_ == kAwake || conditionChanged || newTime > trackQuietUntil_[i]) {
      Track& track = *tracks[i];
      if (track.waitForConditions) {
        ProcessConditional(track);
      } else if (track.started) {
        track.Process(newTime);
      }
      trackQuietUntil_[i] = track.QuietUntil();
    }
    earliest = std::min(earliest, trackQuietUntil_[i]);
  }
  conditionChanged = false;
  quietUntil_ = std::min(quietUntil_, earliest);
  if (std::exchange(phase_, Phase::Idle) == Phase::StopAsked) StopNow();
}

void Action::ProcessConditional(Track& track) {
  if (conditionChanged && !track.started && track.startCount == 0 && track.CheckConditions(*this)) {
    track.Start(*this);
    if (!loop) length = std::max(length, track.GetEventEndTime());
  }
  if (!track.started) return;
  track.Process(Later(track.curTime, deltaTime));
  if (track.GetEventEndTime() < track.curTime) track.Stop(*this);
}

void Action::Stop(bool bForce) {
  if (holder == nullptr || phase_ == Phase::Stopping) return;
  if (!bForce) {
    if (std::exchange(nextDestroy, true)) return;
    if (ActionManager* manager = ActionManager::Existing()) manager->DeferReleaseAction(this);
  } else if (phase_ == Phase::Idle) {
    StopNow();
  } else {
    phase_ = Phase::StopAsked;
    nextDestroy = true;
  }
}

void Action::StopNow() {
  phase_ = Phase::Stopping;
  for (Track* track : tracks) {
    const int stepTime = deltaTime;
    if (track->IsCompletion()) {
      track->Start(*this);
      deltaTime = length;
      track->ProcessCompletion();
    }
    track->Stop(*this);
    deltaTime = stepTime;
  }
  tempObjsAffectedByPlaySpeed.clear();
  for (const ActionStopDelegate& subscriber : std::exchange(onActionStop, {}))
    engine::Guarded([&] { subscriber(this); });

  if (ActionManager* manager = ActionManager::Existing()) return manager->RemoveAction(this);
  Release();
}

void Action::SetPlaySpeed(VFactor speed) {
  enabled = !speed.IsZero();
  playSpeed = enabled ? std::max(speed, MinPlaySpeed) : speed;
  UpdateTempObjectSpeed();
  if (!enabled) ForceUpdate(time);
}

void Action::Pause() {
  if (!enabled) return;
  playSpeedOnPause = playSpeed;
  SetPlaySpeed(VFactor::zero);
}

void Action::Play() {
  if (enabled) return;
  const VFactor paused = std::exchange(playSpeedOnPause, VFactor::zero);
  SetPlaySpeed(paused.IsZero() ? playSpeed : paused);
}

}  // namespace game
