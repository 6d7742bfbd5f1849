/*
 * Measures scene rendering with 2,000 moving cubes and with crowds of moving sprites. The cubes'
 * frame is timed against replaying a draw queue recorded from one such frame, which leaves out the
 * scene's own work; the sprites go through MeasureAgainstLeanLoop. Both use ScreenCamera, so that
 * a world unit equals a pixel and PlaceOf's results serve as positions. The window is made before
 * the camera, which reads the screen's size just once.
 */
#include <GLES3/gl3.h>

#include "LeanLoop.h"
#include "Marks.h"
#include "engine/Register.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/Device.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace {

using namespace engine;

constexpr double kFrameSeconds = 1.0 / 30;

/// A camera that shows the screen one unit a pixel, with the origin at its lower left corner.
Camera& ScreenCamera() {
  auto& camera = SceneObject::New().AddComponent<Camera>();
  camera.orthographic = true;
  // The orthographic size is half the visible height: on a screen 600 pixels high it is 300, and
  // the camera, centred at y = 300, shows 0 to 600.
  camera.orthographicSize = static_cast<float>(Screen::height()) / 2;
  camera.transform().setPosition({static_cast<float>(Screen::width()) / 2, camera.orthographicSize, -100});
  return camera;
}

/// Moves 2,000 lit cubes of 32 pixels, and compares the frame with drawing its queue alone.
MARK(MovingCubes) {
  constexpr int kCount = 2000;
  constexpr int kSide = 32;
  RegisterEngine();
  const Window window(Window::Mode::Offscreen, bench::kScreenWidth, bench::kScreenHeight);
  Engine engine(kFrameSeconds);
  const Camera& camera = ScreenCamera();
  std::vector<Transform*> crowd;
  for (int i = 0; i < kCount; ++i) {
    SceneObject& object = SceneObject::New();
    object.transform().setLocalScale(Vector3::one() * kSide);
    object.AddComponent<MeshFilter>().setSharedMesh(&Mesh::Of(Primitive::Cube));
    object.AddComponent<MeshRenderer>();
    crowd.push_back(&object.transform());
  }
  const auto frame = [&] {
    for (int i = 0; i < kCount; ++i) crowd[i]->setLocalPosition(Vector3(bench::PlaceOf(i, Time::frameCount(), kSide)));
    engine.Step();
    // Waits for the GPU, so that the time taken includes the drawing itself.
    glFinish();
  };

  DrawQueue recorded;
  // Copies a camera's queue as it is submitted; a later one in the same frame would replace an
  // earlier one.
  const auto recorder = Rendering::onSubmit().Add([&](DrawQueue& queue) {
    if (queue.camera()) recorded = queue;
  });
  frame();
  // Taken off at once, or each timed frame would also pay for copying its queue.
  Rendering::onSubmit().Remove(recorder);
  const auto replay = [&] {
    gl::Device& device = *gl::Device::Get();
    device.SetTarget(nullptr);
    device.Clear(Color::black(), true);
    // The queue keeps the positions of the frame it was recorded in. In the product, world to
    // camera applies before the projection.
    device.Draw(recorded, {.viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix()});
    glFinish();
  };

  bench::AtMost(state, "2,000 moving lit cubes: a frame over drawing its ready-made queue",
                bench::Ratio(frame, replay, 30), 1.2);
  bench::AtMost(state, "2,000 moving lit cubes: draw calls", Rendering::drawCalls(), 1);
  bench::AtMost(state, "2,000 moving lit cubes: allocations in a frame", bench::Allocations(frame), 0);
}

/// Moves sprites over the screen, each of one texture shown whole.
void MeasureSprites(benchmark::State& state, int count, int side) {
  RegisterEngine();
  Window window(Window::Mode::Offscreen, bench::kScreenWidth, bench::kScreenHeight);
  Engine engine(kFrameSeconds);
  ScreenCamera();
  const auto texture = Texture::New(side, side);
  texture->SetPixels(0, 0, side, side, std::vector<uint8_t>(size_t{4} * side * side, 128));
  const auto sideLength = static_cast<float>(side);
  // The pivot is the lower left corner and a pixel is one unit: a side of 32 covers 32 units,
  // hence 32 pixels under ScreenCamera, just where the lean loop puts its quad.
  const auto sprite = Sprite::New(*texture, {0, 0, sideLength, sideLength}, {0, 0}, 1);
  std::vector<Transform*> crowd;
  for (int i = 0; i < count; ++i) {
    SceneObject& object = SceneObject::New();
    object.AddComponent<SpriteRenderer>().sprite = sprite;
    crowd.push_back(&object.transform());
  }
  bench::MeasureAgainstLeanLoop(state, "sprites", window, engine, *texture, count, side, [&](int frame) {
    for (int i = 0; i < count; ++i) crowd[i]->setLocalPosition(Vector3(bench::PlaceOf(i, frame, side)));
  });
}

MARK(MovingSprites) {
  MeasureSprites(state, 2000, 32);
  MeasureSprites(state, 10000, 32);
  MeasureSprites(state, 10000, 1);
}

}  // namespace
