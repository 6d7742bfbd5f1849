/*
 * Publishes the three vector types to the meta system. Two templates hold what the types have in
 * common, so a constant, function or operator added there reaches every type that uses them. Each
 * Describe adds its own fields, constructor and text form, which Vector4 gets from
 * DescribeFourAxes.
 */
#include "engine/math/Vector.h"

#include "engine/math/DescribeValue.h"

namespace engine {
namespace {

// Instantiated for all three vectors, so each of them must have every member named here, under the
// same name. Cross and the directions are kept apart because Vector4 does not publish them.
template <class V>
void DescribeShared(meta::Class<V>& c) {
  DescribeValue(c);
  c.Constant("zero", V::zero());
  c.Constant("one", V::one());
  c.template Property<&V::magnitude>("magnitude");
  c.template Property<&V::sqrMagnitude>("sqrMagnitude");
  c.template Property<&V::normalized>("normalized");
  c.template Static<&V::Dot>("Dot");
  c.template Static<&V::Distance>("Distance");
  c.template Static<&V::Angle>("Angle");
  c.template Static<&V::Lerp>("Lerp");
  c.template Static<&V::LerpUnclamped>("LerpUnclamped");
  c.template Static<&V::Scale>("Scale");
  c.template Static<&V::Min>("Min");
  c.template Static<&V::Max>("Max");
  c.template Static<&V::MoveTowards>("MoveTowards");
  c.template Static<&V::ClampMagnitude>("ClampMagnitude");
  // The operators are wrapped in lambdas, which fix the operand types and give a plain callable
  // for each name.
  c.Method("__add", [](V a, V b) { return a + b; });
  c.Method("__sub", [](V a, V b) { return a - b; });
  c.Method("__unm", [](V v) { return -v; });
  // Two versions, so that the number may stand on either side of the vector.
  c.Method("__mul", [](V v, float s) { return v * s; });
  c.Method("__mul", [](float s, V v) { return s * v; });
  c.Method("__div", [](V v, float s) { return v / s; });
}

// Used for Vector2 and Vector3. The directions along z are left to Vector3 itself, as a flat
// vector has none.
template <class V>
void DescribeDirections(meta::Class<V>& c) {
  c.Constant("up", V::up());
  c.Constant("down", V::down());
  c.Constant("left", V::left());
  c.Constant("right", V::right());
  c.template Static<&V::Cross>("Cross");
}

}  // namespace

void Vector2::Describe(meta::Class<Vector2>& c) {
  c.Field<&Vector2::x>("x", Saved | Script);
  c.Field<&Vector2::y>("y", Saved | Script);
  c.Constructor<float, float>();
  c.Method("__tostring", [](Vector2 v) { return NumbersText({v.x, v.y}); });
  DescribeShared(c);
  DescribeDirections(c);
}

void Vector3::Describe(meta::Class<Vector3>& c) {
  c.Field<&Vector3::x>("x", Saved | Script);
  c.Field<&Vector3::y>("y", Saved | Script);
  c.Field<&Vector3::z>("z", Saved | Script);
  // Takes the place of a three-number constructor so that z may be left out: 1 and 2 alone give
  // (1, 2, 0).
  c.Static("New", [](float x, float y, std::optional<float> z) { return Vector3(x, y, z.value_or(0)); });
  c.Method("__tostring", [](Vector3 v) { return NumbersText({v.x, v.y, v.z}); });
  c.Constant("forward", forward());
  c.Constant("back", back());
  DescribeShared(c);
  DescribeDirections(c);
}

void Vector4::Describe(meta::Class<Vector4>& c) {
  // Brings the fields, the four-number constructor and the text form, shared with Quaternion,
  // which has the same four members.
  DescribeFourAxes(c);
  DescribeShared(c);
}

}  // namespace engine
