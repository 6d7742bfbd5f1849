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

/// Where the time of such a frame went, measured in a window on a software rasterizer (Mesa's llvmpipe) with perf, the
/// rasterizer's counters and a GL call trace, with 10,000 quads of 1 pixel, where almost nothing is left to fill:
/// - The allocator handed the megabytes that the rasterizer bins each frame's triangles into back to the system as soon
///   as they were free, so every frame faulted them in again, zeroed: the draw call took twice as long as the lean
///   loop's. The window now keeps freed memory.
/// - Every frame cleared a full-screen depth buffer twice and tested each fragment against it, though sprites and UI
///   write no depth: a fifth of the frame's processor time, spread over the rasterizer's threads. Depth is now cleared
///   only for what writes it.
/// - Timed on the main thread's processor clock, the engine's one draw call cost about what the lean loop's does: a
///   vertex stage stripped to the lean loop's gained a few per cent at most, and indices left unsent while unchanged
///   nothing. The rest, some 250 ns a quad, was the engine's own work before the call: each moved root built its
///   matrix from a quaternion, each move within a canvas walked the whole tree for its canvases, groups, masks and
///   graphics, the queue zeroed and copied a look twice for every quad and copied every index a second time, and
///   every visit of a renderer began by waiting for it to come from memory, as 10,000 of them lie apart. With that
///   mended, the frame of 10,000 moving images of 1 pixel went from about 1.6 to 1.4 of the lean loop's; for sprites
///   the engine's own share of a profile fell by a tenth, and their ratio stayed within the noise of a shared machine.
/// - What is left, 150 to 200 ns a quad, is the same work done leaner: marking the moved transform, culling, placing
///   the corners and queueing them, or for images placing them in the canvas's batch and again in the queue. With
///   quads of 32 pixels, filling them outweighs it.
/// - Timed on its own, the cameras' walk over 10,000 moving sprites up to the sorted queue took about 2.5 ms a frame,
///   and 2.2 ms when walked a second time straight after, with everything in cache: it is the work of the general
///   path (bounds and culling, then a draw, a look and an item for every sprite), far more than waiting for memory.
///   Fetching each renderer's object and transform ahead, and letting a draw that sorts and looks as the one before
///   join it (one item to sort for the whole crowd), took it to about 2.0 to 2.2 ms; the frame of 10,000 sprites of
///   1 pixel went from about 1.6 to 1.5 of the lean loop's. Placing the corners by adding the translation alone,
///   looking the default materials up in a list, filling the draw member by member (the compiler zeroes it whole
///   still) and taking the box's transformation inline each moved nothing beyond the noise, and were left out.
/// - Submitting 2,000 sprites a second time in a frame, everything in cache, took 165 to 175 ns a sprite. Two waits
///   stood out: each draw copied its renderer's matrix only to have it read back at once, and every vertex batch
///   first compared its matrix with the identity element by element, the translation last. A draw now points to the
///   matrix, and the test looks at the translation first (now: a matrix that only moves has its translation added to
///   the corners): 115 to 145 ns. What is left is spread over the path, none of it above a sixth; the frame's ratio
///   moved within the noise of the machine, which is about 0.1.
/// - Timed on their own, 10,000 moving images cost about 0.8 ms a frame to find the items' matrices again, 1.1 ms to
///   lay them into the canvas's batch (some 110 ns an image, spread over placing, tinting and bounding its corners)
///   and 0.4 ms to hand the batch to the queue. Handing it over now adds the canvas's translation to each corner
///   rather than multiplying by its whole matrix, and writes the indices without growing the list one by one: 0.35 ms.
/// - Pinned to a few cores (the ratio itself moves by 0.1 to 0.2 from run to run on a shared machine), the walk over
///   10,000 sprites repeated at once, with them in cache, cost 105 to 110 ns a sprite, 70 of it submitting. A stripped
///   submission that only appended the corners to the batch before took 42 ns, so the general path's own share was
///   under 30 ns, and the largest parts of it were looking up the default material by its name for every sprite
///   (about 9 ns) and appending the corners one by one. The material found is now held by handle, and the corners
///   are copied in one go and then placed: 62 ns to submit, 90 to 93 ns for the whole warm walk; 1.2 to 1.4 ms cold.
///   Culling inside the sprite's submission, with one look at its sprite and transform, came out slower and was left
///   out, as was a shortcut past the look of a draw like the one before (3 ns).
/// - What is left of a frame of 10,000 sprites of 1 pixel beyond the walk: the draw call 0.1 to 0.2 ms above the lean
///   loop's, showing the picture up to 0.1 ms above, and moving the transforms 0.25 ms where the lean loop's whole fill
///   takes 0.15. That alone is about the whole allowance of the mark (0.33 to 0.38 ms), so the walk cannot make it up.
///   Moving 10,000 images costs 0.6 ms, 59 ns an image spread over some ten short calls (its rectangle against its
///   parent's, its place, its canvas told of the move). The hottest single function of the images' frame finds an
///   item's matrix again, and spends most of its time waiting for the item's transform to come from memory. Asking
///   for each item's graphic, object and transform step by step, 8 to 32 items ahead, made that walk over 10,000
///   images, 0.8 to 1.2 ms, shorter by 0.06 to 0.2 ms, a few per cent of the frame; the same for the graphics and
///   meshes that the canvas then lays into its batch gained nothing. Both were left out: some 75 ns an item is left
///   once the memory has come, and the frame's ratio moves by more from run to run.
/// - Split by the main thread's processor clock over 300 frames of each, taken in turn so that every frame begins with
///   the other loop's memory in cache, 10,000 sprites of 1 pixel: the driver's share is the lean loop's (the draw call
///   3.4 to 3.8 ms, which is the rasterizer placing and binning the triangles, filling the buffers 0.13 to 0.17 ms and
///   showing the picture about 0.1 ms in both), and so is the time spent waiting for the rasterizer's threads; the draw
///   call's 0.1 to 0.2 ms above the lean loop's in the bullet before did not show measured so. The engine's own share
///   is moving the sprites, 0.46 to 0.6 ms where the lean loop fills its vertices in 0.2 (against the bullet before's
///   0.25 ms, timed otherwise), and the cameras' walk, 1.6 to 1.8 ms. A walk stripped to finding each sprite's matrix,
///   rectangle and colour and appending its four corners, without culling or queue, still took 0.93 to 1.1 ms, whether
///   the objects lay in the order they were made or scattered by the scenes before, and 0.55 to 0.65 ms walked again at
///   once. Its hottest instruction reads the transform's matrix: most of the walk is fetching each sprite's renderer,
///   object and transform, some 580 bytes in three objects, about 6 MB a frame. That alone is about three times the
///   mark's allowance, so the marks for 1 pixel need drawing data of a few tens of bytes a sprite, kept together, not a
///   leaner walk over the objects.
/// - Side by side with a 2D framework whose Lua runs on a JIT, each moving the same quads from a script every frame (a
///   new vector for each sprite here), pinned to the same cores: the rasterizer's threads did the same work in both,
///   within 4 per cent, and in both they ran after the main thread rather than beside it, so that a frame is the two
///   added. The difference is the main thread's: with 10,000 quads of 32 pixels it worked about 14 ms a frame here
///   against 10 there, of which Lua's interpreter and collector took 4.7 ms and the engine with its binding 3.7,
///   where the framework's script and drawing took about 2 ms and the kernel 3.6. The driver's share of the main
///   thread was the same, 3 to 3.3 ms. The script's own work is most of the gap, and a script without a JIT pays it;
///   the Lua state now keeps its small blocks itself (see the script memory benchmark). Measured again with the blocks
///   kept, over a run of 660 frames: the main thread worked 16.2 ms a frame here against 11.4 there, of which Lua's
///   library (interpreter, collector and the calls the binding makes into it) took 5.5 ms, the engine 4.4 ms and the
///   driver 5 ms as there, where the framework and its Lua took 1.9 ms and the kernel 3.9. For a frame at 0.95 of the
///   framework's, the main thread would have to lose some 4.8 ms: more than all of the engine's own share. Keeping the
///   free blocks in a list of their own, so that taking one reads nothing of it and the next can be fetched ahead,
///   moved the scripted frame by nothing measurable, and was left out.
/// A frame of sprites still clears colour twice, for the screen and for the camera, with nothing drawn between; leaving
/// out the first when the first camera clears the screen moved no figure beyond the noise, so it stays. The context,
/// the framebuffer, the vertex layout and the state set for the one batch are the lean loop's.
///
/// Measures the engine moving `count` quads of `side` pixels that show all of `texture`, with `place(frame)` and a
/// step, against the lean loop drawing the same quads. Both frames end as the main loop's do, with the picture shown.
/// It checks that both draw the same picture, then reports the ratio of their frame times, the draw calls and the
/// allocations of a warm frame.
void MeasureAgainstLeanLoop(benchmark::State& state, std::string_view things, engine::Window& window,
                            engine::Engine& engine, engine::Texture& texture, int count, int side,
                            const std::function<void(int frame)>& place);

}  // namespace bench
