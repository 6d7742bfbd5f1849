/*
 * Keeps the screen's size, orientation wishes and sleep timeout in one shared state that the
 * static methods read and write. Nothing here touches a real window: the window's events call
 * `Resize`, and its event pump reads the sleep timeout. The orientation is not stored as a result
 * but worked out at each read from the wish, the forbidden set and the current size, so a change
 * to any of them shows at once.
 */
#include "engine/platform/Screen.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/base/Service.h"
#include "engine/meta/Class.h"

namespace engine {
namespace {

using enum ScreenOrientation;

struct ScreenState {
  int width = 1334;
  int height = 750;
  ScreenOrientation wanted = AutoRotation;
  // Holds the exceptions, so that the empty set allows every orientation.
  std::set<ScreenOrientation> forbidden;
  int sleepTimeout = Screen::kSystemSleepTimeout;
};

ScreenState& State() { return Service<ScreenState>(); }

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::Resize(int width, int height) {
  State().width = std::clamp(width, 1, kLargestSide);
  State().height = std::clamp(height, 1, kLargestSide);
}

ScreenOrientation Screen::orientation() {
  // Relies on the enum's order: the four real orientations lie from 1 to 4. `Unknown` and
  // `AutoRotation` fall outside and lead to the automatic choice. An orientation asked for by name
  // is taken even if it is forbidden to automatic rotation.
  if (State().wanted >= Portrait && State().wanted <= LandscapeRight) return State().wanted;
  constexpr std::array kForWide = {LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown};
  constexpr std::array kForTall = {Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight};
  // A square screen counts as wide. At 1334 by 750 with `LandscapeLeft` forbidden this gives
  // `LandscapeRight`; with both landscapes forbidden, `Portrait`.
  const auto& ranked = width() >= height() ? kForWide : kForTall;
  const auto allowed = std::find_if(ranked.begin(), ranked.end(), AutorotatesTo);
  // With all four forbidden there is still an answer, the first choice for the shape.
  return allowed != ranked.end() ? *allowed : ranked.front();
}

void Screen::setOrientation(ScreenOrientation orientation) { State().wanted = orientation; }

bool Screen::AutorotatesTo(ScreenOrientation orientation) { return !State().forbidden.contains(orientation); }

void Screen::SetAutorotatesTo(ScreenOrientation orientation, bool allowed) {
  if (allowed) {
    State().forbidden.erase(orientation);
  } else {
    State().forbidden.insert(orientation);
  }
}

int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::setSleepTimeout(int seconds) { State().sleepTimeout = seconds; }

void Screen::Describe(meta::Class<Screen>& c) {
  c.Publish("Engine");
  meta::Enum<Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation>().Publish("Engine");
  c.StaticProperty<&Screen::width>("width");
  c.StaticProperty<&Screen::height>("height");
  c.StaticProperty<&Screen::orientation, &Screen::setOrientation>("orientation");
  c.StaticProperty<&Screen::sleepTimeout, &Screen::setSleepTimeout>("sleepTimeout");
  c.Static<&Screen::AutorotatesTo>("AutorotatesTo");
  c.Static<&Screen::SetAutorotatesTo>("SetAutorotatesTo");
  c.Constant("NeverSleep", kNeverSleep);
  c.Constant("SystemSleepTimeout", kSystemSleepTimeout);
}

}  // namespace engine
