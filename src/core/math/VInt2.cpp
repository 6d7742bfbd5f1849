/*
 * Turns, measures and rescales plane vectors, borrowing the three-axis type for normalizing by
 * laying y on its z axis.
 */
#include "core/math/VInt2.h"

#include "core/math/IntMath.h"
#include "core/math/VInt3.h"
#include "engine/base/Error.h"

namespace game {

VInt2 VInt2::FromInt3XZ(VInt3 o) { return o.xz(); }
VInt3 VInt2::ToInt3XZ(VInt2 o) { return {o.x, 0, o.y}; }

int VInt2::magnitude() const { return IntMath::Sqrt(sqrMagnitudeLong()); }

VInt2 VInt2::Rotate(VInt2 v, int r) {
  if (r < 0) throw engine::Error("index is out of range.");
  // Each matrix takes four entries and the turns repeat after 4, so 5 acts as 1: it starts at
  // entry 4 and sends (x, y) to (y, -x).
  const int first = r % 4 * 4;
  return {Dot(v, {Rotations[first], Rotations[first + 1]}), Dot(v, {Rotations[first + 2], Rotations[first + 3]})};
}

VInt2 VInt2::normalized() const { return ToInt3XZ(*this).NormalizeTo(Precision).xz(); }

VInt2 VInt2::ClampMagnitude(VInt2 v, int maxLength) {
  if (v.sqrMagnitudeLong() <= *(W32(maxLength) * maxLength)) return v;
  const int length = v.magnitude();
  // (3000, 4000) clamped to 1000 has length 5000 and becomes (600, 800).
  return {RoundedDivide(W32(v.x) * maxLength, length), RoundedDivide(W32(v.y) * maxLength, length)};
}

std::string VInt2::ToString() const { return fmt::format("({}, {})", x, y); }

}  // namespace game
