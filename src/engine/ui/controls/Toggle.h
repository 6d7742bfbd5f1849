#pragma once

#include <vector>

#include "engine/meta/Event.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

class ToggleGroup;

/// A switch that a click flips.
class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  /// Raised for every change of `isOn`. In a group, the toggle that goes off reports before the one that goes on.
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  /// The check mark, which shows only while it is on.
  Graphic* graphic() const { return graphic_; }
  void setGraphic(Graphic* graphic);
  ToggleGroup* group() const;
  void setGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& event) override;
  void OnSubmit(BaseEventData& event) override;

  static void Describe(meta::Class<Toggle, Selectable>& c);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;

  void Set(bool on, bool notify);
  void Change(bool on, bool notify);
  void ShowMark();
  void Join();
  void Leave();
  /// Its group, while that has a say.
  ToggleGroup* RulingGroup() const;

  bool isOn_ = false;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
};

/// Keeps at most one of the active toggles that name it switched on.
class ToggleGroup : public Component {
 public:
  /// Whether the toggle that is on can be switched off by itself.
  bool allowSwitchOff = false;

  /// The toggle that is on, or null.
  Toggle* activeToggle() const;
  void SetAllTogglesOff() { SwitchOffExcept(nullptr, true); }

  static void Describe(meta::Class<ToggleGroup, Component>& c);

 private:
  friend class Toggle;

  void SwitchOffExcept(const Toggle* kept, bool notify);

  std::vector<Ref<Toggle>> members_;
};

}  // namespace engine
