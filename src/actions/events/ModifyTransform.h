#pragma once

#include <optional>

#include "actions/events/RelativeFrame.h"
#include "actions/timeline/TickEvent.h"

namespace game {

/// Places the object in the slot `targetId`. The values are meant in the first of these spaces that exists: between
/// the objects `fromId` and `toId`, that of the object `objectSpaceId`, the target's parent's, the world's.
class ModifyTransform : public TickEvent {
 public:
  bool enableTranslation = true;
  /// Each `current…` takes the target's own local value in place of the given one. That of the position or of the
  /// rotation also puts both into the parent's space.
  bool currentTranslation = false;
  Vector3 translation;
  bool enableRotation = true;
  bool currentRotation = false;
  Quaternion rotation;
  bool enableScaling = false;
  bool currentScaling = false;
  Vector3 scaling = Vector3::one();

  int targetId = 0;
  int objectSpaceId = -1;
  int fromId = -1;
  int toId = -1;
  /// See `RelativeFrame`.
  bool normalizedRelative = false;
  static constexpr Vector3 axisWeight = RelativeFrame::axisWeight;
  /// Blends along a curve through the neighbouring events' values instead of a straight line.
  bool cubic = false;
  /// The current values have been taken since the event last fired.
  bool currentInitialized = false;

  void Process(Action& action, Track& track) override;
  void ProcessBlend(Action& action, Track& track, TickEvent* prevEvent, float blendWeight) override;
  /// Sets the target's position, or else its scale, to a point of the curve from the previous event to this one.
  void CubicVectorBlend(Action& action, Track& track, ModifyTransform& prevEvent, float blendWeight, bool isPos);
  bool SupportEditMode() const override { return true; }

  void SetCurrentTransform(const Transform& transform);
  /// Both in the world.
  Vector3 GetTranslation(const Action& action);
  Quaternion GetRotation(const Action& action);

  /// Whether a slot that it names as a space is empty.
  bool HasTempObj(const Action& action) const;
  /// 1 when the result depends on an object that is there, -1 on one that is missing, 0 on none.
  int HasDependObject(const Action& action) const;

  static void Describe(meta::Class<ModifyTransform, TickEvent>& c);

 private:
  void Capture(const Action& action);
  std::optional<RelativeFrame> Between(const Action& action) const;
  /// Null for the world.
  const Transform* Space(const Action& action) const;
};

}  // namespace game
