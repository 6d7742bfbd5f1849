/*
 * Advances an action through its tracks and stops it. BeginStep either skips a time step, because
 * nothing is due in it, or opens it by moving phase_ from Idle to Between; Round is then called
 * until it returns false. The first round joins the tracks that are due, later ones pass one
 * chosen millisecond to them, and EndStep returns to Idle and carries out a stop that was asked
 * for meanwhile. UpdateLogic runs the rounds at once, whereas BeginUpdate leaves them to its
 * caller.
 */
#include <algorithm>

#include "actions/timeline/Action.h"
#include "actions/timeline/ActionManager.h"
#include "actions/timeline/Milliseconds.h"
#include "engine/base/Log.h"
#include "engine/platform/Time.h"

namespace game {
namespace {

// Without a manager frame mode counts as on, so UpdateLogic advances the action and Update does
// nothing.
bool InFrameMode() {
  const ActionManager* manager = ActionManager::Existing();
  return manager == nullptr || manager->frameMode;
}

}  // namespace

void Action::ForceStart() {
  time = 0;
  started = true;
  for (Track* track : tracks) {
    // Conditional tracks are left to JoinLate, and completion tracks to StopNow.
    if (!track->waitForConditions && !track->IsCompletion()) track->Start(*this);
  }
}

void Action::UpdateLogic(int nDelta) {
  if (BeginUpdate(nDelta)) RunRounds();
}

bool Action::BeginUpdate(int nDelta) {
  if (!enabled || playSpeed.IsZero() || !InFrameMode()) return false;
  if (!started) ForceStart();
  if (playSpeed.nom != playSpeed.den) nDelta = (playSpeed * nDelta).integer();
  return BeginUpdateTo(Later(time, std::max(0, nDelta)));
}

void Action::Update() {
  if (!enabled || playSpeed.IsZero() || InFrameMode()) return;
  ForceUpdate(Later(time, ToThousandths(Time::deltaTime() * playSpeed.single())));
}

void Action::ForceUpdate(int newTime) {
  if (BeginUpdateTo(newTime)) RunRounds();
}

bool Action::BeginUpdateTo(int newTime) {
  if (phase_ != Phase::Idle) return false;
  // Landing exactly on the length does not end the action; going beyond it does. With length 1000,
  // a step from 990 to 1023 has a deltaTime of 33, leaves time at 1000 and ends the action, but
  // only in EndStep, after the last events have had their rounds.
  const bool ends = newTime > length && depth == 0;
  const int start = time;
  deltaTime = Since(start, newTime);
  time = std::min(newTime, length);
  if (BeginStep(start, time, newTime)) {
    step_.endsAction = ends;
    return true;
  }
  if (ends) Stop(false);
  return false;
}

void Action::Process(int newTime) {
  // The start is worked back from deltaTime, which must therefore be set before: 500 with a
  // deltaTime of 33 gives a step from 467.
  if (BeginStep(Later(newTime, -deltaTime), newTime, newTime)) RunRounds();
}

bool Action::BeginStep(int start, int end, int reach) {
  if (phase_ != Phase::Idle) return false;
  if (deltaTime < 0 || end >= length) Wake();
  if (end <= quietUntil_ && !conditionChanged) return false;

  phase_ = Phase::Between;
  // Until the tracks join in the first round, the time that nothing is due before stands for the first round's.
  step_ = {.start = start,
           .end = end,
           .reach = reach,
           .last = std::max(start, Later(reach, -1)),
           .round = INT_MIN,
           .due = std::min(conditionChanged ? start : std::max(start, quietUntil_), end),
           .wasEnding = nextDestroy};
  return true;
}

void Action::JoinDueTracks() {
  step_.joined = true;
  // Resetting the mark here means that a kAwake seen later was set during this step; PassRound and
  // EndStep rely on that.
  const bool woken = std::exchange(quietUntil_, kAsleep) == kAwake;
  for (std::size_t i = 0, count = tracks.size(); i < count; ++i) {
    if (woken || conditionChanged || step_.end > trackStates_[i].quietUntil) Join(i);
  }
  PlanRound(conditionChanged ? step_.start : INT_MAX);
}

void Action::RunRounds() {
  while (Round()) {
  }
}

// The tracks go through the step together, one millisecond with something to call at a time, as short steps would.
bool Action::Round() {
  if (phase_ != Phase::Between) return false;
  // After a stop of the action only the calls that come once in every step are left, and none before the first round.
  const bool stopping = nextDestroy != step_.wasEnding;
  if (!step_.joined) {
    if (stopping) {
      EndStep();
      return false;
    }
    JoinDueTracks();
    return true;
  }
  // While hooks run in this phase, a forced stop is only noted as StopAsked, so the tracks are not
  // stopped beneath the loop that walks them.
  phase_ = Phase::Processing;
  if (!stopping) step_.round = step_.due;
  const bool closing = stopping || step_.round == step_.last;
  PassRound(step_.round, closing);
  if (phase_ != Phase::Processing || closing) {
    EndStep();
    return false;
  }
  conditionChanged = false;
  PlanRound(INT_MAX);
  phase_ = Phase::Between;
  return true;
}

// Converts the next round's place in the step to a millisecond of the frame, so that rounds of
// several actions can be ordered. For a step from 0 to 66 in a frame of 33, a round at 40 gives 40
// * 33 / 66 = 20. The product is taken in 64 bits, and the result stays below frameMs.
int Action::NextRoundIn(int frameMs) const {
  // A closing round without events only has the calls that come once in every step, which go with the latest round.
  const int at = nextDestroy != step_.wasEnding || step_.callsOnly ? step_.round : step_.due;
  const std::int64_t span = Since(step_.start, step_.reach);
  const std::int64_t passed = std::max(0, Since(step_.start, at));
  if (span <= 0 || frameMs <= 0) return 0;
  return static_cast<int>(std::min<std::int64_t>(passed * frameMs / span, frameMs - 1));
}

// The next round comes at least one millisecond after the current one and no later than the last.
// After round 470, with the last at 499 and nothing due before 600, it is 499 with callsOnly set.
void Action::PlanRound(int next) {
  const int earliest = std::min(next, EarliestDue());
  step_.due = std::min(std::max(earliest, Later(step_.round, 1)), step_.last);
  step_.callsOnly = earliest > step_.last;
}

void Action::EndStep() {
  conditionChanged = false;
  int earliest = kAsleep;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    TrackState& state = trackStates_[i];
    if (std::exchange(state.inStep, false)) state.quietUntil = tracks[i]->QuietUntil();
    earliest = std::min(earliest, state.quietUntil);
  }
  // Taking the minimum keeps a wake from during the step, which would be lost if the tracks'
  // values simply replaced it.
  quietUntil_ = std::min(quietUntil_, earliest);
  if (std::exchange(phase_, Phase::Idle) == Phase::StopAsked) return StopNow();
  if (step_.endsAction) Stop(false);
}

void Action::Join(std::size_t index) {
  Track& track = *tracks[index];
  if (!track.started) return;
  trackStates_[index].inStep = true;
  // A conditional track keeps a clock of its own, which moves the whole step, also past the action's length.
  const int time = track.waitForConditions ? Later(track.curTime, deltaTime) : step_.end;
  // The offset turns the action's milliseconds into the track's. A conditional track at 120 that
  // moves by 33 to 153, in a step reaching 500, gets 347, so round 467 is its 120. For other
  // tracks it is 0.
  track.stepOffset_ = Since(time, track.waitForConditions ? step_.reach : step_.end);
  track.BeginStep(time);
}

void Action::PassRound(int round, bool closing) {
  for (std::size_t i = 0, count = tracks.size(); i < count && phase_ == Phase::Processing; ++i) {
    // Only a condition that changed, or a track that an event started, brings in another track.
    const bool mayJoin = conditionChanged || quietUntil_ == kAwake;
    if (!trackStates_[i].inStep && !(mayJoin && JoinLate(i, round))) continue;
    Track& track = *tracks[i];
    if (track.started) track.PassUpTo(Since(track.stepOffset_, round));
    if (track.started && EndOfConditional(track) <= round) {
      track.FinishStep();
      track.Stop(*this);
    }
    if (closing && !track.stepFinished_) track.FinishStep();
  }
}

// Brings in a started track that was quiet, or starts a conditional one whose conditions now hold.
// A startCount other than 0 keeps a conditional track from being started here again.
bool Action::JoinLate(std::size_t index, int round) {
  Track& track = *tracks[index];
  if (track.started) {
    if (quietUntil_ != kAwake && step_.end <= trackStates_[index].quietUntil) return false;
    Join(index);
    return true;
  }
  if (!track.waitForConditions || !conditionChanged || track.startCount != 0 || !track.CheckConditions(*this))
    return false;
  track.Start(*this);
  if (!track.started) return false;
  if (!loop) length = std::max(length, track.GetEventEndTime());
  // The track's clock begins at zero in this round: joining at 480 in a step that reaches 500
  // gives it a step to 20.
  const int origin = std::max(round, step_.start);
  trackStates_[index].inStep = true;
  track.stepOffset_ = origin;
  track.BeginStep(Since(origin, step_.reach));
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

// The action's millisecond at which a conditional track's events are over, or INT_MAX while its
// clock has not passed their end. An end of 400 with an offset of 347 gives 747.
int Action::EndOfConditional(const Track& track) {
  if (!track.waitForConditions) return INT_MAX;
  const int end = track.GetEventEndTime();
  return end < track.curTime ? Later(end, track.stepOffset_) : INT_MAX;
}

// A soft stop is handed to the manager once, and repeated ones return early because nextDestroy is
// already set. A forced stop acts at once unless hooks are running.
void Action::Stop(bool bForce) {
  if (holder == nullptr || phase_ == Phase::Stopping) return;
  if (!bForce) {
    if (std::exchange(nextDestroy, true)) return;
    if (ActionManager* manager = ActionManager::Existing()) manager->DeferReleaseAction(this);
  } else if (phase_ == Phase::Idle || phase_ == Phase::Between) {
    StopNow();
  } else {
    phase_ = Phase::StopAsked;
    nextDestroy = true;
  }
}

void Action::StopNow() {
  phase_ = Phase::Stopping;
  for (Track* track : tracks) {
    // Completion tracks run only now, in one go, with deltaTime standing at the whole length; the
    // step's own value is put back for the next track.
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
  // The list is emptied before the calls, so a subscriber that changes onActionStop does not
  // disturb this loop.
  for (const ActionStopDelegate& subscriber : std::exchange(onActionStop, {}))
    engine::Guarded([&] { subscriber(this); });

  if (ActionManager* manager = ActionManager::Existing()) return manager->RemoveAction(this);
  Release();
}

void Action::SetPlaySpeed(VFactor speed) {
  enabled = !speed.IsZero();
  playSpeed = enabled ? std::max(speed, MinPlaySpeed) : speed;
  UpdateTempObjectSpeed();
  // Standing still is followed by one step of no length with a deltaTime of 0, unless another step
  // is under way or nothing is due.
  if (!enabled) ForceUpdate(time);
}

void Action::Pause() {
  // A second pause must not overwrite the remembered speed with zero.
  if (!enabled) return;
  playSpeedOnPause = playSpeed;
  SetPlaySpeed(VFactor::zero);
}

void Action::Play() {
  if (enabled) return;
  const VFactor paused = std::exchange(playSpeedOnPause, VFactor::zero);
  // If the speed was set to zero without Pause, nothing was remembered, and the action stays
  // disabled.
  SetPlaySpeed(paused.IsZero() ? playSpeed : paused);
}

}  // namespace game
