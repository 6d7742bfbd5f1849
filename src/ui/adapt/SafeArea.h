#pragma once

#include "engine/platform/Screen.h"
#include "engine/ui/UiComponent.h"

namespace game {

/// Fills its parent, apart from the side on which the screen has its notch. It begins two frames after its first, and
/// then follows the screen's size and orientation.
class SafeAreaAdapter : public engine::UiComponent {
 public:
  void Start() override;
  void Update() override;

 protected:
  /// How many pixels that side moves inwards for a notch of this size.
  virtual float Inset(float notch) const = 0;

 private:
  void Adjust();

  int m_screenWidth = 0;
  int m_screenHeight = 0;
  engine::ScreenOrientation _cachedOrien = engine::ScreenOrientation::Unknown;
  /// A frame rather than a routine, which would be lost with a panel that is hidden meanwhile.
  int firstAdjustment_ = 0;
};

/// Keeps a panel clear of the notch.
class SafeAreaResizer : public SafeAreaAdapter {
 public:
  static void Describe(meta::Class<SafeAreaResizer, UiComponent>& c);

 private:
  float Inset(float notch) const override { return notch; }
};

/// Stretches a background inside such a panel back under the notch, and a little further.
class SafeAreaBgExtender : public SafeAreaAdapter {
 public:
  static void Describe(meta::Class<SafeAreaBgExtender, UiComponent>& c);

 private:
  static constexpr float kOverlap = 5;

  float Inset(float notch) const override { return notch > 0 ? -(notch + kOverlap) : 0; }
};

}  // namespace game
