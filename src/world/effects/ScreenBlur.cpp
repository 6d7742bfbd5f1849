/*
 * Softens a camera's picture by shrinking it and passing it twice through a four-tap shader. Start
 * settles which shader is used; OnRenderImage then works through borrowed textures and copies the
 * last one to the destination. The material is kept between pictures, so a shader assigned after
 * it was made takes effect only once OnDisable has dropped it.
 */
#include "world/effects/ScreenBlur.h"

#include <array>

#include "core/log/DebugLog.h"
#include "engine/base/Error.h"
#include "framework/resources/ResourceManager.h"

namespace game {

using engine::Graphics;

namespace {

constexpr int kShrink = 4;
constexpr int kIterations = 2;

AssetRef<engine::Shader> LoadBlurShader() {
  constexpr std::string_view kBundle = "_Shader/";
  if (!ResourceManager::HasInstance() || !ResourceManager::Ins()->GetRealAssetPath(kBundle)) return nullptr;
  return ResourceManager::Ins()->LoadShader(kBundle, "ScreenBlur");
}

}  // namespace

void ScreenBlur::Start() {
  if (!BlurBoxShader) BlurBoxShader = LoadBlurShader();
  // A missing shader leaves the effect enabled, so one assigned later is still picked up by
  // OnRenderImage.
  if (!BlurBoxShader) return DebugLog::Warning("BlurBoxShader is Null");
  if (BlurBoxShader->isSupported()) return;
  DebugLog::Warning("BlurBoxShader.isSupported:{0}", false);
  setEnabled(false);
}

Material& ScreenBlur::material() {
  if (BlurBoxMaterial) return *BlurBoxMaterial;
  if (!BlurBoxShader) throw engine::Error("BlurBoxShader is Null");
  BlurBoxMaterial = Material::New(*BlurBoxShader);
  return *BlurBoxMaterial;
}

void ScreenBlur::FourTapCone(RenderTexture& source, RenderTexture* dest, int iteration) {
  // With a BlurSize of 0.5, iteration 0 reaches 0.5 pixels and iteration 1 reaches 1.
  FourTaps(source, dest, static_cast<float>(iteration) * BlurSize + 0.5F);
}

void ScreenBlur::FourTaps(RenderTexture& source, RenderTexture* dest, float reach) {
  const std::array<Vector2, 4> taps{{{-reach, -reach}, {-reach, reach}, {reach, reach}, {reach, -reach}}};
  Graphics::BlitMultiTap(source, dest, material(), taps);
}

void ScreenBlur::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
  // Even a BlurSize of 0 would soften the picture through the shrinking and the 0.5 base reach, so
  // it is copied unchanged instead.
  if (BlurSize == 0 || !BlurBoxShader) return Graphics::Blit(source, destination);
  // A 1920 by 1080 source is blurred at 480 by 270.
  const auto borrow = [&] { return RenderTexture::GetTemporary(source.width() / kShrink, source.height() / kShrink); };
  AssetRef<RenderTexture> current = borrow();
  DownSample4x(source, current);
  for (int iteration = 0; iteration < kIterations; ++iteration) {
    const AssetRef<RenderTexture> next = borrow();
    FourTapCone(*current, next, iteration);
    // Released once it has been read, so no more than two borrowed textures are held at a time.
    RenderTexture::ReleaseTemporary(*current);
    current = next;
  }
  Graphics::Blit(*current, destination);
  RenderTexture::ReleaseTemporary(*current);
}

void ScreenBlur::Describe(meta::Class<ScreenBlur, ImageEffect>& c) {
  c.Publish("Game.Effect");
  c.Field<&ScreenBlur::BlurBoxShader>("BlurBoxShader", Saved | Script);
  c.Field<&ScreenBlur::BlurSize>("BlurSize", Saved | Script);
  c.Method<&ScreenBlur::FourTapCone>("FourTapCone");
  c.Method<&ScreenBlur::OnDisable>("OnDisable");
}

}  // namespace game
