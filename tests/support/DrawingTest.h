#pragma once

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/platform/Window.h"
#include "support/EngineTest.h"

namespace support {

/// A base of its own, so that the window comes before the engine and goes after it.
struct OffscreenWindow {
  engine::Window window;
};

/// An `EngineTest` whose frames are really drawn, offscreen. Pixels count from the bottom left.
class DrawingTest : private OffscreenWindow, public EngineTest {
 protected:
  explicit DrawingTest(int width = 100, int height = 100);

  /// A pixel of the frame that was drawn last, made opaque.
  static engine::Color Pixel(int x, int y);
  /// Whether that pixel has the colour, but for rounding: `EXPECT_TRUE(Shows(50, 50, Color::red()))`.
  static testing::AssertionResult Shows(int x, int y, engine::Color color, float tolerance = 0.02F);
  /// Writes the last frame as a PNG file, for a person to look at.
  static void SaveScreen(const std::string& path);
};

}  // namespace support
