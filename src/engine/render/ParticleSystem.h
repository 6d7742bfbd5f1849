#pragma once

#include <span>
#include <vector>

#include "engine/animation/Keys.h"
#include "engine/scene/Component.h"

namespace engine {

/// Where particles are born and which way they fly, in the emitter's space.
enum class EmitterShape {
  Cone,    ///< From a disc of `radius` along z, spreading by up to `angle`.
  Sphere,  ///< From within `radius`, outwards.
  Circle,  ///< From a ring of `radius` in the x-y plane, outwards.
  Box,     ///< From within `boxSize`, along z.
};

/// Whether particles follow their emitter after birth or stay behind.
enum class SimulationSpace { Local, World };

/// In the space of its simulation.
struct Particle {
  /// How much of its life is over, 0..1.
  float progress() const { return age / lifetime; }

  Vector3 position;
  Vector3 velocity;
  float size = 1;      ///< At birth.
  float rotation = 0;  ///< Degrees, clockwise.
  float age = 0;
  float lifetime = 1;
  Color color;  ///< At birth.
};

/// Emits and moves particles, which a `ParticleRenderer` on the same object draws. Lengths scale with the object.
/// Disabling it stops it and removes the particles. Its operations do not reach the systems below it.
class ParticleSystem : public Component {
 public:
  /// The most that `maxParticles` counts for.
  static constexpr int kParticleLimit = 100'000;

  float duration = 1;  ///< Seconds of emission, or of one lap.
  bool loop = true;
  bool playAutomatically = true;  ///< Whenever it is enabled.
  /// Seconds before the first lap: none below 0, and NaN is an error, as for every delay.
  float startDelay = 0;
  /// Scales the time of its particles: from 0 to 100, as every time scale.
  float simulationSpeed = 1;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  int maxParticles = 1000;

  float emissionRate = 10;       ///< Particles a second.
  std::vector<Key<int>> bursts;  ///< So many at once, at these moments of each lap.
  EmitterShape shape = EmitterShape::Cone;
  float radius = 0;
  float angle = 25;
  Vector3 boxSize = Vector3::one();

  // Each variance is the share by which a particle's value may lie, at random, above or below the start value.
  float startLifetime = 1;
  float lifetimeVariance = 0;
  float startSpeed = 1;
  float speedVariance = 0;
  float startSize = 1;
  float sizeVariance = 0;
  bool randomRotation = false;
  Color startColor = Color::white();

  Vector3 gravity;  ///< An acceleration in world space.
  float spin = 0;   ///< Degrees a second.
  // Factors of the start values, keyed by a particle's progress.
  std::vector<Key<float>> sizeOverLife;
  std::vector<Key<Color>> colorOverLife;

  /// Goes on after a pause, and begins anew if it has stopped emitting.
  void Play();
  void Pause();
  /// Ends the emission; the particles live out their lives.
  void Stop();
  void Clear() { particles_.clear(); }
  /// Adds particles now, whether or not it is playing.
  void Emit(int count);

  /// Whether it emits or has particles left, and is not paused.
  bool isPlaying() const { return !paused_ && (emitting_ || !particles_.empty()); }
  bool isPaused() const { return paused_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// The oldest first.
  std::span<const Particle> particles() const { return particles_; }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(meta::Class<ParticleSystem, Component>& c);

 private:
  struct Systems;

  void Simulate(float seconds);
  void RunEmission(float seconds);
  /// `behind` is how far back from the emitter's place, in the world, the particle is born.
  void Spawn(Vector3 behind);
  void Move(Particle& particle, float seconds, Vector3 acceleration) const;
  Vector3 acceleration() const;
  int room() const;

  std::vector<Particle> particles_;
  double time_ = 0;  ///< Since the emission began; below 0 during the delay.
  double owed_ = 0;  ///< The part of a particle that the rate has not yet paid out.
  std::optional<Vector3> lastPosition_;
  bool emitting_ = false;
  bool paused_ = false;
  Roster<ParticleSystem>::Seat seat_;
};

}  // namespace engine
