/*
 * Starts rendering into an offscreen window and reads the frames back for a test to compare or
 * save. Reading takes whatever was drawn last, so a test steps the engine before it looks.
 */
#include "support/DrawingTest.h"

#include <fstream>

#include "engine/platform/Png.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"
#include "support/Near.h"

namespace support {

DrawingTest::DrawingTest(int width, int height) : OffscreenWindow{{engine::Window::Mode::Offscreen, width, height}} {
  engine::Screen::Resize(width, height);
  engine::Rendering::Start();
}

engine::Color DrawingTest::Pixel(int x, int y) {
  const engine::Bitmap screen = engine::Rendering::ReadScreen();
  // Rows follow one another, so at width 100 the pixel (50, 2) is number 250. `x` must stay below
  // the width, or the index falls into the next row.
  const uint8_t* pixel = &screen.pixels.at((static_cast<size_t>(y) * screen.width + x) * sizeof(engine::Color32));
  return engine::Color(engine::Color32(pixel[0], pixel[1], pixel[2]));
}

testing::AssertionResult DrawingTest::Shows(int x, int y, engine::Color color, float tolerance) {
  return Near(Pixel(x, y), color.WithAlpha(1), tolerance) << " at (" << x << ", " << y << ')';
}

void DrawingTest::SaveScreen(const std::string& path) {
  const engine::Bitmap screen = engine::Rendering::ReadScreen();
  std::ofstream(path, std::ios::binary) << engine::EncodePng(screen.width, screen.height, screen.pixels);
}

}  // namespace support
