/*
 * Draws the frame as a step of the engine's draw phase. For each enabled camera it gathers draws
 * from the visible renderers, the submit event and the debug lines, sends them to the device and
 * then runs the camera's image effects. The overlay follows with draws from the event alone. One
 * `Frame` service holds the queue, the event and the count of draw calls, and the static methods
 * of `Rendering` go through it.
 */
#include "engine/render/Rendering.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Frustum.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"
#include "engine/render/gl/Device.h"
#include "engine/scene/FrameStep.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

/// See `PassUniforms::fog`.
Vector4 FogTerms(const RenderSettings& settings) {
  // Keeps the division below from dividing by zero when the fog ends where it starts, or before.
  constexpr float kShortestFade = 1e-4F;
  const float density = Clamp(settings.fogDensity, 0, kInfinity);
  if (settings.fogMode == FogMode::Exponential) return {1, 0, density, 0};
  if (settings.fogMode == FogMode::ExponentialSquared) return {1, 0, 0, density};
  const float length = Clamp(settings.fogEndDistance - settings.fogStartDistance, kShortestFade, kInfinity);
  // x + y * distance falls from 1 at the start to 0 at the end. With a start of 0 and an end of
  // 300 the terms are 1 and -1/300, which gives 0.5 at a distance of 150.
  return {settings.fogEndDistance / length, -1 / length, 0, 0};
}

gl::PassUniforms SceneUniforms() {
  const RenderSettings& settings = RenderSettings::current();
  gl::PassUniforms uniforms{.ambientLight = settings.ambientLight,
                            .fogColor = settings.fogColor,
                            .fog = FogTerms(settings),
                            .time = static_cast<float>(Time::time())};
  const Light* sun = nullptr;
  // The first enabled light in the stage's list is the one used. Without any, the light's uniforms
  // keep their defaults.
  Stage::ForEachEnabled(Stage::Get().lights, [&](const Light& light) { sun = sun ? sun : &light; });
  if (sun) {
    // The light shines along its forward axis, so the way towards it is the opposite.
    uniforms.toLight = Vector4(-sun->transform().forward());
    uniforms.lightColor = sun->color * sun->intensity;
  }
  return uniforms;
}

class Frame {
 public:
  Event<DrawQueue&> onSubmit;
  int drawCalls = 0;

 private:
  void Run() {
    // The gizmo pass has to come before the cameras submit the debug lines, and the clearing after
    // the last of them. Clearing and trimming also happen without a device, so nothing piles up
    // there.
    DebugLines::RunGizmoPass();
    if (gl::Device* device = gl::Device::Get()) DrawAll(*device);
    DebugLines::Clear();
    RenderTexture::TrimTemporaries();
  }

  void DrawAll(gl::Device& device) {
    device.drawCalls = 0;
    device.SetTarget(nullptr);
    ListCameras();
    device.Clear(Color::black(), !cameras_.empty());  // The overlay has no depth.
    for (Camera* camera : cameras_) {
      if (!camera->isActiveAndEnabled()) continue;  // An earlier camera's image effect may do anything.
      // Each camera is guarded separately, so an error in one still lets the others and the
      // overlay draw.
      Guarded([&] {
        DrawCamera(device, *camera);
        RunImageEffects(device, *camera);
      });
    }
    Guarded([&] { DrawOverlay(device); });
    drawCalls = device.drawCalls;
  }

  void ListCameras() {
    cameras_.clear();
    Stage::ForEachEnabled(Stage::Get().cameras, [&](Camera& camera) {
      const auto isLater = [&](const Camera* other) { return other->depth > camera.depth; };
      // Inserting before the first camera of greater depth keeps equal depths in list order:
      // depths 0, 5, 0 become 0, 0, 5 with the first 0 still in front.
      cameras_.insert(std::find_if(cameras_.begin(), cameras_.end(), isLater), &camera);
    });
  }

  void DrawCamera(gl::Device& device, Camera& camera) {
    gl::PassUniforms uniforms = SceneUniforms();
    // The view matrix stands on the right because it is applied first, from world to camera space,
    // before the projection.
    uniforms.viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    uniforms.cameraPosition = Vector4(camera.transform().position());
    uniforms.cameraForward = Vector4(camera.transform().forward());

    queue_.Begin(&camera);
    const Frustum frustum(uniforms.viewProjection);
    Stage::ForEachEnabled(Stage::Get().renderers, [&](Renderer& renderer) {
      // The layer is tested first, so bounds are worked out only for layers that the camera sees.
      if (camera.Sees(renderer.gameObject().layer()) && frustum.MaySee(renderer.bounds())) renderer.Submit(queue_);
    });
    onSubmit(queue_);
    DebugLines::Submit(queue_);

    device.SetTarget(camera.targetTexture);
    // `Color` clears colour and depth, `Nothing` clears neither, and any other mode clears depth
    // alone.
    device.Clear(camera.clearMode == ClearMode::Color ? std::optional(camera.backgroundColor) : std::nullopt,
                 camera.clearMode != ClearMode::Nothing);
    device.Draw(queue_, uniforms);
  }

  void RunImageEffects(gl::Device& device, Camera& camera) {
    camera.gameObject().ForEachComponent<ImageEffect>([&](ImageEffect& effect) {
      if (!effect.isActiveAndEnabled()) return;
      const AssetRef<RenderTexture> source = RenderTexture::GetTemporary(camera.pixelWidth(), camera.pixelHeight());
      // The effect reads a copy because it writes to the camera's target itself. The next effect
      // copies that result in turn, so effects build on each other.
      device.Copy(camera.targetTexture, *source);
      // The guard sits inside the loop so that the temporary is released even when the effect
      // throws.
      Guarded([&] { effect.OnRenderImage(*source, camera.targetTexture); });
      RenderTexture::ReleaseTemporary(*source);
    });
  }

  void DrawOverlay(gl::Device& device) {
    gl::PassUniforms uniforms = SceneUniforms();
    // One unit is one pixel, counted from the bottom left: on a screen 800 wide, x = 400 lands in
    // the middle.
    uniforms.viewProjection =
        Matrix4::Ortho(0, static_cast<float>(Screen::width()), 0, static_cast<float>(Screen::height()), -1, 1);
    uniforms.viewProjection(2, 2) = 0;  // No depth is too far.
    queue_.Begin(nullptr);
    onSubmit(queue_);
    device.SetTarget(nullptr);
    device.Draw(queue_, uniforms);
  }

  // These two are members only to keep their memory from frame to frame.
  DrawQueue queue_;
  std::vector<Camera*> cameras_;
  // Declared last, so the frame joins the draw phase only after the members that `Run` uses exist,
  // and leaves it before they are destroyed.
  FrameStep step_{Phase::Draw, [this] { Run(); }};
};

}  // namespace

Event<DrawQueue&>& Rendering::onSubmit() { return Service<Frame>().onSubmit; }

int Rendering::drawCalls() { return Service<Frame>().drawCalls; }

Bitmap Rendering::ReadScreen() {
  gl::Device* device = gl::Device::Get();
  if (!device) throw Error("There is no screen to read");
  return {Screen::width(), Screen::height(), device->ReadPixels(nullptr, 0, 0, Screen::width(), Screen::height())};
}

// Asking for the service is enough, since its `FrameStep` member does the joining.
void Rendering::Start() { Service<Frame>(); }

void Rendering::Describe(meta::Class<Rendering>& c) {
  c.Publish("Engine");
  c.StaticProperty<&drawCalls>("drawCalls");
}

}  // namespace engine
