/*
 * Moves one edge of a UI rectangle by the size of the notch, as a fraction of the screen. Start
 * sets the first frame that may act, Update compares the screen with the cached size and
 * orientation, and Adjust stores the new ones and rebuilds the rectangle. The subclasses supply
 * only the inset.
 */
#include "ui/adapt/SafeArea.h"

#include "engine/platform/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/Util.h"

namespace game {

using engine::Screen;
using engine::ScreenOrientation;

void SafeAreaAdapter::Start() { firstAdjustment_ = engine::Time::frameCount() + 2; }

void SafeAreaAdapter::Update() {
  if (engine::Time::frameCount() < firstAdjustment_) return;
  // The cached size starts at 0 by 0, so the first permitted frame adjusts.
  if (_cachedOrien != Screen::orientation() || m_screenWidth != Screen::width() || m_screenHeight != Screen::height())
    Adjust();
}

void SafeAreaAdapter::Adjust() {
  _cachedOrien = Screen::orientation();
  m_screenWidth = Screen::width();
  m_screenHeight = Screen::height();
  const float inset = Inset(Util::FindNotchHight(Util::GetAndroidSafeArea(ScreenOrientation::LandscapeLeft)));
  const auto width = static_cast<float>(m_screenWidth);
  const auto height = static_cast<float>(m_screenHeight);
  engine::Vector2 low(0, 0);
  engine::Vector2 high(1, 1);
  // With a notch of 80 on a screen 2400 wide in LandscapeLeft, low.x is 80 / 2400 = 0.033 for the
  // resizer and -85 / 2400 = -0.035 for the extender.
  switch (_cachedOrien) {
    case ScreenOrientation::Portrait: low.y = inset / height; break;
    case ScreenOrientation::PortraitUpsideDown: high.y = (height - inset) / height; break;
    case ScreenOrientation::LandscapeLeft: low.x = inset / width; break;
    case ScreenOrientation::LandscapeRight: high.x = (width - inset) / width; break;
    default: break;
  }

  engine::RectTransform& rect = rectTransform();
  rect.setAnchoredPosition({});
  rect.setSizeDelta({});
  rect.setLocalScale(engine::Vector3::one());
  rect.setLocalRotation({});
  rect.setPivot({0.5F, 0.5F});
  rect.setAnchorMin(low);
  rect.setAnchorMax(high);
}

void SafeAreaResizer::Describe(meta::Class<SafeAreaResizer, UiComponent>& c) { c.InNamespace("Game.UI"); }

void SafeAreaBgExtender::Describe(meta::Class<SafeAreaBgExtender, UiComponent>& c) { c.InNamespace("Game.UI"); }

}  // namespace game
