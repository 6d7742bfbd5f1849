#pragma once

#include <functional>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "ui/window/WindowReporter.h"

namespace game {

/// Animates something of its own object, forward or backward, and reports `TWEENFINISH`. Each kind is a class of its
/// own: `UITweenColor`, `UITweenFade`, `UITweenScale` and the others derived from it.
class UITween : public engine::Component, public WindowReporter {
 public:
  /// Gets the tween's object, and 0 after a forward play or 1 after a backward one.
  using OnFinish = std::function<void(engine::SceneObject&, int)>;

  /// Runs before the window hears of the finish.
  OnFinish onFinish;
  engine::Ease ease = engine::Ease::Default;
  /// In seconds, as is `delay`.
  float duration = 0;
  /// The number of cycles; -1 is endless and never finishes.
  int loop = 0;
  engine::LoopType loopType = engine::LoopType::Restart;
  /// Before the first cycle: none below 0, and NaN is an error, as for every delay.
  float delay = 0;
  bool playOnEnable = false;
  bool playOnStart = false;

  /// Jumps to the start of that direction and runs from there. An earlier play that still runs is not stopped.
  virtual void Play([[maybe_unused]] bool forward) {}
  /// Ends the current play quietly and, in most kinds, goes back to the start.
  virtual void ToInit() { UITween::Kill(false); }
  /// With `complete` the current play first jumps to its end and reports its finish.
  virtual void Kill(bool complete);
  bool IsPlaying() const { return _Tweener && _Tweener->IsPlaying(); }

  void Start() override;
  void OnEnable() override;
  /// Pauses the current play.
  void OnDisable() override;

  static void Describe(meta::Class<UITween, Component>& c);

 protected:
  /// Gives a new tween the settings, but no finish: it can be neither paused nor killed from here.
  void Run(engine::Tween& tween, bool forward);
  /// The same for a tween that becomes the current play.
  void RunAsCurrent(engine::Tween& tween, bool forward);

 private:
  void Finish();

  bool _Forward = true;
  engine::Ref<engine::Tween> _Tweener;
};

/// A tween of one property between two values.
template <class V>
class UITweenOf : public UITween {
 public:
  V from{};
  V to{};

  void Play(bool forward) override {
    Aim();
    Apply(forward ? from : to);
    RunAsCurrent(forward ? Leg(from, to, duration) : Leg(to, from, duration), forward);
  }

  void ToInit() override {
    UITween::ToInit();
    Apply(from);
  }

 protected:
  /// Writes the property.
  virtual void Apply(V value) = 0;
  /// Runs before each play, for the kinds that derive `from` or `to`.
  virtual void Aim() {}

  engine::Tween& Leg(V start, V end, float seconds) {
    return engine::tweens::To([start] { return start; }, [this](V value) { Apply(value); }, end, seconds)
        .SetTarget(*this);
  }

  /// Runs from `from` over `to` to `end`. Backward it rests at `end` for the first leg, and then goes to `from`.
  void PlayOver(V end, float secondsPerLeg, bool forward) {
    const V start = forward ? from : end;
    const V middle = forward ? to : end;
    Apply(start);
    engine::Sequence& legs = engine::Sequence::Start().Append(Leg(start, middle, secondsPerLeg));
    Run(legs.Append(Leg(middle, forward ? end : from, secondsPerLeg)), forward);
  }
};

}  // namespace game
