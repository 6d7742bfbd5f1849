#pragma once

#include <cstdint>
#include <vector>

#include "core/EngineNames.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// Carries its object to a local position, and stays there.
class MapUnitMove : public Component {
 public:
  std::int16_t stat = 0;  ///< It moves while this is 1.
  Vector3 toPosition;
  float speed = 0.01F;  ///< Local units a second.

  void Update() override;

  static void Describe(meta::Class<MapUnitMove, Component>& c);
};

/// Moves like a `MapUnitMove`, and shows the heroes of a column one by one as it leaves its start behind.
class ArmyMove : public Component {
 public:
  std::int16_t stat = 0;
  Vector3 fromPosition;
  Vector3 toPosition;
  std::int16_t reback = 0;  ///< Not 0 on the way home, when nobody is revealed.
  float speed = 0.01F;
  std::vector<Ref<SceneObject>> heroGameObject;
  std::int16_t heroCount = 1;
  std::int16_t invokeShow = 0;  ///< 1 until all are shown.
  /// The distance from one reveal to the next, for columns of 4, 3 and 2.
  float direction = 0.8F;
  float direction1 = 0.5F;
  float direction2 = 0.2F;

  void Update() override;

  static void Describe(meta::Class<ArmyMove, Component>& c);

 private:
  void Reveal();
  void Show(std::size_t count);
};

}  // namespace game
