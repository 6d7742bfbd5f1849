/*
 * Raises onClick for a pointer click that Accepts lets through, and for a submit while the button
 * is interactable.
 */
#include "engine/ui/controls/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& event) {
  if (Accepts(event)) onClick();
}

void Button::OnSubmit(BaseEventData&) {
  if (IsInteractable()) onClick();
}

void Button::Describe(meta::Class<Button, Selectable>& c) {
  c.Publish("Engine");
  c.Field<&Button::onClick>("onClick", Saved | Script);
  c.Method<&Button::OnPointerClick>("OnPointerClick");
}

}  // namespace engine
