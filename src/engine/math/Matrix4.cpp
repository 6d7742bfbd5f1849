#include "engine/math/Matrix4.h"

#include <bit>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

glm::mat4 ToGlm(const Matrix4& matrix) { return std::bit_cast<glm::mat4>(matrix); }
Matrix4 FromGlm(const glm::mat4& matrix) { return std::bit_cast<Matrix4>(matrix); }

}  // namespace

Matrix4 Matrix4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
  const glm::mat3 axes = glm::mat3_cast(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
  return FromGlm({glm::vec4(axes[0] * scale.x, 0), glm::vec4(axes[1] * scale.y, 0), glm::vec4(axes[2] * scale.z, 0),
                  glm::vec4(translation.x, translation.y, translation.z, 1)});
}

Matrix4 Matrix4::Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane) {
  // glm asserts on a bad aspect, which a script may well supply, so the aspect is applied here.
  Matrix4 result = FromGlm(glm::perspectiveLH_NO(fieldOfView * kDeg2Rad, 1.0F, nearPlane, farPlane));
  result(0, 0) /= aspect;
  return result;
}

Matrix4 Matrix4::Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
  return FromGlm(glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane));
}

Matrix4 Matrix4::inverse() const {
  const Matrix4 result = FromGlm(glm::inverse(ToGlm(*this)));
  return result.IsFinite() ? result : zero();
}

Matrix4 Matrix4::transpose() const { return FromGlm(glm::transpose(ToGlm(*this))); }

float Matrix4::determinant() const { return glm::determinant(ToGlm(*this)); }

bool Matrix4::IsFinite() const {
  return std::all_of(std::begin(m), std::end(m), [](float value) { return std::isfinite(value); });
}

Matrix4 operator*(const Matrix4& a, const Matrix4& b) { return FromGlm(ToGlm(a) * ToGlm(b)); }

}  // namespace engine
