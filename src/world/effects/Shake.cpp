/*
 * Throws a transform to random offsets around an origin until time runs out or the flag is
 * cleared, then sets it back. Running shakes share the flag and the settings, so Stop ends them
 * all, and the three-argument Play also changes those already under way.
 */
#include "world/effects/Shake.h"

#include "engine/platform/Random.h"
#include "engine/platform/Time.h"

namespace game {

void Shake::Play() {
  _Shake = true;
  if (!target) target = transform();
  StartRoutine(ShakeUpdate());
}

void Shake::Play(float strength, float rate, float time) {
  shakeStrength = strength;
  shakeRate = rate;
  shakeTime = time;
  Play();
}

void Shake::OnEnable() {
  if (playOnEnable) Play();
}

Routine Shake::ShakeUpdate() {
  // With a shakeTime of 0 the timer stays at -1, which is always below it, so only the flag or a
  // lost target ends the loop.
  float timer = shakeTime == 0 ? -1 : 0;
  co_await engine::Seconds{shakeDelay};
  if (!target) co_return;
  const Vector3 origin = target->localPosition() == lastThrow_ ? origin_ : target->localPosition();
  origin_ = origin;
  while (target && timer < shakeTime && _Shake) {
    // Counts the nominal rate, not the measured time: a rate of 0.1 and a time of 0.5 give about
    // five throws.
    if (shakeTime != 0) timer += shakeRate > 0 ? shakeRate : Time::deltaTime();
    const auto draw = [this] { return engine::Random::Range(-shakeStrength, shakeStrength); };
    lastThrow_ = origin + Vector3{draw(), draw(), 0};
    target->setLocalPosition(*lastThrow_);
    co_await engine::Seconds{shakeRate};
  }
  if (target) target->setLocalPosition(origin);
}

void Shake::Describe(meta::Class<Shake, Component>& c) {
  c.Publish("Game.Effect");
  c.Field<&Shake::target>("target", Saved | Script);
  c.Field<&Shake::playOnEnable>("playOnEnable", Saved | Script);
  c.Field<&Shake::shakeDelay, &engine::Time::CheckedDelay>("shakeDelay", Saved | Script);
  c.Field<&Shake::shakeStrength>("shakeStrength", Saved | Script);
  c.Field<&Shake::shakeRate, &engine::Time::CheckedDelay>("shakeRate", Saved | Script);
  c.Field<&Shake::shakeTime>("shakeTime", Saved | Script);
  c.Method<static_cast<void (Shake::*)()>(&Shake::Play)>("Play");
  c.Method<static_cast<void (Shake::*)(float, float, float)>(&Shake::Play)>("Play");
  c.Method<&Shake::Stop>("Stop");
}

}  // namespace game
