/*
 * Reads Input in a frame step and sends the UI events that follow from it. Keys come first and go
 * to the selected object; then each touch, and after them the mouse, drives a Pointer through
 * move, hover, press, drag and release. That order matters, because the later steps read the
 * position and hit that the move stored. One EventState holds the pointers, the selection and the
 * drag threshold, and the static methods of EventSystem work on it.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/Service.h"
#include "engine/meta/Class.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/scene/FrameStep.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/events/Dispatch.h"
#include "engine/ui/events/Pointer.h"

namespace engine {

using events::Send;

namespace {

/// The pointers of the fingers and of the mouse. Outside the editors the left button is finger 0, and one pointer
/// serves both, so that a hovering mouse that presses does not enter its object a second time.
class Pointers {
 public:
  void Process() {
    // Lifted fingers are dropped at the start of the next run and not at the release, so IsOverUi
    // can still find them in between.
    std::erase_if(fingers_, [](const Pointer& finger) { return !finger.held(); });
    const bool touched = ProcessTouches();
    // Until it first moves, nobody knows where the mouse is.
    mouseKnown_ |= Input::mousePosition() != Vector2{};
    if (mouseKnown_) ProcessMouse(touched);
  }

  bool IsOverUi(std::optional<int> id) const {
    const auto over = [&](const Pointer& pointer) {
      // Without an id the pointer is compared with its own, which lets every pointer through.
      return pointer.overUi() && id.value_or(pointer.id()) == pointer.id();
    };
    return over(mouse_[0]) || std::any_of(fingers_.begin(), fingers_.end(), over);
  }

 private:
  // The result points into hits_, so it holds only until the next call.
  const UiHit* FrontHit(Vector2 position) {
    hits_.clear();
    HitTestUi(position, hits_);
    return hits_.empty() ? nullptr : &hits_.front();
  }

  // Finger 0 shares mouse_[0] even in an editor, where that pointer's id is -1. A new finger may
  // reallocate fingers_, so the reference must not be kept across calls.
  Pointer& PointerOf(int finger) {
    if (finger == 0) return mouse_[0];
    const auto found =
        std::find_if(fingers_.begin(), fingers_.end(), [&](const Pointer& p) { return p.id() == finger; });
    return found != fingers_.end() ? *found : fingers_.emplace_back(finger, PointerButton::Left);
  }

  /// Tells whether finger 0 is on the screen.
  bool ProcessTouches() {
    bool touched = false;
    for (const Touch& touch : Input::touches()) {
      if (touch.fromWheel) continue;
      touched |= touch.fingerId == 0;
      Pointer& pointer = PointerOf(touch.fingerId);
      pointer.MoveTo(touch.position, FrontHit(touch.position));
      pointer.Hover();
      if (touch.phase == TouchPhase::Began) pointer.Press();
      pointer.Drag();
      if (touch.phase == TouchPhase::Ended) pointer.Release();
      if (touch.phase == TouchPhase::Canceled) pointer.Cancel();
      // A lifted finger is over nothing any more, so its objects get their exit. Finger 0 stays
      // where a mouse hovers, as the same pointer goes on hovering.
      if (!pointer.held() && !(touch.fingerId == 0 && MouseHovers())) pointer.Leave();
    }
    return touched;
  }

  void ProcessMouse(bool playsFinger) {
    const Vector2 position = Input::mousePosition();
    const float notches = Input::wheelNotches();
    // A touch has already moved mouse_[0] in this run, and a second MoveTo would overwrite its
    // delta.
    if (!playsFinger) {
      // Without a hovering mouse the hit test is needed only to find what the wheel scrolls.
      mouse_[0].MoveTo(position, MouseHovers() || notches != 0 ? FrontHit(position) : nullptr);
      if (MouseHovers()) mouse_[0].Hover();
    }
    // Outside the editors button 0 arrives as finger 0 and is left to ProcessTouches.
    for (int button = Application::isEditor() ? 0 : 1; button < std::ssize(mouse_); ++button) {
      Pointer& pointer = mouse_[button];
      if (!pointer.held() && !Input::GetMouseButtonDown(button)) continue;
      // These pointers stand still between presses, so the first delta can span a long way; Press
      // clears it before Drag looks.
      if (button != 0) pointer.MoveTo(position, FrontHit(position));
      if (Input::GetMouseButtonDown(button)) pointer.Press();
      pointer.Drag();
      // Asks whether the button is up now, so one that went down and up within a frame gets its
      // press and its release in the same pass.
      if (!Input::GetMouseButton(button)) pointer.Release();
    }
    if (notches != 0) mouse_[0].Scroll(notches);
  }

  static bool MouseHovers() { return !Application::isMobilePlatform(); }

  std::array<Pointer, 3> mouse_{Pointer(Application::isEditor() ? -1 : 0, PointerButton::Left),
                                Pointer(-2, PointerButton::Right), Pointer(-3, PointerButton::Middle)};
  std::vector<Pointer> fingers_;
  std::vector<UiHit> hits_;
  bool mouseKnown_ = false;
};

void ProcessKeys();

struct EventState {
  Pointers pointers;
  Ref<SceneObject> selected;
  float dragThreshold = 10;
  AssetRef<BaseEventData> keyEvent = Make<BaseEventData>();
  // Declared last, so that it is built after the members its callback uses and destroyed before
  // them.
  FrameStep step{Phase::UiEvents, [this] {
                   ProcessKeys();
                   pointers.Process();
                 }};
};

EventState& State() { return Service<EventState>(); }

MoveDirection DirectionOf(Key key) {
  switch (key) {
    case Key::Left: return MoveDirection::Left;
    case Key::Up: return MoveDirection::Up;
    case Key::Right: return MoveDirection::Right;
    case Key::Down: return MoveDirection::Down;
    default: return MoveDirection::None;
  }
}

void ProcessKeys() {
  EventState& state = State();
  if (!state.selected) return;
  BaseEventData& event = *state.keyEvent;
  // The same event object serves every frame, so the mark of the last one has to be cleared.
  event.used = false;
  Send(state.selected, &UpdateSelectedHandler::OnUpdateSelected, event);
  if (event.used) return;

  // The selection is read again for each stroke: with two Down strokes in one frame, if the first
  // handler selects another object, the second stroke goes there.
  for (const Keystroke& stroke : Input::keystrokes()) {
    if (DirectionOf(stroke.key) == MoveDirection::None) continue;
    const auto move = Make<AxisEventData>();
    move->direction = DirectionOf(stroke.key);
    Send(state.selected, &MoveHandler::OnMove, *move);
  }
  if (Input::GetKeyDown(Key::Return)) Send(state.selected, &SubmitHandler::OnSubmit, event);
  if (Input::GetKeyDown(Key::Escape)) Send(state.selected, &CancelHandler::OnCancel, event);
}

}  // namespace

SceneObject* EventSystem::selected() { return State().selected; }

void EventSystem::setSelected(SceneObject* object) {
  EventState& state = State();
  if (state.selected.get() == object) return;
  const auto event = Make<BaseEventData>();
  // The selection is already null while OnDeselect runs, so a handler that selects something else
  // gets through, and the check below then keeps its choice.
  Send(std::exchange(state.selected, nullptr), &DeselectHandler::OnDeselect, *event);
  if (state.selected) return;  // A handler has made another choice.
  state.selected = object;
  Send(object, &SelectHandler::OnSelect, *event);
}

float EventSystem::dragThreshold() { return State().dragThreshold; }
void EventSystem::setDragThreshold(float pixels) { State().dragThreshold = pixels; }

bool EventSystem::IsPointerOverUi(std::optional<int> pointerId) { return State().pointers.IsOverUi(pointerId); }

std::vector<SceneObject*> EventSystem::RaycastAll(Vector2 screenPoint, std::optional<int> layerMask) {
  std::vector<UiHit> hits;
  // -1 has every bit set, so without a mask no layer is left out.
  HitTestUi(screenPoint, hits, layerMask.value_or(-1));
  std::vector<SceneObject*> objects;
  objects.reserve(hits.size());
  for (const UiHit& hit : hits) objects.push_back(hit.object);
  return objects;
}

// Reaching the state is enough, because EventState brings the frame step with it.
void EventSystem::Start() { State(); }

void EventSystem::Describe(meta::Class<EventSystem>& c) {
  c.Publish("Engine");
  c.StaticProperty<&selected, &setSelected>("selected");
  c.StaticProperty<&dragThreshold, &setDragThreshold>("dragThreshold");
  c.Static<&IsPointerOverUi>("IsPointerOverUi");
  c.Static<&RaycastAll>("RaycastAll");
}

}  // namespace engine
