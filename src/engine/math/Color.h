#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {

/// Red, green, blue and opacity, each nominally 0..1. Transparent black by default.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
  constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  constexpr explicit operator Vector4() const { return {r, g, b, a}; }

  static constexpr Color clear() { return {}; }
  static constexpr Color white() { return {1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0}; }
  static constexpr Color gray() { return {0.5F, 0.5F, 0.5F}; }
  static constexpr Color red() { return {1, 0, 0}; }
  static constexpr Color green() { return {0, 1, 0}; }
  static constexpr Color blue() { return {0, 0, 1}; }
  static constexpr Color yellow() { return {1, 1, 0}; }
  static constexpr Color cyan() { return {0, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1}; }

  /// Reads `#rgb`, `#rgba`, `#rrggbb`, `#rrggbbaa` or a basic colour name, in any letter case.
  static std::optional<Color> Parse(std::string_view text);

  /// `t` is clamped to 0..1.
  static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
  static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr Color operator+(Color p, Color q) { return Color(Vector4(p) + Vector4(q)); }
  friend constexpr Color operator-(Color p, Color q) { return Color(Vector4(p) - Vector4(q)); }
  friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
  friend constexpr Color operator*(Color p, float s) { return Color(Vector4(p) * s); }
  friend constexpr bool operator==(Color, Color) = default;

  /// Data that leaves the opacity out means an opaque colour.
  static constexpr Color SavedDefault() { return black(); }
  static void Describe(meta::Class<Color>& c);
};

/// A colour in four bytes, as vertices and pixels hold it.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
  /// Clamps and rounds each channel.
  constexpr explicit Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
  constexpr explicit operator Color() const { return {FromByte(r), FromByte(g), FromByte(b), FromByte(a)}; }

  friend constexpr bool operator==(Color32, Color32) = default;

  /// Data that leaves the opacity out means an opaque colour.
  static constexpr Color32 SavedDefault() { return {0, 0, 0}; }
  static void Describe(meta::Class<Color32>& c);

 private:
  static constexpr std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>((static_cast<int>(Clamp01(channel) * 510) + 1) / 2);
  }
  static constexpr float FromByte(std::uint8_t channel) { return static_cast<float>(channel) / 255; }
};

}  // namespace engine
