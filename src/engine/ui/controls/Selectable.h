#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/events/Handlers.h"

namespace engine {

/// The tints of a control's graphic in each state.
struct ColorBlock {
  Color normal = Color::white();
  Color highlighted{0.96f, 0.96f, 0.96f};
  Color pressed{0.78f, 0.78f, 0.78f};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};

  static void Describe(meta::Class<ColorBlock>& c);
};

/// The base of the controls: it is selected by a press, and tints a graphic by its state.
/// A subclass that overrides a hook or a handler calls this class's too.
class Selectable : public UiComponent,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  /// Whether it takes input now: it is active, enabled and interactable, and no canvas group forbids it.
  bool IsInteractable() const;

  /// What is tinted; when none is set, the graphic on its own object.
  Graphic* targetGraphic() const { return targetGraphic_; }
  void setTargetGraphic(Graphic* graphic);
  const ColorBlock& colors() const { return colors_; }
  void setColors(const ColorBlock& colors);

  void Select();

  void OnPointerEnter(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnSelect(BaseEventData&) override {}
  void OnDeselect(BaseEventData&) override {}

  static void Describe(meta::Class<Selectable, UiComponent>& c);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { ShowState(); }
  void OnInteractionChanged() override { ShowState(); }

  /// Whether a pointer event should work the control: it is interactable, and the button is the left one.
  bool Accepts(const PointerEventData& event) const { return event.button == PointerButton::Left && IsInteractable(); }

 private:
  void ShowState();
  void Tint(Color tint);

  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
  ColorBlock colors_;
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace engine
