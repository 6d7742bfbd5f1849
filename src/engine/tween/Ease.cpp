/*
 * Turns the share of time that has passed into the share of the way a value has come. A family of
 * curves is given by its in form, from which `EvaluateEase` makes the out and in-out forms by
 * mirroring. Finding the family is arithmetic on the numbers of `Ease`, so the rows of `kFamilies`
 * must stay in the order of that enum.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Scalar.h"
#include "engine/meta/Enum.h"

namespace engine {
namespace {

using Curve = float (*)(float);

template <int kPower>
float Power(float t) {
  return std::pow(t, static_cast<float>(kPower));
}
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
// Starts at 2^-10, not at 0; `EvaluateEase` returns the exact ends itself.
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Spring(float t, float period) { return Expo(t) * std::cos((t - 1) * 2 * kPi / period); }
float Elastic(float t) { return Spring(t, 0.3F); }
float HalfElastic(float t) { return Spring(t, 0.45F); }

/// Swings a tenth of the way past the start.
constexpr float kOvershoot = 1.70158F;
float Swing(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }
float Back(float t) { return Swing(t, kOvershoot); }
// This overshoot dips to about -0.2, which the halving in the in-out form brings back to a tenth.
float HalfBack(float t) { return Swing(t, kOvershoot * 1.525F); }

/// Three hops and a leap, each twice as long as the last: parabolas over a time line of 22 steps.
float Bounce(float t) {
  // The hops peak at steps 1, 4 and 10, and the leap at 22, where the value is 64/64 = 1. For t =
  // 0.5 the step is 11, which gives (16 - 1) / 64, about 0.23.
  const float step = t * 22;
  const auto hop = [step](float top, float halfLength) {
    return (halfLength * halfLength - Power<2>(step - top)) / 64;
  };
  if (step < 2) return hop(1, 1);
  if (step < 6) return hop(4, 2);
  return step < 14 ? hop(10, 4) : hop(22, 8);
}

/// A family is given by its in form; the out and in-out forms mirror it.
struct Family {
  Curve in;
  Curve firstHalfOfInOut = in;
};
constexpr Family kFamilies[] = {{Sine},           {Power<2>}, {Power<3>}, {Power<4>},
                                {Power<5>},       {Expo},     {Circ},     {Elastic, HalfElastic},
                                {Back, HalfBack}, {Bounce}};
constexpr int kForms = 3;

float Flash(Ease ease, float time) {
  constexpr Ease kLegEases[] = {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad};
  constexpr float kLegs = 3;
  // At time 0.5 the legs stand at 1.5, which folds back to 0.5 on the second leg. The leg eases
  // lie below `Flash`, so the call does not come back here.
  return EvaluateEase(kLegEases[static_cast<int>(ease) - static_cast<int>(Ease::Flash)], PingPong(time * kLegs, 1));
}

}  // namespace

float EvaluateEase(Ease ease, float time) {
  time = Clamp01(time);
  if (time == 0 || time == 1 || ease == Ease::Linear) return time;
  // Leaves only numbers from `InSine` to `InOutFlash`, so the index below cannot be negative.
  if (ease <= Ease::Default || ease > Ease::InOutFlash) ease = Ease::OutQuad;
  if (ease >= Ease::Flash) return Flash(ease, time);

  // `OutCubic` is 9 and `InSine` 2, so the index is 7: family 7 / 3 = 2, the cubic one, and form 7
  // % 3 = 1, out.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const Family& family = kFamilies[index / kForms];
  switch (index % kForms) {
    case 0: return family.in(time);
    case 1: return 1 - family.in(1 - time);
    default: return time < 0.5F ? family.firstHalfOfInOut(2 * time) / 2 : 1 - family.firstHalfOfInOut(2 - 2 * time) / 2;
  }
}

void DescribeEase() {
  using enum Ease;
  meta::Enum<Default, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
             InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
             InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
             InOutBounce, Flash, InFlash, OutFlash, InOutFlash>()
      .Publish("Engine");
}

}  // namespace engine
