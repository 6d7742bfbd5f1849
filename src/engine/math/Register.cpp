#include "engine/Register.h"

#include "engine/math/Quaternion.h"
#include "engine/meta/Class.h"

namespace engine {

void Vector2::Describe(meta::Class<Vector2>& c) {
  c.Publish("Engine");
  c.Field<&Vector2::x>("x", Saved | Script);
  c.Field<&Vector2::y>("y", Saved | Script);
  c.Constructor<float, float>();
}

void Vector3::Describe(meta::Class<Vector3>& c) {
  c.Publish("Engine");
  c.Field<&Vector3::x>("x", Saved | Script);
  c.Field<&Vector3::y>("y", Saved | Script);
  c.Field<&Vector3::z>("z", Saved | Script);
  c.Constructor<float, float, float>();
  c.StaticProperty<&Vector3::zero>("zero");
  c.Property<&Vector3::magnitude>("magnitude");
  c.Method("__add", [](Vector3 a, Vector3 b) { return a + b; });
  c.Method("__mul", [](Vector3 a, float b) { return a * b; });
  c.Method("__mul", [](float a, Vector3 b) { return a * b; });
  c.Method("__unm", [](Vector3 a) { return -a; });
  c.Method("__eq", [](Vector3 a, Vector3 b) { return a == b; });
}

void Quaternion::Describe(meta::Class<Quaternion>& c) {
  c.Publish("Engine");
  c.Field<&Quaternion::x>("x", Saved | Script);
  c.Field<&Quaternion::y>("y", Saved | Script);
  c.Field<&Quaternion::z>("z", Saved | Script);
  c.Field<&Quaternion::w>("w", Saved | Script);
  c.Constructor<float, float, float, float>();
}

void RegisterMath() { meta::Register<Quaternion, Vector2, Vector3>(); }

}  // namespace engine
