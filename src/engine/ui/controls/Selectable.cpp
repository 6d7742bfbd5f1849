/*
 * Keeps the state of a control and shows it as a tint. The pointer handlers and setters change a
 * flag or a setting and then call `ShowState`, which picks the colour from scratch, so the order
 * of the changes does not matter. An inactive control is left untinted, and `OnEnable` brings the
 * tint back.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/meta/Class.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {

void Selectable::setInteractable(bool on) {
  interactable_ = on;
  ShowState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::setTargetGraphic(Graphic* graphic) {
  // The old graphic gets its own colour back while it is still the target; afterwards nothing here
  // would reach it. An inactive control has already done so in `OnDisable`.
  if (isActiveAndEnabled()) Tint(Color::white());
  targetGraphic_ = graphic;
  ShowState();
}

void Selectable::setColors(const ColorBlock& colors) {
  colors_ = colors;
  ShowState();
}

void Selectable::Select() { EventSystem::setSelected(&gameObject()); }

void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  ShowState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  ShowState();
}

void Selectable::OnPointerDown(PointerEventData& event) {
  if (!Accepts(event)) return;
  pressed_ = true;
  ShowState();
  Select();
}

void Selectable::OnPointerUp(PointerEventData& event) {
  // Does not ask `Accepts`, so a control that was made non-interactable while held still ends its
  // press.
  if (event.button != PointerButton::Left) return;
  pressed_ = false;
  ShowState();
}

void Selectable::OnEnable() { ShowState(); }

void Selectable::OnDisable() {
  hovered_ = pressed_ = false;
  // Tints directly, because `ShowState` does nothing on an inactive control.
  Tint(Color::white());
  // Only its own selection is cleared; another object's stays.
  if (EventSystem::selected() == &gameObject()) EventSystem::setSelected(nullptr);
}

// The first match wins: disabled, pressed, hovered, normal. A held control keeps the pressed tint
// when the pointer leaves it.
void Selectable::ShowState() {
  if (!isActiveAndEnabled()) return;
  if (!IsInteractable()) return Tint(colors_.disabled);
  if (pressed_) return Tint(colors_.pressed);
  Tint(hovered_ ? colors_.highlighted : colors_.normal);
}

void Selectable::Tint(Color tint) {
  if (Graphic* graphic = targetGraphic_ ? targetGraphic_ : GetComponent<Graphic>()) graphic->setTint(tint);
}

void ColorBlock::Describe(meta::Class<ColorBlock>& c) {
  c.Publish("Engine");
  c.Constructor<>();
  c.Field<&ColorBlock::normal>("normal", Saved | Script);
  c.Field<&ColorBlock::highlighted>("highlighted", Saved | Script);
  c.Field<&ColorBlock::pressed>("pressed", Saved | Script);
  c.Field<&ColorBlock::disabled>("disabled", Saved | Script);
}

void Selectable::Describe(meta::Class<Selectable, UiComponent>& c) {
  c.Publish("Engine");
  // These go through the setters, so a change from a script shows at once.
  c.Property<&Selectable::interactable, &Selectable::setInteractable>("interactable", Saved | Script);
  c.Property<&Selectable::targetGraphic, &Selectable::setTargetGraphic>("targetGraphic", Saved | Script);
  c.Property<&Selectable::colors, &Selectable::setColors>("colors", Saved | Script);
  c.Method<&Selectable::IsInteractable>("IsInteractable");
  c.Method<&Selectable::Select>("Select");
  c.Method<&Selectable::OnPointerDown>("OnPointerDown");
  c.Method<&Selectable::OnPointerUp>("OnPointerUp");
}

}  // namespace engine
