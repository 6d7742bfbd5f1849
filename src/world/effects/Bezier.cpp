/*
 * Evaluates cubic curves from cached coefficients and moves an object along one over time. Play
 * refuses a bad duration or too few points before it stops the running move, so a refused call
 * leaves that move alone. The routine owns a copy of the curve, and later edits to the points
 * count only from the next Play.
 */
#include "world/effects/Bezier.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/Time.h"

namespace game {
namespace {

// Compared with a squared length, so points less than about 0.00001 apart count as the same.
constexpr float kSameSquaredDistance = 9.99999944E-11F;

}  // namespace

std::optional<Bezier> Bezier::Of(const Component& owner, const std::vector<Vector3>& points) {
  if (points.size() >= 4) return Bezier(points[0], points[1], points[2], points[3]);
  engine::Log::Error("The Bezier curve of \"{}\" needs four points, not {}", owner.name(), points.size());
  return std::nullopt;
}

void Bezier::Set(Vector3 start, Vector3 startTangent, Vector3 endTangent, Vector3 end) {
  p0 = start;
  p1 = startTangent;
  p2 = endTangent;
  p3 = end;
}

Vector3 Bezier::Lerp(float t) {
  CheckConstant();
  return ((a_ * t + b_) * t + c_) * t + p0;
}

void Bezier::CheckConstant() {
  const std::array points{p0, p1, p2, p3};
  const auto same = [](Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < kSameSquaredDistance; };
  if (std::equal(points.begin(), points.end(), builtFor_.begin(), same)) return;
  SetConstant();
  builtFor_ = points;
}

// The order matters, as b_ needs c_ and a_ needs both. Along one axis, points 0, 1, -1 and 3 give
// c_ = 3, b_ = 0 and a_ = 0, a steady 3t that ends at 3.
void Bezier::SetConstant() {
  c_ = 3 * p1;
  b_ = 3 * (p3 + p2 - (p0 + p1)) - c_;
  a_ = p3 - p0 - c_ - b_;
}

void BezierMove::Start() {
  _Started = true;
  if (playOnEnable) Play();
}

void BezierMove::OnEnable() {
  // Does nothing until Start has run, so the first enabling does not play twice.
  if (playOnEnable && _Started) Play();
}

void BezierMove::Play() {
  // The negated test also refuses NaN.
  if (!(duration > 0)) return;
  const std::optional<Bezier> curve = Bezier::Of(*this, point);
  if (!curve) return;
  StopAllRoutines();
  StartRoutine(Move(*curve));
}

Routine BezierMove::Move(Bezier curve) {
  transform().setLocalPosition(curve.p0);
  co_await engine::Seconds{delay};
  for (float timer = 0; timer < duration;) {
    timer += Time::deltaTime();
    // Ends exactly on p3, since a t above 1 would overshoot.
    transform().setLocalPosition(timer < duration ? curve.Lerp(timer / duration) : curve.p3);
    co_await engine::NextFrame{};
  }
}

void BezierMove::Describe(meta::Class<BezierMove, Component>& c) {
  c.InNamespace("Game.Effect");
  c.Field<&BezierMove::point>("point", Saved);
  c.Field<&BezierMove::duration>("duration", Saved);
  c.Field<&BezierMove::delay>("delay", Saved);
  c.Field<&BezierMove::playOnEnable>("playOnEnable", Saved);
  c.Method<&BezierMove::Play>("Play", ByName);
}

}  // namespace game
