#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Fades or disables everything on and below its object. Nested groups add up.
class CanvasGroup : public UiComponent {
 public:
  float alpha() const { return alpha_; }
  /// Clamped to 0..1.
  void setAlpha(float alpha);
  /// When false, hit tests pass through.
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool blocks);
  /// When false, the controls below take no input.
  bool interactable() const { return interactable_; }
  void setInteractable(bool on);

  /// Whether no enabled group on or above the object has `interactable` off.
  static bool AllowsInteraction(const SceneObject& object);

  static void Describe(meta::Class<CanvasGroup, UiComponent>& c);

 protected:
  void OnEnable() override { Announce(); }
  void OnDisable() override { Announce(); }

 private:
  void Announce();

  float alpha_ = 1;
  bool blocksRaycasts_ = true;
  bool interactable_ = true;
};

}  // namespace engine
