#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {

/// The name of a shader property as a number: its hash, which is the same in every run.
class PropertyId {
 public:
  constexpr PropertyId(std::string_view name) : hash_(Hash(kOffsetBasis, name)) {}
  constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
  /// From a `number()`.
  constexpr explicit PropertyId(int number) : hash_(static_cast<uint32_t>(number)) {}

  constexpr int number() const { return static_cast<int>(hash_); }
  /// The vector, named with "_ST" appended, that holds this texture's scale (x, y) and offset (z, w).
  constexpr PropertyId scaleOffset() const { return PropertyId(static_cast<int>(Hash(hash_, "_ST"))); }

  constexpr bool operator==(const PropertyId&) const = default;

 private:
  // FNV-1a, which can go on from a hash to that of a longer name.
  static constexpr uint32_t kOffsetBasis = 2166136261;
  static constexpr uint32_t kPrime = 16777619;
  static constexpr uint32_t Hash(uint32_t hash, std::string_view text) {
    for (const char letter : text) hash = (hash ^ static_cast<uint8_t>(letter)) * kPrime;
    return hash;
  }

  uint32_t hash_;
};

/// The `scaleOffset` of a texture that is used as it is.
inline constexpr Vector4 kNoScaleOffset{1, 1, 0, 0};

/// The two properties that every shader has.
inline constexpr PropertyId kMainTexture = "_MainTex";
inline constexpr PropertyId kMainColor = "_Color";

}  // namespace engine
