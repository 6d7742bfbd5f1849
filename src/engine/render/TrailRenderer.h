#pragma once

#include "engine/render/Ribbon.h"

namespace engine {

/// Draws a band that starts at its object and leads back along the way that it came. Disabling it clears the trail.
class TrailRenderer : public Ribbon {
 public:
  /// For how many seconds a place stays part of the trail.
  float time = 1;
  /// How far the object moves before another place is noted.
  float minVertexDistance = 0.1F;

  /// How many places are noted.
  int positionCount() const { return static_cast<int>(marks_.size()); }
  void Clear() { marks_.clear(); }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(meta::Class<TrailRenderer, Ribbon>& c);

 private:
  struct Trails;
  struct Mark {
    Vector3 position;
    double time;
  };

  void Follow();
  void Trace(std::vector<Vector3>& points) const override;

  std::vector<Mark> marks_;  ///< The oldest first.
  Roster<TrailRenderer>::Seat seat_;
};

}  // namespace engine
