#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"
#include "engine/ui/VertexBuffer.h"

namespace engine {
class Engine;
class Window;
}  // namespace engine

namespace bench {

/// The screen of the design size, on which the drawing benchmarks move their quads.
inline constexpr int kScreenWidth = 1334;
inline constexpr int kScreenHeight = 750;

/// Where the lower left corner of quad `quad`, `side` pixels square, lies in a frame: spread over the screen, and
/// elsewhere in the next frame.
engine::Vector2 PlaceOf(int quad, int frame, int side);

/// The measure for drawing moving quads: nothing but OpenGL, as a lean program that batches its quads draws them. The
/// vertices are compact and filled anew each frame into one buffer, the indices are made once, the frame clears colour
/// only and draws with one call. It shares the window of the engine, and so its framebuffer.
class LeanLoop {
 public:
  /// `count` quads of `side` pixels that show all of `texture`.
  LeanLoop(engine::Texture& texture, int count, int side);
  ~LeanLoop();
  LeanLoop(const LeanLoop&) = delete;
  LeanLoop& operator=(const LeanLoop&) = delete;

  /// Places the quads for `frame` and draws them, up to and without showing the picture.
  void Draw(int frame);

 private:
  engine::Texture& texture_;
  int side_;
  unsigned program_;
  unsigned array_ = 0;
  unsigned buffers_[2] = {};
  engine::VertexBuffer quads_;
  std::vector<engine::Vertex> vertices_;
};

/// Measures the engine moving `count` quads of `side` pixels that show all of `texture`, with `place(frame)` and a
/// step, against the lean loop drawing the same quads. Both frames end as the main loop's do, with the picture shown,
/// and then wait for it, so that the rasterizer's work counts too. It checks that both draw the same picture, then
/// reports the ratio of their frame times, the draw calls and the allocations of a warm frame. The marks: a frame at
/// most a tenth longer than the lean loop's, the room left to the engine's general path (1.1); one draw call, as there,
/// since quads of one texture and material join into one; and no allocation, since a warm frame reuses its buffers.
/// Where the time goes is in docs/performance.md.
void MeasureAgainstLeanLoop(benchmark::State& state, std::string_view things, engine::Window& window,
                            engine::Engine& engine, engine::Texture& texture, int count, int side,
                            const std::function<void(int frame)>& place);

}  // namespace bench
