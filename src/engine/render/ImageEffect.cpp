/*
 * Copies a texture over a whole target by queueing one quad and having the device draw it at once.
 * The plain copy hands over to the multi-tap one with no offsets, so both share the same checks
 * and drawing. The queue lives in a service and is emptied before each copy, which lets its memory
 * be reused.
 */
#include "engine/render/ImageEffect.h"

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/meta/Class.h"
#include "engine/platform/Time.h"
#include "engine/render/gl/Device.h"

namespace engine {
namespace {

struct Copying {
  DrawQueue queue;
};

}  // namespace

void ImageEffect::Describe(meta::Class<ImageEffect, Component>& c) { c.InNamespace("Engine"); }

void Graphics::Blit(Texture& source, RenderTexture* destination, Material* material) {
  BlitMultiTap(source, destination, material ? *material : Material::Default(shaders::kCopy), {});
}

void Graphics::BlitMultiTap(Texture& source, RenderTexture* destination, Material& material,
                            std::span<const Vector2> offsets) {
  gl::PassUniforms uniforms{.time = static_cast<float>(Time::time())};
  // Both checks stand before the device is asked for, so wrong arguments throw even where nothing
  // can be drawn.
  if (offsets.size() > uniforms.taps.size()) throw Error("A copy takes at most {} taps", uniforms.taps.size());
  if (&source == destination) throw Error("A texture cannot be copied onto itself");
  gl::Device* device = gl::Device::Get();
  if (!device) return;

  for (const Vector2 offset : offsets) {
    // Pixels become fractions of the source: 2 pixels on a width of 256 give 2 / 256 = 0.0078125.
    uniforms.taps[uniforms.tapCount++] = {offset.x / source.size().x, offset.y / source.size().y, 0, 0};
  }
  DrawQueue& queue = Service<Copying>().queue;
  queue.Begin(nullptr);
  queue.AddQuads({.material = &material, .texture = &source}, Quad({-1, -1, 2, 2}, {0, 0, 1, 1}, {255, 255, 255}));
  device->SetTarget(destination);
  device->Draw(queue, uniforms);
}

void Graphics::Describe(meta::Class<Graphics>& c) {
  c.Publish("Engine");
  c.Static("Blit", [](Texture& source, RenderTexture* destination, std::optional<Material*> material) {
    Blit(source, destination, material.value_or(nullptr));
  });
  c.Static<&BlitMultiTap>("BlitMultiTap");
}

}  // namespace engine
