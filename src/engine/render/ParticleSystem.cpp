/*
 * Steps the enabled particle systems once a frame. `Simulate` moves the existing particles and
 * drops those that are over before it emits, since newborn ones are moved by their own age and not
 * by the whole step. `RunEmission` turns time into a steady stream plus bursts, both through
 * `Spawn`, which appends to `particles_`. `time_`, `owed_` and `lastPosition_` carry the emission
 * from step to step, and `Play` resets them for a new start.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/base/Service.h"
#include "engine/math/Geometry.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/scene/FrameStep.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float kLongestStep = 3600;
constexpr float kShortestLap = 0.001F;

// A value of 4 with a variance of 0.25 gives 3 to 5.
float Varied(float value, float variance) { return value * (1 + Clamp01(variance) * Random::Range(-1, 1)); }

Vector3 AroundZ() {
  const float turn = Random::Range(0, 2 * kPi);
  return {std::cos(turn), std::sin(turn), 0};
}

/// A place of birth and a direction of flight.
std::pair<Vector3, Vector3> Departure(const ParticleSystem& system) {
  const Vector3 outwards = AroundZ();
  switch (system.shape) {
    case EmitterShape::Cone: {
      // The root spreads births evenly over the disc: a quarter of them fall within half the
      // radius. The same share sets the tilt, so a particle at the rim leaves at the full angle.
      const float share = std::sqrt(Random::value());
      const float spread = system.angle * kDeg2Rad * share;
      return {outwards * (system.radius * share), outwards * std::sin(spread) + Vector3(0, 0, std::cos(spread))};
    }
    case EmitterShape::Sphere: {
      // An even height with an even turn covers the sphere evenly; the cube root below does the
      // same for its volume, with an eighth of births within half the radius.
      const float z = Random::Range(-1, 1);
      const Vector3 direction = outwards * std::sqrt(1 - z * z) + Vector3(0, 0, z);
      return {direction * (system.radius * std::cbrt(Random::value())), direction};
    }
    case EmitterShape::Circle: return {outwards * system.radius, outwards};
    case EmitterShape::Box: break;
  }
  const Vector3 within{Random::value(), Random::value(), Random::value()};
  return {Vector3::Scale(system.boxSize, within - Vector3::one() / 2), Vector3::forward()};
}

}  // namespace

struct ParticleSystem::Systems {
  // Declared before `step`, whose callback uses it, and so destroyed after it.
  Roster<ParticleSystem> roster;
  FrameStep step{Phase::AfterLateUpdate, [this] {
                   roster.ForEach([](ParticleSystem& system) {
                     system.Simulate(Clamp(Time::deltaTime() * system.simulationSpeed, 0, kLongestStep));
                   });
                 }};
};

void ParticleSystem::OnEnable() {
  seat_.Join(Service<Systems>().roster, *this);
  if (playAutomatically) Play();
}

void ParticleSystem::OnDisable() {
  seat_.Leave();
  Stop();
  Clear();
}

void ParticleSystem::Play() {
  // The exchange comes first, so that a pause ends in either case; a paused emission then goes on
  // with its clock untouched.
  if (std::exchange(paused_, false) || emitting_) return;
  emitting_ = true;
  time_ = -Clamp(startDelay, 0, kLongestStep);
  owed_ = 0;
  lastPosition_.reset();
}

// `isPlaying` is false during a pause, so without `paused_ ||` a second call would undo the first.
void ParticleSystem::Pause() { paused_ = paused_ || isPlaying(); }

void ParticleSystem::Stop() { emitting_ = paused_ = false; }

// Lowering `maxParticles` below the present count leaves no room but removes nothing.
int ParticleSystem::room() const { return std::max(0, Clamp(maxParticles, 0, kParticleLimit) - particleCount()); }

void ParticleSystem::Emit(int count) {
  for (count = std::min(count, room()); count > 0; --count) Spawn({});
}

void ParticleSystem::Spawn(Vector3 behind) {
  const auto departure = Departure(*this);
  Particle particle{.position = departure.first,
                    .velocity = departure.second * Varied(startSpeed, speedVariance),
                    .size = Varied(startSize, sizeVariance),
                    .rotation = randomRotation ? Random::Range(0, 360) : 0,
                    .lifetime = Varied(startLifetime, lifetimeVariance),
                    .color = startColor};
  // Local particles are placed and scaled when drawn; world particles take on the object's place,
  // turn and scale now, once, and only they need `behind`.
  if (simulationSpace == SimulationSpace::World) {
    const Matrix4& toWorld = transform().localToWorldMatrix();
    particle.position = toWorld.MultiplyPoint3x4(particle.position) - behind;
    particle.velocity = toWorld.MultiplyVector(particle.velocity);
    particle.size *= toWorld.MultiplyVector(Vector3::right()).magnitude();
  }
  particles_.push_back(particle);
}

Vector3 ParticleSystem::acceleration() const {
  if (gravity == Vector3::zero()) return gravity;
  if (simulationSpace == SimulationSpace::Local) return transform().InverseTransformDirection(gravity);
  // Matches the scale that velocity takes on at birth; the absolute value keeps a mirrored object
  // from reversing gravity.
  return gravity * std::abs(transform().lossyScale().x);
}

void ParticleSystem::Move(Particle& particle, float seconds, Vector3 acceleration) const {
  // Exact for a constant pull as long as the position uses the old velocity: from rest, a pull of
  // 10 gives 5 units in one second, whether in one step or two halves.
  particle.position += (particle.velocity + acceleration * (seconds / 2)) * seconds;
  particle.velocity += acceleration * seconds;
  particle.rotation += spin * seconds;
  particle.age += seconds;
}

void ParticleSystem::Simulate(float seconds) {
  if (!isPlaying() || seconds == 0) return;
  const Vector3 pull = acceleration();
  for (Particle& particle : particles_) Move(particle, seconds, pull);
  // Negated so that a NaN age or lifetime also counts as over.
  const auto over = [](const Particle& p) { return !(p.age < p.lifetime) || !p.position.IsFinite(); };
  std::erase_if(particles_, over);
  if (!emitting_) return;
  RunEmission(seconds);
  // A particle may be born and run out within the same step.
  std::erase_if(particles_, over);
}

void ParticleSystem::RunEmission(float seconds) {
  const double lap = Clamp(duration, kShortestLap, std::numeric_limits<float>::max());
  // The delay emits nothing: a step from -0.1 to 0.1 counts from 0.
  const double from = std::max(time_, 0.0);
  time_ += seconds;
  const double to = loop ? time_ : std::min(time_, lap);
  emitting_ = loop || time_ < lap;
  const Vector3 position = transform().position();
  // Zero on the first step after a new start. The place is also kept up to date during the delay,
  // so that the first births do not trail back over the way travelled in it.
  const Vector3 travelled = position - std::exchange(lastPosition_, position).value_or(position);
  if (to <= from) return;

  // Spread over the step, so that a quick emitter leaves an even stream and not a clump a frame.
  const double rate = Clamp(emissionRate, 0, std::numeric_limits<float>::max());
  const double due = owed_ + rate * (to - from);
  // At a rate of 10 with nothing owed, a step of 0.25 seconds is due 2.5 particles: two are born
  // and 0.5 is carried over.
  owed_ = due - std::floor(due);
  const Vector3 pull = acceleration();
  // Counts down to add the oldest first; when room is short, the oldest births are left out. A
  // rate of 0 does not reach the division, as `due` then stays below 1.
  for (int i = std::min(ToInt(due), room()) - 1; i >= 0; --i) {
    // In that example the ages are 0.15 and 0.05 seconds. `time_ - to` adds the time since the
    // last lap ended within the step.
    const auto age = static_cast<float>((owed_ + i) / rate + time_ - to);
    // A birth half a step ago lies half the travelled way back.
    Spawn(travelled * Clamp01(age / seconds));
    Move(particles_.back(), age, pull);
  }

  for (const Key<int>& burst : bursts) {
    // The first occurrence at or after `from`: with laps of 2, a burst at 0.5 and a step from 3.9
    // to 4.6, it is at 4.5. Excluding `to` keeps a burst on the border of two steps from firing
    // twice.
    const double next = burst.time + (loop ? std::ceil((from - burst.time) / lap) * lap : 0);
    if (burst.time < lap && next >= from && next < to) Emit(burst.value);
  }
}

void ParticleSystem::Describe(meta::Class<ParticleSystem, Component>& c) {
  meta::Enum<EmitterShape::Cone, EmitterShape::Sphere, EmitterShape::Circle, EmitterShape::Box>().Publish("Engine");
  meta::Enum<SimulationSpace::Local, SimulationSpace::World>().Publish("Engine");
  c.Publish("Engine");
  c.Field<&ParticleSystem::duration>("duration", Saved | Script);
  c.Field<&ParticleSystem::loop>("loop", Saved | Script);
  c.Field<&ParticleSystem::playAutomatically>("playAutomatically", Saved | Script);
  c.Field<&ParticleSystem::startDelay, &Time::CheckedDelay>("startDelay", Saved | Script);
  c.Field<&ParticleSystem::simulationSpeed, &Time::CheckedScale>("simulationSpeed", Saved | Script);
  c.Field<&ParticleSystem::simulationSpace>("simulationSpace", Saved | Script);
  c.Field<&ParticleSystem::maxParticles>("maxParticles", Saved | Script);
  c.Field<&ParticleSystem::emissionRate>("emissionRate", Saved | Script);
  c.Field<&ParticleSystem::bursts>("bursts", Saved);
  c.Field<&ParticleSystem::shape>("shape", Saved | Script);
  c.Field<&ParticleSystem::radius>("radius", Saved | Script);
  c.Field<&ParticleSystem::angle>("angle", Saved | Script);
  c.Field<&ParticleSystem::boxSize>("boxSize", Saved | Script);
  c.Field<&ParticleSystem::startLifetime>("startLifetime", Saved | Script);
  c.Field<&ParticleSystem::lifetimeVariance>("lifetimeVariance", Saved | Script);
  c.Field<&ParticleSystem::startSpeed>("startSpeed", Saved | Script);
  c.Field<&ParticleSystem::speedVariance>("speedVariance", Saved | Script);
  c.Field<&ParticleSystem::startSize>("startSize", Saved | Script);
  c.Field<&ParticleSystem::sizeVariance>("sizeVariance", Saved | Script);
  c.Field<&ParticleSystem::randomRotation>("randomRotation", Saved | Script);
  c.Field<&ParticleSystem::startColor>("startColor", Saved | Script);
  c.Field<&ParticleSystem::gravity>("gravity", Saved | Script);
  c.Field<&ParticleSystem::spin>("spin", Saved | Script);
  c.Field<&ParticleSystem::sizeOverLife>("sizeOverLife", Saved);
  c.Field<&ParticleSystem::colorOverLife>("colorOverLife", Saved);
  c.Property<&ParticleSystem::isPlaying>("isPlaying");
  c.Property<&ParticleSystem::isPaused>("isPaused");
  c.Property<&ParticleSystem::particleCount>("particleCount");
  c.Method<&ParticleSystem::Play>("Play");
  c.Method<&ParticleSystem::Pause>("Pause");
  c.Method<&ParticleSystem::Stop>("Stop");
  c.Method<&ParticleSystem::Clear>("Clear");
  c.Method<&ParticleSystem::Emit>("Emit", Script | ByName);
}

}  // namespace engine
