/*
 * Turns a camera object towards a point that is worked out anew at each call, so a moving target
 * is followed. `Process` sets the rotation outright, while `ProcessBlend` mixes it with that of
 * the event before. Both rely on `GetLookRotation`, which only reads the scene.
 */
#include "actions/events/CameraLookAt.h"

#include "actions/timeline/Action.h"
#include "engine/scene/SceneObject.h"

namespace game {

void CameraLookAt::Process(Action& action, Track& /*track*/) {
  const SceneObject* camera = action.GetGameObject(cameraId);
  if (camera != nullptr) camera->transform().setRotation(GetLookRotation(action));
}

void CameraLookAt::ProcessBlend(Action& action, Track& /*track*/, TickEvent* prevEvent, float blendWeight) {
  const SceneObject* camera = action.GetGameObject(cameraId);
  const auto* previous = dynamic_cast<const CameraLookAt*>(prevEvent);
  if (camera == nullptr || previous == nullptr) return;
  // The earlier event looks from the object in its own `cameraId` slot, which may be another one.
  const Quaternion from = previous->GetLookRotation(action);
  camera->transform().setRotation(Quaternion::Slerp(from, GetLookRotation(action), blendWeight));
}

Quaternion CameraLookAt::GetLookRotation(const Action& action) const {
  const SceneObject* camera = action.GetGameObject(cameraId);
  if (camera == nullptr) return Quaternion::identity();

  Vector3 point = localOffset;
  if (const SceneObject* target = action.GetGameObject(targetId)) {
    // An unrotated target at (0, 0, 10) with the local offset (0, 2, 0) gives (0, 2, 10), to which
    // `worldOffset` is added.
    point = target->transform().position() + target->transform().TransformDirection(localOffset);
  }
  const Transform& eye = camera->transform();
  const Vector3 direction = (point + worldOffset - eye.position()).normalized();
  if (direction == Vector3::zero()) return eye.rotation();
  // The present up direction goes in, so a roll that the camera already has carries over.
  if (UpDirType == EUpDirType::NoOverrideUp) return Quaternion::LookRotation(direction, eye.up());
  // Multiplied on the right, the roll turns about the camera's own viewing axis and leaves the
  // direction alone. On the left it would turn about the world's z axis.
  return Quaternion::LookRotation(direction) * Quaternion::AngleAxis(rowAngleByZ, Vector3::forward());
}

void CameraLookAt::Describe(meta::Class<CameraLookAt, TickEvent>& c) {
  meta::Enum<EUpDirType::NoOverrideUp, EUpDirType::RowAngleByZ>();
  DescribeEvent(c, "Movement");
  c.Field<&CameraLookAt::cameraId>("cameraId", Saved).With(ObjectTemplate{});
  c.Field<&CameraLookAt::targetId>("targetId", Saved).With(ObjectTemplate{});
  c.Field<&CameraLookAt::worldOffset>("worldOffset", Saved);
  c.Field<&CameraLookAt::localOffset>("localOffset", Saved);
  c.Field<&CameraLookAt::overrideUpDir>("overrideUpDir", Saved);
  c.Field<&CameraLookAt::upDir>("upDir", Saved);
  c.Field<&CameraLookAt::UpDirType>("UpDirType", Saved);
  c.Field<&CameraLookAt::rowAngleByZ>("rowAngleByZ", Saved);
}

}  // namespace game
