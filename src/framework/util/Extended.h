#pragma once

/// Methods ending in "Ex" that the engine's classes gain in Lua. They take and give vectors as separate numbers, so
/// that a script makes no garbage: `local x, y, z = transform:GetPositionEx()`.
namespace game {

struct ExtendedTransform {
  static void Register();
};

struct ExtendedRectTransform {
  static void Register();
};

struct ExtendedMaterial {
  static void Register();
};

}  // namespace game
