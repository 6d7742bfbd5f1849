/*
 * Converts points between world, view, viewport and screen space, and builds the two matrices this
 * rests on. Going out, a point passes through the view matrix and the projection and is then
 * scaled to fractions or pixels; coming back, `ViewportToView` solves the projection for a known
 * depth and the transform carries the result into the world. The matrices are computed anew on
 * each call from the transform and the fields, so a change shows at once. Only a projection set by
 * hand is stored.
 */
#include "engine/render/Camera.h"

#include "engine/base/Error.h"
#include "engine/meta/Class.h"
#include "engine/platform/Screen.h"
#include "engine/render/Stage.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr std::string_view kMainTag = "MainCamera";
constexpr float kNarrowestView = 0.001F;
constexpr float kWidestView = 179;
constexpr float kLeast = 1e-4F;
constexpr float kMost = 1e9F;
/// The least distance between the clip planes, as a share of the near one's.
constexpr float kThinnestSlab = 1e-3F;

/// Between a space that looks along +z and one that looks along -z.
constexpr Matrix4 kFlipZ{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1}};

}  // namespace

Camera* Camera::main() {
  Camera* found = nullptr;
  // The visit goes on after a match, so the test for null is what keeps the first one.
  Stage::ForEachEnabled(Stage::Get().cameras, [&](Camera& camera) {
    if (!found && camera.gameObject().tag == kMainTag) found = &camera;
  });
  return found;
}

void Camera::OnEnable() { seat_.Join(Stage::Get().cameras, *this); }

// Without a target texture the screen gives the size, so `aspect` follows whichever of the two is
// drawn to.
int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Matrix4 Camera::worldToCameraMatrix() const {
  // Read from right to left: move the camera to the origin, undo its rotation, flip z. For an
  // unturned camera at z = -10, the world origin goes to z = 10 and then to -10, which is 10 in
  // front. The transform's scale is left out.
  return kFlipZ * Matrix4::Rotate(Quaternion::Inverse(transform().rotation())) *
         Matrix4::Translate(-transform().position());
}

// A perspective divides by depth, so its near plane must stay above 0; an orthographic one may lie
// behind the camera.
float Camera::NearPlane() const { return Clamp(nearClipPlane, orthographic ? -kMost : kLeast, kMost); }

// The fields take any number, so that a zoom may pass through nonsense; the projection stays a usable one.
Matrix4 Camera::projectionMatrix() const {
  // Returned as it was set: the clamps below and the clip plane fields have no effect on it.
  if (customProjection_) return *customProjection_;
  const float nearPlane = NearPlane();
  // Keeps the far plane beyond the near one. With near at 0.3 the gap is at least 0.0003, so far
  // is at least 0.3003. The gap grows with the near plane because a fixed one would vanish in
  // float rounding at large distances.
  const float farPlane =
      Clamp(farClipPlane, nearPlane + std::max(kLeast, std::abs(nearPlane) * kThinnestSlab), kMost * 2);
  if (!orthographic) {
    return Matrix4::Perspective(Clamp(fieldOfView, kNarrowestView, kWidestView), aspect(), nearPlane, farPlane) *
           kFlipZ;
  }
  const float top = Clamp(orthographicSize, kLeast, kMost);
  const float right = top * aspect();
  return Matrix4::Ortho(-right, right, -top, top, nearPlane, farPlane) * kFlipZ;
}

void Camera::setProjectionMatrix(const Matrix4& matrix) {
  // Checked before the assignment, so a refused matrix leaves the projection as it was.
  if (!matrix.IsFinite()) throw Error("Camera {}: its projection must be finite", name());
  customProjection_ = matrix;
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
  const Vector3 inView = worldToCameraMatrix().MultiplyPoint3x4(point);
  const Vector3 projected = projectionMatrix().MultiplyPoint(inView);
  // Projected coordinates run from -1 to 1 across the view, so -1 becomes 0 and 0 becomes 0.5.
  // Depth comes from view space, where points in front have a negative z.
  return {(projected.x + 1) / 2, (projected.y + 1) / 2, -inView.z};
}

Vector3 Camera::ViewportToView(Vector3 point) const {
  // With the depth known, the two projected coordinates are two linear equations. Unlike the inverse of the whole
  // projection, this stays exact for a distant far plane, and holds at depth 0.
  const Matrix4 projection = projectionMatrix();
  // A projected x of n means row 0 · p = n × (row 3 · p), so (row 0 - n × row 3) · p = 0. A
  // viewport x of 0.5 gives n = 0 and leaves row 0 alone.
  const Vector4 first = projection.GetRow(0) - projection.GetRow(3) * (point.x * 2 - 1);
  const Vector4 second = projection.GetRow(1) - projection.GetRow(3) * (point.y * 2 - 1);
  const float z = -point.z;
  const Vector2 xs(first.x, second.x);
  const Vector2 ys(first.y, second.y);
  const Vector2 rest(-first.z * z - first.w, -second.z * z - second.w);
  // Cramer's rule for x and y, once z and the constant terms have moved to the right-hand side.
  const float determinant = Vector2::Cross(xs, ys);
  // The equations have no single solution, so the point falls back to the camera's axis instead of
  // dividing by 0.
  if (determinant == 0) return {0, 0, point.z};
  return {Vector2::Cross(rest, ys) / determinant, Vector2::Cross(xs, rest) / determinant, point.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
  // `ViewportToView` gives z as positive in front, matching the transform's forward axis, so no
  // flip is needed here.
  return transform().position() + transform().rotation() * ViewportToView(point);
}

Ray Camera::ViewportPointToRay(Vector3 point) const {
  const Vector3 start(point.x, point.y, NearPlane());
  // The step from depth 0 to depth 1 lies along the ray in both kinds of view: it slants in a
  // perspective and points straight ahead in an orthographic one.
  const Vector3 along = ViewportToView({point.x, point.y, 1}) - ViewportToView({point.x, point.y, 0});
  return {ViewportToWorldPoint(start), transform().rotation() * along};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
  return {point.x / static_cast<float>(pixelWidth()), point.y / static_cast<float>(pixelHeight()), point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
  return {point.x * static_cast<float>(pixelWidth()), point.y * static_cast<float>(pixelHeight()), point.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
Ray Camera::ScreenPointToRay(Vector3 point) const { return ViewportPointToRay(ScreenToViewportPoint(point)); }

void Camera::Describe(meta::Class<Camera, Component>& c) {
  meta::Enum<ClearMode::Color, ClearMode::Depth, ClearMode::Nothing>().Publish("Engine");
  c.Publish("Engine");
  c.StaticProperty<&Camera::main>("main");
  c.Field<&Camera::orthographic>("orthographic", Saved | Script);
  c.Field<&Camera::orthographicSize>("orthographicSize", Saved | Script);
  c.Field<&Camera::fieldOfView>("fieldOfView", Saved | Script);
  c.Field<&Camera::nearClipPlane>("nearClipPlane", Saved | Script);
  c.Field<&Camera::farClipPlane>("farClipPlane", Saved | Script);
  c.Field<&Camera::depth>("depth", Saved | Script);
  c.Field<&Camera::cullingMask>("cullingMask", Saved | Script);
  c.Field<&Camera::clearMode>("clearMode", Saved | Script);
  c.Field<&Camera::backgroundColor>("backgroundColor", Saved | Script);
  c.Field<&Camera::targetTexture>("targetTexture", Saved | Script);
  c.Property<&Camera::pixelWidth>("pixelWidth");
  c.Property<&Camera::pixelHeight>("pixelHeight");
  c.Property<&Camera::aspect>("aspect");
  c.Property<&Camera::worldToCameraMatrix>("worldToCameraMatrix");
  // Carries `Script` without `Saved`, unlike the fields above.
  c.Property<&Camera::projectionMatrix, &Camera::setProjectionMatrix>("projectionMatrix", Script);
  c.Method<&Camera::ResetProjectionMatrix>("ResetProjectionMatrix");
  c.Method<&Camera::WorldToViewportPoint>("WorldToViewportPoint");
  c.Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint");
  c.Method<&Camera::ViewportToWorldPoint>("ViewportToWorldPoint");
  c.Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint");
  c.Method<&Camera::ScreenToViewportPoint>("ScreenToViewportPoint");
  c.Method<&Camera::ViewportToScreenPoint>("ViewportToScreenPoint");
  c.Method<&Camera::ViewportPointToRay>("ViewportPointToRay");
  c.Method<&Camera::ScreenPointToRay>("ScreenPointToRay");
}

}  // namespace engine
