/*
 * Carries out the vector operations that need roots, trigonometry or floats. Whatever sets a
 * length here ends in `Resize`, which changes its vector in place; moving and turning reach it
 * through `NormalizeTo`. Both angle methods set the dot product against the same 32-bit product of
 * lengths, which has to fit.
 */
#include "core/math/VInt3.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/math/IntMath.h"
#include "engine/meta/Class.h"

namespace game {
namespace {

engine::Vector3 Unscaled(VInt3 v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}
VInt3 Rounded(engine::Vector3 v) { return {RoundToInt(v.x), RoundToInt(v.y), RoundToInt(v.z)}; }

/// Gives `v` a new length and returns the old one times `gain`, which keeps the digits of short vectors.
int Resize(VInt3& v, int gain, int newLength) {
  // With a gain of 100, (1, 1, 0) measures 141 and takes length 1000 as (709, 709, 0); without it
  // the length would be 1 and the result (1000, 1000, 0).
  const VInt3 enlarged = v * gain;
  if (enlarged.sqrMagnitudeLong() == 0) return 0;
  const int length = enlarged.magnitude();
  v = enlarged * VFactor(newLength, length);
  return length;
}

int MagnitudeProduct(VInt3 a, VInt3 b) { return *(W32(a.magnitude()) * b.magnitude()); }

}  // namespace

int VInt3::magnitude() const { return IntMath::Sqrt(sqrMagnitudeLong()); }

double VInt3::sqrMagnitude() const {
  const auto square = [](double c) { return c * c; };
  return square(x) + square(y) + square(z);
}

float VInt3::safeMagnitude() const { return static_cast<float>(std::sqrt(sqrMagnitude())); }

VInt3 VInt3::abs() const { return *this * VInt3(x < 0 ? -1 : 1, y < 0 ? -1 : 1, z < 0 ? -1 : 1); }

VInt3 VInt3::Cross(VInt3 a, VInt3 b) {
  const auto turned = [](VInt3 v) { return VInt3(v.y, v.z, v.x); };
  // The outer turn puts each difference on its own axis, and the division takes out the second
  // factor of 1000: `forward` by `right` gives 1000000 on y, then 1000.
  return IntMath::Divide(turned(a * turned(b) - turned(a) * b), Precision);
}

float VInt3::Angle(VInt3 a, VInt3 b) {
  const double cosine = static_cast<double>(Dot(a, b)) / MagnitudeProduct(a, b);
  // Lengths are whole numbers, so the quotient can pass 1, where acos has no value: (1, 1, 0) with
  // itself gives 2 / 1.
  return static_cast<float>(std::acos(std::clamp(cosine, -1.0, 1.0)));
}

VFactor VInt3::AngleInt(VInt3 a, VInt3 b) { return IntMath::acos(Dot(a, b), MagnitudeProduct(a, b)); }

VInt3 VInt3::MoveTowards(VInt3 from, VInt3 to, int dt) {
  VInt3 way = to - from;
  return way.sqrMagnitudeLong() <= *(W32(dt) * dt) ? to : from + way.NormalizeTo(dt);
}

VInt3 VInt3::NormalizeTo(int newMagn) {
  Resize(*this, 100, newMagn);
  return *this;
}

std::int64_t VInt3::Normalize() {
  constexpr int kGainBits = 7;
  // The shift takes the gain of 128 back out: (3, 4, 0) measures 640, which gives 5.
  return Resize(*this, 1 << kGainBits, Precision) >> kGainBits;
}

VInt3 VInt3::RotateY(VFactor radians) const {
  VFactor s;
  VFactor c;
  IntMath::sincos(s, c, radians);
  // Sine and cosine may differ in denominator, so both move to the product of the two, and each
  // axis is then divided just once.
  const W64 cosine = W64(c.nom) * s.den;
  const W64 sine = W64(s.nom) * c.den;
  const W64 scale = W64(c.den) * s.den;
  const auto nx = static_cast<int>(RoundedDivide(cosine * x + sine * z, scale));
  const auto nz = static_cast<int>(RoundedDivide(sine * W64(-W32(x)) + cosine * z, scale));
  return VInt3(nx, 0, nz).NormalizeTo(Precision);
}

VInt3 VInt3::RotateY(int degree) const {
  // 90 degrees become 2827440 / 1800000, or 1.5708 radians.
  return RotateY(VFactor(*(W32(degree) * static_cast<int>(VFactor::pi.nom)), 180 * VFactor::pi.den));
}

VInt3 VInt3::Lerp(VInt3 a, VInt3 b, int factorNom, int factorDen) {
  return a + IntMath::Divide((b - a) * factorNom, factorDen);
}

int VInt3::GetHashCode() const {
  const VInt3 mixed = *this * VInt3(73856093, 19349663, 83492791);
  return mixed.x ^ mixed.y ^ mixed.z;
}

std::string VInt3::ToString() const { return fmt::format("({},{},{})", x, y, z); }

// The components pass through floats, which hold every whole number only up to 16777216.
VInt3 operator*(VInt3 a, engine::Vector3 w) { return Rounded(engine::Vector3::Scale(w, Unscaled(a))); }
VInt3 operator/(VInt3 a, float f) { return Rounded(Unscaled(a) / f); }

void VInt3::Describe(meta::Class<VInt3>& c) {
  c.Field<&VInt3::x>("x", Saved);
  c.Field<&VInt3::y>("y", Saved);
  c.Field<&VInt3::z>("z", Saved);
}

}  // namespace game
