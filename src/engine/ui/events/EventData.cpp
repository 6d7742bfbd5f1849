/*
 * Publishes the event data classes and their enums to the meta system, and turns an arrow
 * direction into a vector.
 */
#include "engine/ui/events/EventData.h"

#include "engine/meta/Class.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Vector2 AxisEventData::moveVector() const {
  switch (direction) {
    case MoveDirection::Left: return Vector2::left();
    case MoveDirection::Up: return Vector2::up();
    case MoveDirection::Right: return Vector2::right();
    case MoveDirection::Down: return Vector2::down();
    // Leaves the switch for the zero vector below. Naming None instead of writing a default lets a
    // compiler warn when a new direction has no case.
    case MoveDirection::None: break;
  }
  return {};
}

void BaseEventData::Describe(meta::Class<BaseEventData, Object>& c) {
  c.Publish("Engine");
  c.Constructor<>();
  c.Field<&BaseEventData::used>("used", Script);
}

void AxisEventData::Describe(meta::Class<AxisEventData, BaseEventData>& c) {
  using enum MoveDirection;
  meta::Enum<Left, Up, Right, Down, None>().Publish("Engine");
  c.Publish("Engine");
  c.Constructor<>();
  c.Field<&AxisEventData::direction>("direction", Script);
  // Has a getter only: the vector is worked out from direction at each read, so the two cannot
  // disagree, and a script sets direction instead.
  c.Property<&AxisEventData::moveVector>("moveVector");
}

void PointerEventData::Describe(meta::Class<PointerEventData, BaseEventData>& c) {
  using enum PointerButton;
  // Both enums have a Left and a Right, so each using enum stays inside its own function, where
  // the bare names are unambiguous.
  meta::Enum<Left, Right, Middle>().Publish("Engine");
  c.Publish("Engine");
  c.Constructor<>();
  c.Field<&PointerEventData::pointerId>("pointerId", Script);
  c.Field<&PointerEventData::button>("button", Script);
  c.Field<&PointerEventData::position>("position", Script);
  c.Field<&PointerEventData::delta>("delta", Script);
  c.Field<&PointerEventData::pressPosition>("pressPosition", Script);
  c.Field<&PointerEventData::scrollDelta>("scrollDelta", Script);
  c.Field<&PointerEventData::hitObject>("hitObject", Script);
  c.Field<&PointerEventData::pressCamera>("pressCamera", Script);
  c.Field<&PointerEventData::pressedObject>("pressedObject", Script);
  c.Field<&PointerEventData::draggedObject>("draggedObject", Script);
  c.Field<&PointerEventData::dragging>("dragging", Script);
  c.Field<&PointerEventData::useDragThreshold>("useDragThreshold", Script);
}

}  // namespace engine
