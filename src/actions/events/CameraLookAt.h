#pragma once

#include "actions/timeline/TickEvent.h"

namespace game {

/// Turns the object in the slot `cameraId` towards a point. One that stands on the point keeps its rotation.
class CameraLookAt : public TickEvent {
 public:
  enum class EUpDirType {
    NoOverrideUp = 0,  ///< stays as near to the object's own up direction as it can
    RowAngleByZ = 1,   ///< upright, then rolled by `rowAngleByZ` degrees
  };

  int cameraId = 0;
  /// The object looked at; without one the offsets count from the world's origin.
  int targetId = -1;
  Vector3 worldOffset;
  /// Along the target's axes, whatever its scale.
  Vector3 localOffset;
  /// Files may set these two; they have no effect.
  bool overrideUpDir = true;
  Vector3 upDir = Vector3::up();
  EUpDirType UpDirType = EUpDirType::NoOverrideUp;
  float rowAngleByZ = 0;

  void Process(Action& action, Track& track) override;
  void ProcessBlend(Action& action, Track& track, TickEvent* prevEvent, float blendWeight) override;
  bool SupportEditMode() const override { return true; }

  /// The identity without a camera.
  Quaternion GetLookRotation(const Action& action) const;

  static void Describe(meta::Class<CameraLookAt, TickEvent>& c);
};

}  // namespace game
