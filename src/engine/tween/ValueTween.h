#pragma once

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Takes up to four numbers from what they are when the delay is over to an end value.
class ValueTween final : public Tween {
 public:
  using Getter = std::function<Vector4()>;
  using Setter = std::function<void(Vector4)>;

  /// See `tweens::To` for the typed form.
  static ValueTween& Start(Getter get, Setter set, Vector4 end, float duration);

  ValueTween(Getter get, Setter set, Vector4 end, float duration);

 private:
  friend class Sequence;

  double CycleLength() const override { return duration_; }
  void Show(double cycle, float progress) override;
  void Release() override;
  /// Makes it repeat its change from wherever the value stands when it is next shown.
  void Rebase();

  Getter get_;
  Setter set_;
  std::optional<Vector4> start_;
  Vector4 end_;
  double duration_;
  std::optional<Vector4> change_;
};

}  // namespace engine
