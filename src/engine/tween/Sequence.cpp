/*
 * Plays tweens as steps on one time line. `Insert` places a step and lengthens the line; once
 * playing, `Show` first plays out the cycles that have passed and then moves to the present time.
 * `MoveTo` picks the order of the steps, and `MoveStep` seeks those that the move touches. Both
 * compare the new time with the one shown last.
 */
#include "engine/tween/Sequence.h"

#include "engine/platform/Time.h"

namespace engine {

Sequence& Sequence::Start() {
  const auto sequence = Make<Sequence>();
  Launch(sequence);
  return *sequence;
}

Sequence& Sequence::Append(Tween& step) { return Insert(step, length_); }

// After a step of 1 s, a joined one of 2 s also begins at 0, and the next appended one begins at
// 2.
Sequence& Sequence::Join(Tween& step) { return Insert(step, lastBegin_); }

Sequence& Sequence::AppendInterval(float seconds) {
  lastBegin_ = length_;
  length_ += SaneSeconds(static_cast<float>(Time::CheckedDelay(seconds)));
  return *this;
}

Sequence& Sequence::Insert(Tween& step, double begin) {
  // Relies on the order of `State`: a step that is already in a sequence lies above `Paused` and
  // is refused.
  const auto isFresh = [](const Tween& tween) { return !tween.hasRun_ && tween.state_ <= State::Paused; };
  auto* tween = dynamic_cast<ValueTween*>(&step);
  if (tween == nullptr || step.loops_ < 0) throw Error("A step of a sequence can be neither endless nor a sequence");
  if (!isFresh(*this) || !isFresh(step)) throw Error("A sequence is put together before it or its steps have run");

  step.state_ = State::InSequence;
  // The total length includes the delay. With begin 2, delay 0.5 and a cycle of 1 s, the step runs
  // from 2.5 to 3.5.
  steps_.push_back({tween, begin + step.delay_, begin + step.TotalLength()});
  lastBegin_ = begin;
  length_ = std::max(length_, steps_.back().end);
  return *this;
}

void Sequence::Show(double cycle, float progress) {
  // Each cycle that has passed is played out, for its callbacks and its increments, but not without limit.
  constexpr double kMostCyclesAtOnce = 100;
  // From cycle 2 to 5 this ends cycles 2, 3 and 4. From 0 to 150 it ends only 50 to 149.
  const int passed = ToInt(std::min(cycle - cycle_, kMostCyclesAtOnce));
  for (int left = passed; left > 0 && !Interrupted(); --left) {
    cycle_ = cycle - left + 1;
    EndCycle(cycle - left);
  }
  MoveTo(Clamp01(progress) * length_);
}

void Sequence::EndCycle(double cycle) {
  MoveTo(RunsBackwards(cycle) ? 0 : length_);
  // The next cycle of a yoyo begins where this one ended, so nothing is rewound.
  if (loopType() == LoopType::Yoyo) return;
  if (loopType() != LoopType::Incremental) return MoveTo(kBeforeStart);
  // Only the marks go back, without showing the start, so that the values can go on from where
  // they are.
  shownAt_ = kBeforeStart;
  for (Step& step : steps_) {
    step.shownAt = kBeforeStart;
    step.tween->Rebase();
  }
}

void Sequence::MoveTo(double time) {
  // Where steps share a property, the one nearest to `time` must write last.
  const bool forwards = time >= std::exchange(shownAt_, time);
  for (std::size_t i = 0; i < steps_.size() && !Interrupted(); ++i) {
    MoveStep(steps_[forwards ? i : steps_.size() - 1 - i], time);
  }
}

void Sequence::MoveStep(Step& step, double time) {
  const double before = std::exchange(step.shownAt, time);
  ValueTween& tween = *step.tween;
  // Skips a step that lies wholly before or after the move. One from 2 to 3 is played out by a
  // move from 1.5 to 3.5, and so is one without length at 2.
  if (!tween.IsActive() || std::max(before, time) < step.begin || std::min(before, time) >= step.end) return;

  const bool finished = time >= step.end;
  // Moving back past the begin gives a negative time, which shows the step's start.
  tween.Seek(finished ? kInfinity : time - step.begin);
  if (finished && !tween.Interrupted() && state_ != State::Ended) tween.onComplete_();
}

bool Sequence::LostTarget() const {
  return Tween::LostTarget() ||
         std::any_of(steps_.begin(), steps_.end(), [](const Step& step) { return step.tween->LostTarget(); });
}

void Sequence::Release() {
  Tween::Release();
  // The runner let go of the steps without releasing them, so it is done here.
  for (const Step& step : steps_) step.tween->Release();
  steps_.clear();
}

void Sequence::Describe(meta::Class<Sequence, Tween>& c) {
  c.Publish("Engine");
  c.Static<&Start>("New");
  c.Method<&Sequence::Append>("Append");
  c.Method<&Sequence::Join>("Join");
  c.Method<&Sequence::AppendInterval>("AppendInterval");
}

}  // namespace engine
