#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleFacing {
  Camera,     ///< A square that faces the camera.
  Stretched,  ///< A streak behind the particle, with the right of the texture at its head.
  Flat,       ///< A square in the emitter's x-y plane.
};

/// Draws the particles of the `ParticleSystem` on its object; without a material as soft dots.
class ParticleRenderer : public Renderer {
 public:
  ParticleFacing facing = ParticleFacing::Camera;
  // A streak is as long as the particle's size times `lengthScale`, plus its speed times `velocityScale`.
  float lengthScale = 2;
  float velocityScale = 0;

  Bounds bounds() const override;
  void Submit(DrawQueue& queue) override;

  static void Describe(meta::Class<ParticleRenderer, Renderer>& c);

 protected:
  Material& defaultMaterial() const override;

 private:
  std::vector<Vertex> vertices_;
};

}  // namespace engine
