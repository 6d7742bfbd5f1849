#pragma once

#include "core/settings/AppConst.h"
#include "engine/platform/Screen.h"

namespace game {

/// Width over height. A screen narrower than the design counts as a tablet.
inline constexpr float kDesignRatio = static_cast<float>(AppConst::GAME_WIDTH) / AppConst::GAME_HEIGHT;

inline float ScreenRatio() {
  return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
}

}  // namespace game
