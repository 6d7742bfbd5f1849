#include <GLES3/gl3.h>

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

constexpr int kCount = 2000;
constexpr int kSide = 32;
constexpr double kFrameSeconds = 1.0 / 30;

/// Moves 2,000 things of 32 pixels over a screen of the design size.
void MeasureCrowd(benchmark::State& state, std::string_view things, const std::function<void(SceneObject&)>& dress) {
  RegisterEngine();
  const Window window(Window::Mode::Offscreen, 1334, 750);
  Engine engine(kFrameSeconds);
  auto& camera = SceneObject::New().AddComponent<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = static_cast<float>(Screen::height()) / 2;
  camera.transform().setPosition({static_cast<float>(Screen::width()) / 2, camera.orthographicSize, -100});

  std::vector<Transform*> crowd;
  for (int i = 0; i < kCount; ++i) {
    SceneObject& object = SceneObject::New();
    object.transform().setLocalScale(Vector3::one() * kSide);
    dress(object);
    crowd.push_back(&object.transform());
  }
  const auto frame = [&] {
    int tick = Time::frameCount();
    for (Transform* one : crowd) {
      tick += 37;
      one->setLocalPosition(
          {static_cast<float>(tick % Screen::width()), static_cast<float>(tick % Screen::height()), 0});
    }
    engine.Step();
    glFinish();
  };

  DrawQueue recorded;
  const auto recorder = Rendering::onSubmit().Add([&](DrawQueue& queue) {
    if (queue.camera()) recorded = queue;
  });
  frame();
  Rendering::onSubmit().Remove(recorder);
  const auto replay = [&] {
    gl::Device& device = *gl::Device::Get();
    device.SetTarget(nullptr);
    device.Clear(Color::black(), true);
    device.Draw(recorded, {.viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix()});
    glFinish();
  };

  bench::AtMost(state, fmt::format("2,000 moving {}: a frame over drawing its ready-made queue", things),
                bench::Ratio(frame, replay, 30), 1.2);
  bench::AtMost(state, fmt::format("2,000 moving {}: draw calls", things), Rendering::drawCalls(), 1);
  bench::AtMost(state, fmt::format("2,000 moving {}: allocations in a frame", things), bench::Allocations(frame), 0);
}

MARK(MovingSprites) {
  AssetRef<Sprite> sprite;
  MeasureCrowd(state, "sprites", [&](SceneObject& object) {
    if (!sprite) sprite = Sprite::New(*Texture::New(kSide, kSide), {0, 0, kSide, kSide}, {0.5F, 0.5F}, kSide);
    object.AddComponent<SpriteRenderer>().sprite = sprite;
  });
}

MARK(MovingCubes) {
  MeasureCrowd(state, "lit cubes", [](SceneObject& object) {
    object.AddComponent<MeshFilter>().setSharedMesh(&Mesh::Of(Primitive::Cube));
    object.AddComponent<MeshRenderer>();
  });
}

}  // namespace
