/*
 * Moves scene objects towards a local goal at a steady speed and, for an army, switches on the
 * heroes of its column as it gets away from its start. Both Update methods act only while stat is
 * 1 and share Advance for the step. ArmyMove then calls Reveal, which picks a hero count from the
 * distance covered and leaves the switching to Show. Nothing here resets stat on arrival; the
 * object merely stays at its goal.
 */
#include "world/maps/Movers.h"

#include <array>

#include "engine/platform/Time.h"

namespace game {
namespace {

constexpr int kMoving = 1;
constexpr int kShortestColumn = 2;
constexpr int kLongestColumn = 4;
/// However long the column, it is complete after this many of its steps.
constexpr int kStepsToShowAll = 3;

void Advance(Transform& mover, Vector3 goal, float speed) {
  // MoveTowards stops at the goal instead of passing it, so a long frame cannot overshoot.
  const Vector3 next = Vector3::MoveTowards(mover.localPosition(), goal, speed * Time::deltaTime());
  // A goal or speed that is not finite would otherwise end up in the transform, and later steps
  // start from there.
  if (next.IsFinite()) mover.setLocalPosition(next);
}

}  // namespace

void MapUnitMove::Update() {
  if (stat == kMoving) Advance(transform(), toPosition, speed);
}

void ArmyMove::Update() {
  if (stat != kMoving) return;
  Advance(transform(), toPosition, speed);
  // Comes after the step, so that the distance is measured from where the army stands in this
  // frame.
  if (invokeShow == 1 && reback == 0) Reveal();
}

void ArmyMove::Reveal() {
  if (heroCount < kShortestColumn || heroCount > kLongestColumn) return;
  // Columns of 2, 3 and 4 map to indices 0, 1 and 2. The range check above keeps the index inside
  // the array.
  const float step = std::array{direction2, direction1, direction}[heroCount - kShortestColumn];
  const float covered = Vector3::Distance(transform().localPosition(), fromPosition);
  // With the default distances the whole column shows beyond 0.6 for 2 heroes, 1.5 for 3 and 2.4
  // for 4. Clearing invokeShow ends the checks until it is set to 1 again.
  if (covered > kStepsToShowAll * step) {
    invokeShow = 0;
    return Show(heroGameObject.size());
  }
  // Tries the larger counts first, so the first match is the most that may show. For 4 heroes at
  // 0.8 a step, 3 show beyond 1.6 and 2 beyond 0.8; a column of 2 has no stage in between.
  for (int shown = heroCount - 1; shown >= kShortestColumn; --shown) {
    if (covered > static_cast<float>(kStepsToShowAll - (heroCount - shown)) * step) return Show(shown);
  }
}

// Only switches on, so coming closer to the start again hides nobody. Empty entries are skipped,
// and a list shorter than the count is shown as far as it goes.
void ArmyMove::Show(std::size_t count) {
  for (std::size_t i = 0; i < std::min(count, heroGameObject.size()); ++i) {
    if (SceneObject* hero = heroGameObject[i]) hero->SetActive(true);
  }
}

void MapUnitMove::Describe(meta::Class<MapUnitMove, Component>& c) {
  c.Publish("Game.March");
  c.Field<&MapUnitMove::stat>("stat", Saved | Script);
  c.Field<&MapUnitMove::toPosition>("toPosition", Saved | Script);
  c.Field<&MapUnitMove::speed>("speed", Saved | Script);
}

void ArmyMove::Describe(meta::Class<ArmyMove, Component>& c) {
  c.Publish("Game.March");
  c.Field<&ArmyMove::stat>("stat", Saved | Script);
  c.Field<&ArmyMove::fromPosition>("fromPosition", Saved | Script);
  c.Field<&ArmyMove::toPosition>("toPosition", Saved | Script);
  c.Field<&ArmyMove::reback>("reback", Saved | Script);
  c.Field<&ArmyMove::speed>("speed", Saved | Script);
  c.Field<&ArmyMove::heroGameObject>("heroGameObject", Saved | Script);
  c.Field<&ArmyMove::heroCount>("heroCount", Saved | Script);
  c.Field<&ArmyMove::invokeShow>("invokeShow", Saved | Script);
  c.Field<&ArmyMove::direction>("direction", Saved | Script);
  c.Field<&ArmyMove::direction1>("direction1", Saved | Script);
  c.Field<&ArmyMove::direction2>("direction2", Saved | Script);
}

}  // namespace game
