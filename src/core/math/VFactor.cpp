/*
 * Shrinks, hashes and prints the fraction.
 */
#include "core/math/VFactor.h"

#include "core/text/Format.h"

namespace game {

void VFactor::strip() {
  const auto large = [](std::int64_t field) { return field > upper_ || field < -upper_; };
  // Stopping as soon as either field fits keeps the smaller one from being shifted away to
  // nothing.
  while (large(nom) && large(den)) {
    nom >>= 1;
    den >>= 1;
  }
}

int VFactor::GetHashCode() const {
  const std::int64_t mixed = *(W64(nom) * 49157 + den);
  return static_cast<int>(mixed ^ (mixed >> 32));
}

std::string VFactor::ToString() const { return ToText(single()); }

}  // namespace game
