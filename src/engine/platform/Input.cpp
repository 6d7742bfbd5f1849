#include "engine/platform/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/meta/Class.h"
#include "engine/platform/Application.h"
#include "engine/scene/FrameStep.h"

namespace engine {
namespace {

constexpr int kMouseButtons = 3;
constexpr float kAxisPerNotch = 0.1f;

/// The wheel's fingers start this far to each side of the pointer; a notch changes their distance by twice the step.
constexpr float kPinchReach = 120;
constexpr float kPinchStep = 10;
constexpr float kMostPinchNotches = 10;

struct Switch {
  bool held = false;
  bool pressed = false;
  bool released = false;

  void Set(bool down) {
    if (down != held) (down ? pressed : released) = true;
    held = down;
  }
  bool changed() const { return pressed || released; }
  void Settle() { pressed = released = false; }
};

struct InputEvent {
  enum class Source { Finger, Button, Key, Text, Wheel, Cancel };
  enum class Action { Down, Move, Up };

  Source source;
  Action action = Action::Down;
  int id = 0;
  Vector2 position;
  float notches = 0;
  std::string text;
};

using Source = InputEvent::Source;
using Action = InputEvent::Action;

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

class InputState {
 public:
  std::vector<InputEvent> waiting;
  std::vector<Touch> touches;
  Vector2 mousePosition;
  std::array<Switch, kMouseButtons> buttons;
  float notches = 0;
  std::map<Key, Switch> keys;
  std::vector<Keystroke> keystrokes;
  bool textEntry = false;

  void BeginFrame() {
    Settle();
    ContinuePinch();
    std::vector<InputEvent> later;
    for (InputEvent& event : waiting) {
      const bool behindAnother = std::any_of(later.begin(), later.end(), [&](const InputEvent& earlier) {
        return (earlier.source == event.source && earlier.id == event.id) || earlier.source == Source::Cancel;
      });
      if (behindAnother || (event.source == Source::Cancel && !later.empty()) || !Apply(event)) {
        later.push_back(std::move(event));
      }
    }
    waiting = std::move(later);
    StartPinch();
  }

 private:
  void Settle() {
    std::erase_if(touches, IsOver);
    for (Touch& touch : touches) {
      touch.deltaPosition = {};
      if (!touch.fromWheel) touch.phase = TouchPhase::Stationary;
    }
    for (Switch& button : buttons) button.Settle();
    for (auto& entry : keys) entry.second.Settle();
    keystrokes.clear();
    notches = 0;
  }

  /// False when the event has to wait for the next frame.
  bool Apply(const InputEvent& event) {
    switch (event.source) {
      case Source::Finger: return ApplyFinger(event);
      case Source::Button: return ApplyToMouse(event);
      case Source::Key: ApplyKey(event); return true;
      case Source::Text: keystrokes.push_back({Key::None, event.text}); return true;
      case Source::Wheel:
        notches += event.notches;
        if (!Application::isEditor()) pinchNotches_ += event.notches;
        return true;
      case Source::Cancel: return Cancel();
    }
    return true;
  }

  bool ApplyToMouse(const InputEvent& event) {
    Switch& button = buttons[event.id];
    // The frame of a press or release reports the place where it happened.
    if (button.changed()) return false;
    mousePosition = event.position;
    if (event.action != Action::Move) button.Set(event.action == Action::Down);
    return true;
  }

  bool ApplyFinger(const InputEvent& event) {
    if (pinching()) return false;
    const auto touch = std::find_if(touches.begin(), touches.end(),
                                    [&](const Touch& candidate) { return candidate.fingerId == event.id; });
    if (touch != touches.end() && (touch->phase == TouchPhase::Began || IsOver(*touch))) return false;
    if (event.id == 0 && !ApplyToMouse(event)) return false;
    if (Application::isEditor()) return true;

    if (touch == touches.end()) {
      if (event.action == Action::Down) touches.push_back({event.id, event.position});
      return true;
    }
    MoveTouch(*touch, event.position);
    if (event.action == Action::Up) touch->phase = TouchPhase::Ended;
    return true;
  }

  static void MoveTouch(Touch& touch, Vector2 position) {
    if (position == touch.position) return;
    touch.deltaPosition = touch.deltaPosition + (position - touch.position);
    touch.position = position;
    touch.phase = TouchPhase::Moved;
  }

  void ApplyKey(const InputEvent& event) {
    const Key key{event.id};
    keys[key].Set(event.action == Action::Down);
    if (event.action == Action::Down) keystrokes.push_back({key});
  }

  bool Cancel() {
    const auto began = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    if (std::any_of(touches.begin(), touches.end(), began)) return false;
    for (Touch& touch : touches) {
      if (!IsOver(touch)) touch.phase = TouchPhase::Canceled;
    }
    for (Switch& button : buttons) button.Set(false);
    for (auto& entry : keys) entry.second.Set(false);
    pinchNotches_ = 0;
    return true;
  }

  bool pinching() const { return !touches.empty() && touches.front().fromWheel; }

  void StartPinch() {
    if (pinchNotches_ == 0 || pinching()) return;
    if (!touches.empty()) {
      pinchNotches_ = 0;
      return;
    }
    const Vector2 reach{kPinchReach, 0};
    touches.push_back({0, mousePosition - reach, {}, TouchPhase::Began, true});
    touches.push_back({1, mousePosition + reach, {}, TouchPhase::Began, true});
  }

  void ContinuePinch() {
    if (!pinching()) return;
    if (touches[0].phase != TouchPhase::Began) {
      touches[0].phase = touches[1].phase = TouchPhase::Ended;
      return;
    }
    const float turned = std::clamp(std::exchange(pinchNotches_, 0.0f), -kMostPinchNotches, kMostPinchNotches);
    const Vector2 step{turned * kPinchStep, 0};
    touches[0].phase = touches[1].phase = TouchPhase::Stationary;
    MoveTouch(touches[0], touches[0].position - step);
    MoveTouch(touches[1], touches[1].position + step);
  }

  float pinchNotches_ = 0;
  FrameStep step_{Phase::Input, [this] { BeginFrame(); }};
};

InputState& State() { return Service<InputState>(); }

Switch MouseButton(int button) { return button >= 0 && button < kMouseButtons ? State().buttons[button] : Switch{}; }

Switch KeyState(Key key) {
  const auto found = State().keys.find(key);
  return found != State().keys.end() ? found->second : Switch{};
}

void Queue(InputEvent event) { State().waiting.push_back(std::move(event)); }

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  constexpr std::pair<std::string_view, Key> kNames[] = {
      {"backspace", Key::Backspace}, {"tab", Key::Tab},       {"return", Key::Return}, {"escape", Key::Escape},
      {"space", Key::Space},         {"delete", Key::Delete}, {"up", Key::Up},         {"down", Key::Down},
      {"right", Key::Right},         {"left", Key::Left},     {"home", Key::Home},     {"end", Key::End}};
  for (const auto& [text, key] : kNames) {
    if (text == name) return key;
  }
  if (name.size() == 1 && name[0] > ' ' && name[0] <= '~') return Key{name[0]};
  return std::nullopt;
}

std::span<const Touch> Input::touches() { return State().touches; }
int Input::touchCount() { return static_cast<int>(touches().size()); }

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) throw Error("There is no touch {}: {} are down", index, touchCount());
  return touches()[index];
}

Vector2 Input::mousePosition() { return State().mousePosition; }
bool Input::GetMouseButton(int button) { return MouseButton(button).held; }
bool Input::GetMouseButtonDown(int button) { return MouseButton(button).pressed; }
bool Input::GetMouseButtonUp(int button) { return MouseButton(button).released; }
float Input::wheelNotches() { return State().notches; }

float Input::GetAxis(std::string_view name) {
  if (name != "Mouse ScrollWheel") throw Error("There is no input axis \"{}\"", name);
  return wheelNotches() * kAxisPerNotch;
}

bool Input::GetKey(Key key) { return KeyState(key).held; }
bool Input::GetKeyDown(Key key) { return KeyState(key).pressed; }
bool Input::GetKeyUp(Key key) { return KeyState(key).released; }
std::span<const Keystroke> Input::keystrokes() { return State().keystrokes; }

bool Input::textEntry() { return State().textEntry; }
void Input::setTextEntry(bool on) { State().textEntry = on; }

void InputFeed::FingerDown(int finger, Vector2 position) { Queue({Source::Finger, Action::Down, finger, position}); }
void InputFeed::FingerMove(int finger, Vector2 position) { Queue({Source::Finger, Action::Move, finger, position}); }
void InputFeed::FingerUp(int finger, Vector2 position) { Queue({Source::Finger, Action::Up, finger, position}); }

void InputFeed::MouseButton(int button, bool down, Vector2 position) {
  if (button < 0 || button >= kMouseButtons) return;
  Queue({button == 0 ? Source::Finger : Source::Button, down ? Action::Down : Action::Up, button, position});
}

void InputFeed::Wheel(float notches) { Queue({.source = Source::Wheel, .notches = notches}); }
void InputFeed::KeyDown(Key key) { Queue({Source::Key, Action::Down, static_cast<int>(key)}); }
void InputFeed::KeyUp(Key key) { Queue({Source::Key, Action::Up, static_cast<int>(key)}); }
void InputFeed::Text(std::string text) { Queue({.source = Source::Text, .text = std::move(text)}); }
void InputFeed::CancelAll() { Queue({Source::Cancel}); }
void InputFeed::BeginFrame() { State().BeginFrame(); }

void Touch::Describe(meta::Class<Touch>& c) {
  c.Publish("Engine");
  meta::Enum<TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended, TouchPhase::Canceled>()
      .Publish("Engine");
  c.Field<&Touch::fingerId>("fingerId", Script | ReadOnly);
  c.Field<&Touch::position>("position", Script | ReadOnly);
  c.Field<&Touch::deltaPosition>("deltaPosition", Script | ReadOnly);
  c.Field<&Touch::phase>("phase", Script | ReadOnly);
  c.Field<&Touch::fromWheel>("fromWheel", Script | ReadOnly);
}

void Input::Describe(meta::Class<Input>& c) {
  c.Publish("Engine");
  meta::Enum<Key::None, Key::Backspace, Key::Tab, Key::Return, Key::Escape, Key::Space, Key::Delete, Key::Up, Key::Down,
             Key::Right, Key::Left, Key::Home, Key::End>()
      .Open()
      .Publish("Engine");
  c.StaticProperty<&Input::touches>("touches");
  c.StaticProperty<&Input::touchCount>("touchCount");
  c.StaticProperty<&Input::mousePosition>("mousePosition");
  c.StaticProperty<&Input::wheelNotches>("wheelNotches");
  c.Static<&Input::GetTouch>("GetTouch");
  c.Static<&Input::GetMouseButton>("GetMouseButton");
  c.Static<&Input::GetMouseButtonDown>("GetMouseButtonDown");
  c.Static<&Input::GetMouseButtonUp>("GetMouseButtonUp");
  c.Static<&Input::GetAxis>("GetAxis");
  c.Static<&Input::GetKey>("GetKey");
  c.Static<&Input::GetKeyDown>("GetKeyDown");
  c.Static<&Input::GetKeyUp>("GetKeyUp");
}

}  // namespace engine
