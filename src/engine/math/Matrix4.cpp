/*
 * Builds, inverts and multiplies matrices by handing them to glm and back, and publishes the type
 * to the meta system. A Matrix4 and a glm::mat4 both hold sixteen floats column by column, so the
 * two helpers at the top convert by copying bits. The functions below them rely on that shared
 * layout.
 */
#include "engine/math/Matrix4.h"

#include <bit>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/DescribeValue.h"

namespace engine {
namespace {

// The bit cast compiles only while both types have the same size and are trivially copyable, but
// it does not check the order of the entries.
glm::mat4 ToGlm(const Matrix4& matrix) { return std::bit_cast<glm::mat4>(matrix); }
Matrix4 FromGlm(const glm::mat4& matrix) { return std::bit_cast<Matrix4>(matrix); }

// The index is a template argument so that each entry has a getter and setter of its own, whose
// addresses a property can take.
template <int kIndex>
float EntryOf(const Matrix4& matrix) {
  return matrix.m[kIndex];
}
template <int kIndex>
void SetEntryOf(Matrix4& matrix, float value) {
  matrix.m[kIndex] = value;
}

/// Each entry is "m" with its row and column. In data a matrix is its sixteen numbers, column by column.
template <int... kIndex>
void DescribeEntries(meta::Class<Matrix4>& c, std::integer_sequence<int, kIndex...>) {
  (c.Property<&EntryOf<kIndex>, &SetEntryOf<kIndex>>(fmt::format("m{}{}", kIndex % 4, kIndex / 4), Saved | Script),
   ...);
}

}  // namespace

Matrix4 Matrix4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
  // This glm constructor takes w first, while Quaternion stores it last.
  const glm::mat3 axes = glm::mat3_cast(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
  // Multiplying the columns of the rotation by the scale equals rotation times scale, so the scale
  // acts first, along the unrotated axes. The last column is the translation.
  return FromGlm({glm::vec4(axes[0] * scale.x, 0), glm::vec4(axes[1] * scale.y, 0), glm::vec4(axes[2] * scale.z, 0),
                  glm::vec4(translation.x, translation.y, translation.z, 1)});
}

Matrix4 Matrix4::Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane) {
  // glm asserts on a bad aspect, which a script may well supply, so the aspect is applied here.
  Matrix4 result = FromGlm(glm::perspectiveLH_NO(fieldOfView * kDeg2Rad, 1.0F, nearPlane, farPlane));
  // Only the horizontal scale depends on the aspect. At 90 degrees the entry is 1, and an aspect
  // of 2 makes it 0.5. An aspect of 0 gives infinity here instead of an assertion.
  result(0, 0) /= aspect;
  return result;
}

Matrix4 Matrix4::Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
  return FromGlm(glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane));
}

Matrix4 Matrix4::inverse() const {
  // Glm divides by the determinant without testing it, so a singular matrix comes back with
  // infinities or NaN, which the next line turns into the zero matrix.
  const Matrix4 result = FromGlm(glm::inverse(ToGlm(*this)));
  return result.IsFinite() ? result : zero();
}

Matrix4 Matrix4::transpose() const { return FromGlm(glm::transpose(ToGlm(*this))); }

float Matrix4::determinant() const { return glm::determinant(ToGlm(*this)); }

bool Matrix4::IsFinite() const {
  return std::all_of(std::begin(m), std::end(m), [](float value) { return std::isfinite(value); });
}

Matrix4 operator*(const Matrix4& a, const Matrix4& b) { return FromGlm(ToGlm(a) * ToGlm(b)); }

void Matrix4::Describe(meta::Class<Matrix4>& c) {
  DescribeValue(c);
  // Expands to one property per index, 0 to 15. Index 4 becomes "m01": 4 % 4 is row 0 and 4 / 4 is
  // column 1.
  DescribeEntries(c, std::make_integer_sequence<int, 16>());
  c.Constant("identity", identity());
  c.Property<&Matrix4::inverse>("inverse");
  c.Property<&Matrix4::transpose>("transpose");
  c.Static<&TRS>("TRS");
  c.Static<&Perspective>("Perspective");
  c.Static<&Ortho>("Ortho");
  c.Method<&Matrix4::MultiplyPoint>("MultiplyPoint");
  c.Method<&Matrix4::MultiplyPoint3x4>("MultiplyPoint3x4");
  c.Method<&Matrix4::MultiplyVector>("MultiplyVector");
  // The two products share a name and differ in the type of the right operand.
  c.Method("__mul", [](const Matrix4& a, const Matrix4& b) { return a * b; });
  c.Method("__mul", [](const Matrix4& a, Vector4 v) { return a * v; });
}

}  // namespace engine
