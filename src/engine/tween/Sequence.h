#pragma once

#include <vector>

#include "engine/tween/ValueTween.h"

namespace engine {

/// Tweens on one time line, played as one. Its ease bends the whole time line, and is linear by default. It ends
/// quietly when the target of any step is destroyed.
class Sequence final : public Tween {
 public:
  /// An empty sequence that plays at once; fill it in the same frame.
  static Sequence& Start();

  Sequence() : Tween(Ease::Linear) {}

  /// Adds a step after everything so far. It keeps its ease, delay, loops and callbacks, which should be set by now,
  /// and no longer runs by itself. Throws when it is endless or a sequence, or when either of the two has run.
  Sequence& Append(Tween& step);
  /// Like `Append`, but the step begins together with the one before.
  Sequence& Join(Tween& step);
  /// A pause of `seconds` after everything so far: none below 0, and NaN is an error, as for every delay.
  Sequence& AppendInterval(float seconds);

  static void Describe(meta::Class<Sequence, Tween>& c);

 private:
  static constexpr double kBeforeStart = -1;

  /// Its times are on the sequence's time line, and `begin` lies after its delay.
  struct Step {
    AssetRef<ValueTween> tween;
    double begin;
    double end;
    double shownAt = kBeforeStart;
  };

  double CycleLength() const override { return length_; }
  void Show(double cycle, float progress) override;
  bool LostTarget() const override;
  void Release() override;

  Sequence& Insert(Tween& step, double begin);
  void EndCycle(double cycle);
  void MoveTo(double time);
  void MoveStep(Step& step, double time);

  std::vector<Step> steps_;
  double length_ = 0;
  double lastBegin_ = 0;
  double cycle_ = 0;
  double shownAt_ = kBeforeStart;
};

}  // namespace engine
