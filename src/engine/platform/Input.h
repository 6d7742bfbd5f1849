#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/meta/Fwd.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

/// A finger on the screen. It is `Began` for one frame and `Ended` or `Canceled` for one later frame.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  ///< Since the last frame.
  TouchPhase phase = TouchPhase::Began;
  bool fromWheel = false;  ///< One of the two fingers that a wheel notch plays; it should press nothing.

  static void Describe(meta::Class<Touch>& c);
};

/// Printable keys have the code of their lower-case character: `Key{'a'}`.
enum class Key {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,  ///< Also the back key.
  Space = 32,
  Delete = 127,
  Up = 273,
  Down,
  Right,
  Left,
  Home = 278,
  End,
};

/// The key of a lower-case name such as "escape", "left" or "a".
std::optional<Key> KeyNamed(std::string_view name);

/// One step of typing: either a key, repeated while it is held, or some UTF-8 text.
struct Keystroke {
  Key key = Key::None;
  std::string text;
};

/// What the player does, as it stands for the whole of the current frame. Positions are pixels from the bottom left.
///
/// The left mouse button and finger 0 are one thing. On the editor platforms it shows only as the mouse; elsewhere it
/// is also a touch, and a wheel notch is also a pinch of three frames.
class Input {
 public:
  /// In the order in which they began.
  static std::span<const Touch> touches();
  static int touchCount();
  /// Throws when there is no touch of that index.
  static Touch GetTouch(int index);

  static Vector2 mousePosition();
  /// Buttons are 0 (left), 1 (right) and 2 (middle).
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  /// The notches turned in this frame, positive away from the player.
  static float wheelNotches();
  /// "Mouse ScrollWheel" is a tenth per notch; any other axis throws.
  static float GetAxis(std::string_view name);

  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  static std::span<const Keystroke> keystrokes();

  /// Whether a text field has the keyboard, so that the window should offer the input method.
  static bool textEntry();
  static void setTextEntry(bool on);

  static void Describe(meta::Class<Input>& c);
};

/// The one way into `Input`, for the window, the replay and tests alike. Events show from the next frame on; a lift
/// or move that follows its finger's press within one frame waits a frame, so that both are seen.
class InputFeed {
 public:
  static void FingerDown(int finger, Vector2 position);
  /// Finger 0 also moves while it is up: the mouse hovers.
  static void FingerMove(int finger, Vector2 position);
  static void FingerUp(int finger, Vector2 position);
  static void MouseButton(int button, bool down, Vector2 position);
  static void Wheel(float notches);

  /// Pressing a key that is held repeats its keystroke.
  static void KeyDown(Key key);
  static void KeyUp(Key key);
  static void Text(std::string text);

  /// Cancels every touch and releases every button and key, as when the window loses the focus.
  static void CancelAll();

  /// Applies the waiting events. The frame calls it first.
  static void BeginFrame();
};

}  // namespace engine
