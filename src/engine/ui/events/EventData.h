#pragma once

#include "engine/math/Vector.h"
#include "engine/meta/Ref.h"

namespace engine {

class Camera;
class SceneObject;

/// What comes with a selection or key event.
class BaseEventData : public Object {
 public:
  /// Set by a handler of `OnUpdateSelected` that reads the keyboard itself: no move, submit or cancel follows.
  bool used = false;

  static void Describe(meta::Class<BaseEventData, Object>& c);
};

enum class MoveDirection { Left, Up, Right, Down, None };

/// What comes with an arrow key.
class AxisEventData : public BaseEventData {
 public:
  MoveDirection direction = MoveDirection::None;

  /// The direction as a unit vector.
  Vector2 moveVector() const;

  static void Describe(meta::Class<AxisEventData, BaseEventData>& c);
};

enum class PointerButton { Left, Right, Middle };

/// The state of a finger or a mouse button. One object serves a whole gesture, and stays for as long as it is held.
/// Positions are screen pixels.
class PointerEventData : public BaseEventData {
 public:
  /// The finger, or -1, -2 and -3 for the buttons of a mouse that plays no finger.
  int pointerId = -1;
  /// A finger is the left button.
  PointerButton button = PointerButton::Left;
  Vector2 position;
  Vector2 delta;  ///< Since the last frame.
  Vector2 pressPosition;
  Vector2 scrollDelta;  ///< Wheel notches; y is positive away from the player.

  Ref<SceneObject> hitObject;      ///< The front UI object under the pointer now.
  Ref<Camera> pressCamera;         ///< That of the canvas where the press fell; null for an overlay.
  Ref<SceneObject> pressedObject;  ///< Gets the release.
  Ref<SceneObject> draggedObject;  ///< Gets the drag.

  bool dragging = false;
  /// Cleared in `OnInitializePotentialDrag` by what wants a drag to begin with the first movement.
  bool useDragThreshold = true;

  static void Describe(meta::Class<PointerEventData, BaseEventData>& c);
};

}  // namespace engine
