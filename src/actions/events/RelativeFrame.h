#pragma once

#include "core/EngineNames.h"

namespace game {

/// The space of a placement between two points: z runs level from the start towards the end, and what advances along
/// z climbs from the start's height to the end's. When one lies straight above the other, the axes are the world's
/// and only normalized values climb.
class RelativeFrame {
 public:
  /// Makes the direction from start to end a level one.
  static constexpr Vector3 axisWeight{1, 0, 1};

  /// With `normalized`, x and z count in level distances from start to end instead of world units.
  RelativeFrame(Vector3 start, Vector3 end, bool normalized);

  Quaternion rotation() const { return rotation_; }
  Vector3 ToWorld(Vector3 value) const;
  Vector3 FromWorld(Vector3 point) const;

 private:
  Vector3 start_;
  Quaternion rotation_;
  /// World units for each unit of x or z, and the height gained with each unit of z.
  float unit_ = 1;
  float climb_ = 0;
};

}  // namespace game
