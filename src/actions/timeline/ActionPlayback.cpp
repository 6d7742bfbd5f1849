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
  const bool wasEnding = nextDestroy;
  const Step step{newTime, Later(newTime, -deltaTime)};
  for (std::size_t i = 0, count = tracks.size(); i < count; ++i) {
    if (woken || conditionChanged || newTime > trackStates_[i].quietUntil) Join(i, step);
  }

  // The tracks go through the step together, one millisecond with something to call at a time, as short steps would.
  const int last = std::max(step.start, Later(newTime, -1));
  int next = conditionChanged ? step.start : INT_MAX;
  for (int round = INT_MIN; phase_ == Phase::Processing; next = INT_MAX) {
    round = std::min(std::max(std::min(next, EarliestDue()), Later(round, 1)), last);
    if (round == last) {
      PassRound(round, step, true);
      break;
    }
    PassRound(round, step, false);
    if (nextDestroy != wasEnding) {
      PassRound(round, step, true);
      break;
    }
    conditionChanged = false;
  }
  conditionChanged = false;

  int earliest = kAsleep;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    TrackState& state = trackStates_[i];
    if (std::exchange(state.inStep, false)) state.quietUntil = tracks[i]->QuietUntil();
    earliest = std::min(earliest, state.quietUntil);
  }
  quietUntil_ = std::min(quietUntil_, earliest);
  if (std::exchange(phase_, Phase::Idle) == Phase::StopAsked) StopNow();
}

void Action::Join(std::size_t index, const Step& step) {
  Track& track = *tracks[index];
  if (!track.started) return;
  trackStates_[index].inStep = true;
  // A conditional track keeps a clock of its own, which moves as far as the action's.
  const int time = track.waitForConditions ? Later(track.curTime, deltaTime) : step.end;
  track.stepOffset_ = Since(time, step.end);
  track.BeginStep(time);
}

void Action::PassRound(int round, const Step& step, bool closing) {
  for (std::size_t i = 0, count = tracks.size(); i < count && phase_ == Phase::Processing; ++i) {
    if (!trackStates_[i].inStep && !JoinLate(i, round, step)) continue;
    Track& track = *tracks[i];
    if (track.started) track.PassUpTo(Since(track.stepOffset_, round));
    if (track.started && EndOfConditional(track) <= round) {
      track.FinishStep();
      track.Stop(*this);
    }
    if (closing && !track.stepFinished_) track.FinishStep();
  }
}

bool Action::JoinLate(std::size_t index, int round, const Step& step) {
  // Only a condition that changed, or a track that an event started, brings in another track.
  if (!conditionChanged && quietUntil_ != kAwake) return false;
  Track& track = *tracks[index];
  if (track.started) {
    if (quietUntil_ != kAwake && step.end <= trackStates_[index].quietUntil) return false;
    Join(index, step);
    return true;
  }
  if (!track.waitForConditions || !conditionChanged || track.startCount != 0 || !track.CheckConditions(*this))
    return false;
  track.Start(*this);
  if (!track.started) return false;
  if (!loop) length = std::max(length, track.GetEventEndTime());
  const int origin = std::max(round, step.start);
  trackStates_[index].inStep = true;
  track.stepOffset_ = origin;
  track.BeginStep(Since(origin, step.end));
  return true;
}

int Action::EarliestDue() const {
  int earliest = INT_MAX;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const Track& track = *tracks[i];
    if (!trackStates_[i].inStep || !track.started) continue;
    if (const int due = track.NextDue(); due != INT_MAX) earliest = std::min(earliest, Later(due, track.stepOffset_));
    earliest = std::min(earliest, EndOfConditional(track));
  }
  return earliest;
}

int Action::EndOfConditional(const Track& track) {
  if (!track.waitForConditions) return INT_MAX;
  const int end = track.GetEventEndTime();
  return end < track.curTime ? Later(end, track.stepOffset_) : INT_MAX;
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
