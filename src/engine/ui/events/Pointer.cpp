/*
 * Follows one finger or mouse button and sends the events of its gesture. MoveTo records position
 * and hit, and the other steps read them. Press looks up the targets for click, drag and release,
 * which then stay fixed wherever the pointer goes. While held_ is false, Drag, Release and Cancel
 * do nothing; Release ends by calling Cancel, which clears the gesture.
 */
#include "engine/ui/events/Pointer.h"

#include <algorithm>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/ui/events/Dispatch.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {

using events::Bubble;
using events::FindHandler;
using events::Send;

namespace {

bool Contains(const std::vector<Ref<SceneObject>>& objects, const SceneObject* wanted) {
  return std::any_of(objects.begin(), objects.end(), [&](const SceneObject* object) { return object == wanted; });
}

}  // namespace

Pointer::Pointer(int id, PointerButton button) : event_(Make<PointerEventData>()) {
  event_->pointerId = id;
  event_->button = button;
}

void Pointer::MoveTo(Vector2 position, const UiHit* hit) {
  event_->delta = position - std::exchange(event_->position, position);
  event_->scrollDelta = {};
  event_->hitObject = hit ? hit->object : nullptr;
  hitCamera_ = hit ? hit->camera : nullptr;
  // A flag of its own, which stays set even if the hit object is removed later in the frame.
  overUi_ = hit != nullptr;
}

void Pointer::HoverOver(SceneObject* object) {
  // The list starts with the hovered object and goes on with its parents, so comparing the front
  // is enough.
  if (object ? !hovered_.empty() && hovered_.front().get() == object : hovered_.empty()) return;
  std::vector<Ref<SceneObject>> now;
  for (; object; object = object->parent()) now.emplace_back(object);
  const std::vector<Ref<SceneObject>> before = std::exchange(hovered_, now);

  for (SceneObject* left : before) {
    // Moving from one button to another in the same panel sends an exit and an enter to the
    // buttons and nothing to the panel, which is in both lists.
    if (!Contains(now, left)) Send(left, &PointerExitHandler::OnPointerExit, *event_);
  }
  for (SceneObject* entered : now) {
    if (!Contains(before, entered)) Send(entered, &PointerEnterHandler::OnPointerEnter, *event_);
  }
}

void Pointer::Press() {
  PointerEventData& event = *event_;
  held_ = true;
  event.delta = {};
  event.pressPosition = event.position;
  event.pressCamera = hitCamera_;
  event.useDragThreshold = true;

  // Comes before OnPointerDown, so that a handler there can make a new selection that lasts.
  if (FindHandler<SelectHandler>(event.hitObject) != EventSystem::selected()) EventSystem::setSelected(nullptr);

  clickTarget_ = FindHandler<PointerClickHandler>(event.hitObject);
  event.draggedObject = FindHandler<DragHandler>(event.hitObject);
  SceneObject* pressed = FindHandler<PointerDownHandler>(event.hitObject);
  event.pressedObject = pressed ? pressed : FindHandler<PointerUpHandler>(event.hitObject);
  Send(pressed, &PointerDownHandler::OnPointerDown, event);
  Send(event.draggedObject, &InitializePotentialDragHandler::OnInitializePotentialDrag, event);
}

void Pointer::Drag() {
  PointerEventData& event = *event_;
  if (!held_ || !event.draggedObject || event.delta == Vector2{}) return;
  if (!event.dragging) {
    const float moved = Vector2::Distance(event.position, event.pressPosition);
    // With a threshold of 10, a pointer 9 pixels from its press waits and one at 10 begins to
    // drag.
    if (event.useDragThreshold && moved < EventSystem::dragThreshold()) return;
    BeginDrag();
  }
  Send(event.draggedObject, &DragHandler::OnDrag, event);
}

void Pointer::BeginDrag() {
  PointerEventData& event = *event_;
  event.dragging = true;
  Send(event.draggedObject, &BeginDragHandler::OnBeginDrag, event);
  // A list that scrolls takes the finger from the button in it.
  if (clickTarget_.get() != event.draggedObject.get()) clickTarget_ = nullptr;
  if (event.pressedObject.get() != event.draggedObject.get()) SendUp();
}

void Pointer::SendUp() {
  Send(event_->pressedObject, &PointerUpHandler::OnPointerUp, *event_);
  // Cleared so that the release is sent once, although Release and Cancel both come through here.
  event_->pressedObject = nullptr;
}

void Pointer::Release() {
  if (!held_) return;
  PointerEventData& event = *event_;
  SendUp();
  if (FindHandler<PointerClickHandler>(event.hitObject) == clickTarget_.get()) {
    Send(clickTarget_, &PointerClickHandler::OnPointerClick, event);
  }
  // Runs before Cancel, so OnDrop precedes OnEndDrag and can still read draggedObject.
  if (event.dragging) Bubble(event.hitObject, &DropHandler::OnDrop, event);
  Cancel();
}

void Pointer::Cancel() {
  if (!std::exchange(held_, false)) return;
  PointerEventData& event = *event_;
  SendUp();
  if (event.dragging) Send(event.draggedObject, &EndDragHandler::OnEndDrag, event);
  event.dragging = false;
  event.draggedObject = clickTarget_ = nullptr;
}

void Pointer::Scroll(float notches) {
  event_->scrollDelta = {0, notches};
  Bubble(event_->hitObject, &ScrollHandler::OnScroll, *event_);
}

}  // namespace engine
