/*
 * Keeps the running tweens and turns passing time into calls of `Show`. Once per frame `Runner`
 * advances the playing tweens; `Advance` adds up the time and either seeks or completes, and
 * `Seek` works out the cycle and the eased progress. Callbacks may end a tween at almost any
 * point, so `Interrupted` is asked before going on. Ending only sets the state: the runner
 * releases the tween after its pass over the list.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Service.h"
#include "engine/platform/Time.h"
#include "engine/scene/FrameStep.h"
#include "engine/tween/Tweens.h"

namespace engine {

/// Holds the tweens that run by themselves, and steps them.
class Tween::Runner {
 public:
  void Add(AssetRef<Tween> tween) { tweens_.push_back(std::move(tween)); }

  /// Callbacks may start more tweens meanwhile; those are left out.
  template <class Visit>
  void EachActive(Visit visit) {
    // Goes by index, because a tween started in a callback may make the vector move its storage.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
      Tween& tween = *tweens_[i];
      if (tween.IsActive() && tween.state_ != State::InSequence) visit(tween);
    }
  }

  template <class Action>
  int EachWithId(int id, Action action) {
    int count = 0;
    EachActive([&](Tween& tween) {
      // A tween without an id equals no number, not even 0.
      if (tween.id_ != id) return;
      ++count;
      action(tween);
    });
    return count;
  }

 private:
  void Step() {
    EachActive([](Tween& tween) {
      if (tween.state_ == State::Playing)
        tween.Advance(tween.unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime());
    });
    std::erase_if(tweens_, [](const AssetRef<Tween>& tween) {
      // The sequence holds it now and still needs its callbacks, so it is dropped without
      // `Release`.
      if (tween->state_ == State::InSequence) return true;
      if (tween->IsActive()) return false;
      tween->Release();
      return true;
    });
  }

  std::vector<AssetRef<Tween>> tweens_;
  // Declared after the list, so it is destroyed before the tweens that its call uses.
  FrameStep step_{Phase::Tweens, [this] { Step(); }};
};

void Tween::Launch(AssetRef<Tween> tween) { Service<Runner>().Add(std::move(tween)); }

// Infinity becomes the largest float, so only endless loops make a length infinite.
double Tween::SaneSeconds(float seconds) { return Clamp(seconds, 0, std::numeric_limits<float>::max()); }

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops == 0 ? 1 : loops;
  loopType_ = type;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = SaneSeconds(static_cast<float>(Time::CheckedDelay(seconds)));
  return *this;
}

Tween& Tween::SetId(int id) {
  id_ = id;
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}

Tween& Tween::SetTarget(Object& target) {
  if (IsActive()) targets_.emplace_back(target);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) { return Replace(onUpdate_, std::move(callback)); }

Tween& Tween::OnComplete(std::function<void()> callback) { return Replace(onComplete_, std::move(callback)); }

// An empty function just removes the earlier callback. An ended tween takes none, since it may
// already have been released.
Tween& Tween::Replace(Event<>& event, std::function<void()> callback) {
  if (!IsActive()) return *this;
  event.Clear();
  if (callback) event.Add(std::move(callback));
  return *this;
}

void Tween::Play() {
  // Acts only on a paused tween, so a step of a sequence cannot be set running by itself.
  if (state_ == State::Paused) state_ = State::Playing;
}

void Tween::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

// Plain killing also works from `onUpdate_` during the last step, and then `onComplete_` is not
// called. With `complete`, a tween that is already completing is left alone, so its callbacks
// cannot start that again.
void Tween::Kill(bool complete) {
  if (!complete || loops_ < 0) {
    state_ = State::Ended;
  } else if (IsActive()) {
    Complete();
  }
}

int Tween::PlayAll(int id) {
  return Service<Runner>().EachWithId(id, [](Tween& tween) { tween.Play(); });
}

int Tween::PauseAll(int id) {
  return Service<Runner>().EachWithId(id, [](Tween& tween) { tween.Pause(); });
}

int Tween::KillAll(int id, bool complete) {
  return Service<Runner>().EachWithId(id, [complete](Tween& tween) { tween.Kill(complete); });
}

// Cycles 1, 3, 5 and so on run backwards.
bool Tween::RunsBackwards(double cycle) const { return loopType_ == LoopType::Yoyo && std::fmod(cycle, 2) == 1; }

bool Tween::LostTarget() const {
  return std::any_of(targets_.begin(), targets_.end(), [](const Ref<Object>& target) { return !target; });
}

void Tween::Release() {
  state_ = State::Ended;
  onUpdate_.Clear();
  onComplete_.Clear();
}

// The delay counts once: 0.5 s and three cycles of 2 s make 6.5 s.
double Tween::TotalLength() const { return loops_ < 0 ? kInfinity : delay_ + CycleLength() * loops_; }

void Tween::Advance(double seconds) {
  // Frame times are rounded, and fifty frames of 0.02 s must still finish a tween of one second.
  constexpr double kRounding = 1e-5;
  // Set during the delay too, so a tween that is still waiting can no longer join a sequence.
  hasRun_ = true;
  elapsed_ += seconds;
  if (elapsed_ + kRounding >= TotalLength()) {
    Complete();
  } else if (elapsed_ >= delay_) {
    // Until the delay is over nothing is shown, and `onUpdate_` is not called.
    Seek(elapsed_ - delay_);
  }
}

// With three cycles of 2 s, time 3 is cycle 1 at 0.5. Time 6 is cycle 2 at 1, not cycle 3 at 0, so
// the end stays visible. A negative time leaves cycle 0 at 0.
void Tween::Seek(double time) {
  double cycle = 0;
  double fraction = 0;
  if (time >= 0) {
    const double lastCycle = std::max(loops_, 1) - 1;
    // A cycle without length counts as passed at once, which also avoids dividing 0 by 0.
    const double cycles = CycleLength() > 0 ? time / CycleLength() : kInfinity;
    const bool over = std::isinf(cycles) || (loops_ > 0 && cycles >= loops_);
    cycle = over ? lastCycle : std::floor(cycles);
    fraction = over ? 1 : cycles - cycle;
  }
  // Mirrored before easing, so the way back follows the same curve in reverse.
  if (RunsBackwards(cycle)) fraction = 1 - fraction;
  const float progress = EvaluateEase(ease_ == Ease::Default ? defaultEase_ : ease_, static_cast<float>(fraction));
  Guarded([&] { Show(cycle, progress); });
  if (!Interrupted()) onUpdate_();
}

void Tween::Complete() {
  // Comes first, so that the tween no longer counts as active while its last callbacks run: calls
  // by id pass it over.
  state_ = State::Completing;
  Seek(kInfinity);
  if (!Interrupted()) onComplete_();
  state_ = State::Ended;
}

void Tween::Describe(meta::Class<Tween, Object>& c) {
  DescribeEase();
  meta::Enum<LoopType::Restart, LoopType::Yoyo, LoopType::Incremental>().Publish("Engine");
  c.Publish("Engine");
  c.Method<&Tween::SetEase>("SetEase");
  // A pointer to a member function carries no default arguments, so a lambda fills in the one that
  // may be left out.
  c.Method("SetLoops", [](Tween& tween, int loops, std::optional<LoopType> type) -> Tween& {
    return tween.SetLoops(loops, type.value_or(LoopType::Restart));
  });
  c.Method<&Tween::SetDelay>("SetDelay");
  c.Method<&Tween::SetId>("SetId");
  c.Method<&Tween::SetUnscaledTime>("SetUnscaledTime");
  c.Method<&Tween::SetTarget>("SetTarget");
  c.Method<&Tween::OnUpdate>("OnUpdate");
  c.Method<&Tween::OnComplete>("OnComplete");
  c.Method<&Tween::Play>("Play");
  c.Method<&Tween::Pause>("Pause");
  c.Method("Kill", [](Tween& tween, std::optional<bool> complete) { tween.Kill(complete.value_or(false)); });
  c.Method<&Tween::IsActive>("IsActive");
  c.Method<&Tween::IsPlaying>("IsPlaying");
  c.Static<&PlayAll>("PlayAll");
  c.Static<&PauseAll>("PauseAll");
  c.Static("KillAll", [](int id, std::optional<bool> complete) { return KillAll(id, complete.value_or(false)); });
  tweens::Describe(c);
}

}  // namespace engine
