/*
 * Draws textured quads with bare OpenGL and uses that as the yardstick for the engine's frames.
 * LeanLoop builds its program, index buffer and unmoved quads once; Draw moves a copy of the quads
 * and issues a single draw call. MeasureAgainstLeanLoop first checks that engine and loop draw the
 * same picture, then compares their times and checks the engine's draw calls and allocations. Both
 * sides take their positions from PlaceOf for a shared frame number.
 */
#include "LeanLoop.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "Marks.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Engine.h"

namespace bench {
namespace {

void Compile(unsigned program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Marks the shader for deletion; it lives on while attached and goes with the program.
  glDeleteShader(shader);
}

/// The share of pixels in which two pictures of the same size differ by more than rounding.
double DifferingShare(const engine::Bitmap& one, const engine::Bitmap& other) {
  constexpr int kRounding = 2;
  size_t differing = 0;
  // Four bytes a pixel, of which alpha is not compared. A channel of 10 against 12 counts as
  // equal, against 13 as different, and a pixel counts once however many channels differ.
  for (size_t pixel = 0; pixel < one.pixels.size(); pixel += 4) {
    for (size_t channel = pixel; channel < pixel + 3; ++channel) {
      if (std::abs(one.pixels[channel] - other.pixels[channel]) > kRounding) {
        ++differing;
        break;
      }
    }
  }
  return static_cast<double>(differing) / static_cast<double>(one.pixels.size() / 4);
}

// Needs the vertex array and the vertex buffer bound, since the pointer call records its state in
// the one and refers to the other. GL_TRUE scales colour bytes to 0..1, so 255 becomes 1, and
// changes nothing for floats.
void Attribute(GLuint location, int size, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, type, GL_TRUE, sizeof(engine::Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

// Gives whole pixels, one further right and up each frame, wrapped so that the quad stays on the
// screen. The side must be less than both screen dimensions. Before wrapping, quad 2 in frame 5 is
// at 2 * 37 + 5 = 79 and 2 * 53 + 5 = 111.
engine::Vector2 PlaceOf(int quad, int frame, int side) {
  return {static_cast<float>((quad * 37 + frame) % (kScreenWidth - side)),
          static_cast<float>((quad * 53 + frame) % (kScreenHeight - side))};
}

LeanLoop::LeanLoop(engine::Texture& texture, int count, int side)
    : texture_(texture), side_(side), program_(glCreateProgram()) {
  // Turns pixels into clip space: 0 becomes -1 and the full width 1. The doubled braces are fmt's
  // escape for single ones.
  Compile(program_, GL_VERTEX_SHADER,
          fmt::format(R"(#version 300 es
      layout(location = 0) in vec3 position; layout(location = 1) in vec4 color; layout(location = 2) in vec2 uv;
      out vec4 tint; out vec2 at;
      void main() {{ gl_Position = vec4(position.xy / vec2({}, {}) - 1.0, 0, 1); tint = color; at = uv; }})",
                      kScreenWidth / 2.0, kScreenHeight / 2.0));
  Compile(program_, GL_FRAGMENT_SHADER, R"(#version 300 es
      precision highp float; uniform sampler2D picture; in vec4 tint; in vec2 at; out vec4 result;
      void main() { result = texture(picture, at) * tint; })");
  glLinkProgram(program_);
  glGenVertexArrays(1, &array_);
  glGenBuffers(2, buffers_);
  // Bound first, because the vertex array records the index buffer and the attributes set below;
  // Draw gets them all back by binding it.
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
  Attribute(0, 3, GL_FLOAT, offsetof(engine::Vertex, position));
  Attribute(1, 4, GL_UNSIGNED_BYTE, offsetof(engine::Vertex, color));
  Attribute(2, 2, GL_FLOAT, offsetof(engine::Vertex, uv));
  const auto sideLength = static_cast<float>(side);
  for (int i = 0; i < count; ++i) quads_.AddQuad({0, 0, sideLength, sideLength}, {0, 0, 1, 1}, {255, 255, 255});
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(quads_.indices())), quads_.indices().data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  vertices_.resize(quads_.vertexCount());
}

LeanLoop::~LeanLoop() {
  glDeleteBuffers(2, buffers_);
  glDeleteVertexArrays(1, &array_);
  glDeleteProgram(program_);
}

void LeanLoop::Draw(int frame) {
  // Starts from the unmoved quads each time, so that moves do not add up. Four vertices make a
  // quad: 4 to 7 belong to quad 1.
  for (int i = 0; i < quads_.vertexCount(); ++i) {
    vertices_[i] = quads_.vertices()[i];
    vertices_[i].position += engine::Vector3(PlaceOf(i / 4, frame, side_));
  }
  // The engine draws between calls and may leave other state behind, so target, viewport, tests
  // and blending are set anew.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, kScreenWidth, kScreenHeight);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  texture_.Bind(0, engine::TextureWrap::Clamp);
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(vertices_))), vertices_.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads_.indices().size()), GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

void MeasureAgainstLeanLoop(benchmark::State& state, std::string_view things, engine::Window& window,
                            engine::Engine& engine, engine::Texture& texture, int count, int side,
                            const std::function<void(int frame)>& place) {
  constexpr double kMostDiffering = 1e-4;
  constexpr int kRounds = 31;
  int frame = 0;
  const auto engineFrame = [&] {
    place(++frame);
    engine.Step();
    window.Present();
    glFinish();
  };
  LeanLoop lean(texture, count, side);
  const auto leanFrame = [&] {
    // Reuses the frame number last set by the engine's frame, so both draw the same places.
    lean.Draw(frame);
    window.Present();
    glFinish();
  };

  place(++frame);
  engine.Step();
  // Both pictures are read before Present and at the same frame number, so that a difference comes
  // from the drawing and not from the positions.
  const engine::Bitmap drawn = engine::Rendering::ReadScreen();
  lean.Draw(frame);
  const double differing = DifferingShare(engine::Rendering::ReadScreen(), drawn);
  window.Present();
  // Up to 0.01% of the pixels may differ. Beyond that the times would compare unlike work, so
  // nothing is measured.
  if (differing > kMostDiffering) {
    const std::string error =
        fmt::format("the lean loop draws another picture: {:.3}% of its pixels differ", differing * 100);
    return state.SkipWithError(error.c_str());
  }

  const std::string what = fmt::format("{},{:03} moving {} of {} px", count / 1000, count % 1000, things, side);
  AtMost(state, what + ": frame time over that of a lean OpenGL loop", Ratio(engineFrame, leanFrame, kRounds), 1.1);
  AtMost(state, what + ": draw calls", engine::Rendering::drawCalls(), 1);
  AtMost(state, what + ": allocations in a frame", Allocations(engineFrame), 0);
}

}  // namespace bench
