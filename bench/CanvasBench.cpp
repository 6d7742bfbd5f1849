#include <GLES3/gl3.h>

#include "Marks.h"
#include "engine/Register.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

constexpr int kWidth = 1334;
constexpr int kHeight = 750;
constexpr int kImages = 2000;
constexpr int kSide = 32;

/// The lower left corner of an image in a frame.
Vector2 PlaceOf(int image, int frame) {
  return {static_cast<float>((image * 37 + frame) % (kWidth - kSide)),
          static_cast<float>((image * 53 + frame) % (kHeight - kSide))};
}

/// The same quads with nothing but OpenGL: one buffer, filled anew each frame, and one draw call.
class BareLoop {
 public:
  explicit BareLoop(Texture& texture) : texture_(texture), program_(glCreateProgram()) {
    Compile(GL_VERTEX_SHADER, R"(#version 300 es
      layout(location = 0) in vec3 position; layout(location = 1) in vec4 color; layout(location = 2) in vec2 uv;
      out vec4 tint; out vec2 at;
      void main() { gl_Position = vec4(position.xy / vec2(667, 375) - 1.0, 0, 1); tint = color; at = uv; })");
    Compile(GL_FRAGMENT_SHADER, R"(#version 300 es
      precision highp float; uniform sampler2D picture; in vec4 tint; in vec2 at; out vec4 result;
      void main() { result = texture(picture, at) * tint; })");
    glLinkProgram(program_);
    glGenVertexArrays(1, &array_);
    glGenBuffers(2, buffers_);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    Attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    Attribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    Attribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    for (int i = 0; i < kImages; ++i) quads_.AddQuad({0, 0, kSide, kSide}, {0, 0, 1, 1}, {255, 255, 255});
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(quads_.indices())), quads_.indices().data(),
                 GL_STATIC_DRAW);
    vertices_.resize(quads_.vertexCount());
  }

  void Frame(int frame) {
    for (int i = 0; i < quads_.vertexCount(); ++i) {
      vertices_[i] = quads_.vertices()[i];
      vertices_[i].position += Vector3(PlaceOf(i / 4, frame));
    }
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    texture_.Bind(0, TextureWrap::Clamp);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(vertices_))), vertices_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads_.indices().size()), GL_UNSIGNED_INT, nullptr);
    glFinish();
  }

 private:
  void Compile(GLenum stage, const char* source) const {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program_, shader);
  }
  static void Attribute(GLuint location, int size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, GL_TRUE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
  }

  Texture& texture_;
  GLuint program_;
  GLuint array_ = 0;
  GLuint buffers_[2] = {};
  VertexBuffer quads_;
  std::vector<Vertex> vertices_;
};

struct Stage {
  Stage() { RegisterEngine(); }

  Window window{Window::Mode::Offscreen, kWidth, kHeight};
  Engine engine{1.0 / 30};
};

MARK(MovingImages) {
  Stage stage;
  SceneObject& canvas = SceneObject::New().AddComponent<Canvas>().gameObject();
  const auto texture = Texture::New(kSide, kSide);
  texture->SetPixels(0, 0, kSide, kSide, std::vector<uint8_t>(size_t{4} * kSide * kSide, 128));
  const auto sprite = Sprite::New(*texture, {0, 0, kSide, kSide});
  std::vector<RectTransform*> rects;
  for (int i = 0; i < kImages; ++i) {
    auto& image = canvas.NewChild("image").AddComponent<Image>();
    image.setSprite(sprite);
    RectTransform& rect = *rects.emplace_back(&image.rectTransform());
    rect.setAnchorMin({});
    rect.setPivot({});
    image.SetNativeSize();
  }

  int frame = 0;
  const auto engineFrame = [&] {
    ++frame;
    for (int i = 0; i < kImages; ++i) rects[i]->setAnchoredPosition(PlaceOf(i, frame));
    stage.engine.Step();
    glFinish();
  };
  engineFrame();
  const Bitmap drawn = Rendering::ReadScreen();
  BareLoop bare(*texture);
  bare.Frame(frame);
  const size_t middle = (size_t{kHeight / 2} * kWidth + kWidth / 2) * 4;
  if (std::abs(Rendering::ReadScreen().pixels[middle] - drawn.pixels[middle]) > 2) {
    return state.SkipWithError("the bare loop draws another picture");
  }

  const double ratio = bench::Ratio(
      engineFrame, [&] { bare.Frame(frame); }, 101);
  bench::AtMost(state, "2,000 moving images: frame time over that of a bare OpenGL loop", ratio, 1.2);
  bench::AtMost(state, "2,000 moving images: draw calls", Rendering::drawCalls(), 1);
}

MARK(UnchangedCanvas) {
  Stage stage;
  SceneObject& canvas = SceneObject::New().AddComponent<Canvas>().gameObject();
  for (int i = 0; i < 250; ++i) {
    auto& image = canvas.NewChild("cell").AddComponent<Image>();
    image.transform().setPosition(Vector3(PlaceOf(i, 0)));
    image.gameObject().NewChild("label").AddComponent<Text>().setText(fmt::format("第 {} 格", i));
  }
  stage.engine.Step();
  stage.engine.Step();
  const long rebuilt = CanvasUpdate::meshesRebuilt();
  bench::AtMost(state, "An unchanged canvas: allocations in a frame", bench::Allocations([&] { stage.engine.Step(); }),
                0);
  bench::AtMost(state, "An unchanged canvas: meshes rebuilt",
                static_cast<double>(CanvasUpdate::meshesRebuilt() - rebuilt), 0);
}

}  // namespace
