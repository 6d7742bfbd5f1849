/*
 * Turns the particles of a system into camera-facing, stretched or flat quads in world space.
 * `ForEachShown` works out their present look for both `bounds` and `Submit`, so that the two
 * agree on size and place. `Submit` refills the vertex array from nothing and queues it as a
 * single draw.
 */
#include "engine/render/ParticleRenderer.h"

#include <cmath>

#include "engine/base/Service.h"
#include "engine/render/Camera.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

struct SoftDot {
  static constexpr int kSize = 32;

  SoftDot() {
    const AssetRef<Texture> texture = Texture::New(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const Vector2 offset = Vector2(static_cast<float>(x), static_cast<float>(y)) * 2 / (kSize - 1) - Vector2::one();
        // The argument is 1 a third of the way out, 1.5 * (1 - 1/3), and 0 at the rim, which gives
        // a full core and a soft edge.
        texture->SetPixel(x, y, Color::white().WithAlpha(SmoothStep(0, 1, 1.5F * (1 - offset.magnitude()))));
      }
    }
    material->setMainTexture(texture);
  }

  // A copy, so that the dot's texture does not end up on the default material. It exists before
  // the constructor's body runs, which needs it.
  AssetRef<Material> material = Material::Default(shaders::kParticlesBlended).Copy();
};

/// Calls `visit` with each particle as it looks now, in world space.
template <class Visit>
void ForEachShown(const SceneObject& emitter, const Visit& visit) {
  const auto* system = emitter.FindComponent<ParticleSystem>();
  if (system == nullptr) return;
  const bool local = system->simulationSpace == SimulationSpace::Local;
  // World particles took on the object's scale at birth, in `Spawn`, so they keep the default
  // matrix and are not scaled twice.
  const Matrix4 toWorld = local ? emitter.transform().localToWorldMatrix() : Matrix4();
  const float scale = toWorld.MultiplyVector(Vector3::right()).magnitude();
  // By value, so that scaling and tinting leave the system's own particle as it is.
  for (Particle particle : system->particles()) {
    particle.position = toWorld.MultiplyPoint3x4(particle.position);
    particle.velocity = toWorld.MultiplyVector(particle.velocity);
    particle.size *= scale * Sample(system->sizeOverLife, particle.progress(), 1.0F);
    particle.color = particle.color * Sample(system->colorOverLife, particle.progress(), Color::white());
    visit(particle);
  }
}

float StreakLength(const ParticleRenderer& renderer, const Particle& particle) {
  return particle.size * renderer.lengthScale + particle.velocity.magnitude() * renderer.velocityScale;
}

}  // namespace

Material& ParticleRenderer::defaultMaterial() const { return *Service<SoftDot>().material; }

Bounds ParticleRenderer::bounds() const {
  BoundsOfBalls box;
  ForEachShown(gameObject(), [&](const Particle& particle) {
    const float streak = facing == ParticleFacing::Stretched ? StreakLength(*this, particle) : 0;
    // Roomy enough for a turned square or a streak trailing its full length; the absolute values
    // keep a negative size from shrinking the ball.
    box.Add(particle.position, std::abs(particle.size) + std::abs(streak));
  });
  return box.Or(transform().position());
}

void ParticleRenderer::Submit(DrawQueue& queue) {
  const Viewpoint eye(*queue.camera());
  const Transform& plane = facing == ParticleFacing::Flat ? transform() : queue.camera()->transform();
  const Vector3 right = plane.right();
  const Vector3 up = plane.up();

  vertices_.clear();
  ForEachShown(gameObject(), [&](const Particle& particle) {
    const float sine = std::sin(particle.rotation * kDeg2Rad) * particle.size / 2;
    const float cosine = std::cos(particle.rotation * kDeg2Rad) * particle.size / 2;
    Vector3 center = particle.position;
    // Half the square's sides, turned clockwise: at 90 degrees x points along -up and y along
    // right.
    Vector3 x = right * cosine - up * sine;
    Vector3 y = right * sine + up * cosine;
    if (const Vector3 heading = particle.velocity.normalized();
        facing == ParticleFacing::Stretched && heading != Vector3::zero()) {
      x = heading * (StreakLength(*this, particle) / 2);
      y = eye.Across(center, heading) * (particle.size / 2);
      // Puts the head of the streak at the particle, since the quad reaches from -x to +x about
      // its centre.
      center -= x;
    }
    for (Vertex corner : Quad({-1, -1, 2, 2}, {0, 0, 1, 1}, Color32(particle.color))) {
      corner.position = center + x * corner.position.x + y * corner.position.y;
      vertices_.push_back(corner);
    }
  });
  if (vertices_.empty()) return;

  Draw draw = MakeDraw();
  // The corners are already in world space.
  draw.localToWorld = &Draw::kUnmoved;
  queue.AddQuads(draw, vertices_);
}

void ParticleRenderer::Describe(meta::Class<ParticleRenderer, Renderer>& c) {
  meta::Enum<ParticleFacing::Camera, ParticleFacing::Stretched, ParticleFacing::Flat>().Publish("Engine");
  c.Publish("Engine");
  c.Field<&ParticleRenderer::facing>("facing", Saved | Script);
  c.Field<&ParticleRenderer::lengthScale>("lengthScale", Saved | Script);
  c.Field<&ParticleRenderer::velocityScale>("velocityScale", Saved | Script);
}

}  // namespace engine
