#pragma once

#include "core/EngineNames.h"
#include "engine/render/ImageEffect.h"

namespace game {

/// Blurs its camera's picture, at a quarter of its size, with a shader that averages four taps.
class ScreenBlur : public engine::ImageEffect {
 public:
  using RenderTexture = engine::RenderTexture;

  /// Unless set, "ScreenBlur" of the bundle "_Shader/". Without one the picture stays sharp.
  AssetRef<engine::Shader> BlurBoxShader;
  float BlurSize = 0.5F;

  /// Made on first use and kept until it is disabled. Throws without a shader.
  Material& material();
  /// One pass; each further iteration reaches `BlurSize` pixels farther.
  void FourTapCone(RenderTexture& source, RenderTexture* dest, int iteration);
  void DownSample4x(RenderTexture& source, RenderTexture* dest) { FourTaps(source, dest, 1); }

  void Start() override;
  void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;
  void OnDisable() override { BlurBoxMaterial = nullptr; }

  static void Describe(meta::Class<ScreenBlur, ImageEffect>& c);

 private:
  void FourTaps(RenderTexture& source, RenderTexture* dest, float reach);

  AssetRef<Material> BlurBoxMaterial;
};

}  // namespace game
