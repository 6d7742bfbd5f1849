/*
 * Looks up a widget's window, keeping one already set, and hands events to its `OnEvent` under
 * guard.
 */
#include "ui/window/WindowReporter.h"

namespace game {

void WindowReporter::FindWindow(const engine::Component& widget) {
  if (!uiMod) uiMod = widget.GetComponentInParent<UIWindowBase>(true);
}

void WindowReporter::Send(std::initializer_list<lua::Value> event) const {
  if (uiMod) engine::Guarded([&] { uiMod->OnEvent(event); });
}

}  // namespace game
