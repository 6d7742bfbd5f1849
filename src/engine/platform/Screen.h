#pragma once

#include "engine/meta/Fwd.h"

namespace engine {

enum class ScreenOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,  ///< Only ever asked for: the screen then reports the orientation that it took.
};

/// The surface that the game is drawn on, with or without a window. Its origin is bottom left.
class Screen {
 public:
  static constexpr int kLargestSide = 16384;
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleepTimeout = -2;

  /// In pixels; 1334 by 750 until the options or the window say otherwise.
  static int width();
  static int height();
  /// Each side is kept between 1 and `kLargestSide`.
  static void Resize(int width, int height);

  /// The orientation asked for; under automatic rotation, the allowed one that suits the screen's shape best.
  static ScreenOrientation orientation();
  static void setOrientation(ScreenOrientation orientation);

  /// Whether automatic rotation may take `orientation`; at first it may take all four.
  static bool AutorotatesTo(ScreenOrientation orientation);
  static void SetAutorotatesTo(ScreenOrientation orientation, bool allowed);

  /// Seconds, or one of the two constants. `kNeverSleep` holds off the screen saver.
  static int sleepTimeout();
  static void setSleepTimeout(int seconds);

  static void Describe(meta::Class<Screen>& c);
};

}  // namespace engine
