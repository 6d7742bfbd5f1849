/*
 * Finds controllers by the type name of their class, makes missing ones, and visits them one by
 * one for ticking and disposal. Each visit is guarded by itself, so a failing controller does not
 * keep the others from their turn. While `Tick` runs, lookups still work but nothing new is made.
 */
#include "ui/window/UIControllerMgr.h"

#include "core/log/DebugLog.h"

namespace game {

UIControllerBase* UIControllerMgr::GetController(const std::type_info& type, Controller (*make)()) {
  if (const Controller* known = _controllers.Find(type.name())) return *known;
  if (_ticking) {
    DebugLog::Error("Create Controller when ticking!");
    return nullptr;
  }
  const Controller made = make();
  _controllers.Set(type.name(), made);
  return made;
}

void UIControllerMgr::Tick(float deltaTime) {
  _ticking = true;
  ForEach([deltaTime](UIControllerBase& controller) {
    if (controller.Inited()) controller.Tick(deltaTime);
  });
  _ticking = false;
}

void UIControllerMgr::Dispose() {
  ForEach(&UIControllerBase::Dispose);
  _controllers.Clear();
}

void UIControllerMgr::ForEach(const std::function<void(UIControllerBase&)>& visit) {
  for (const std::string& key : _controllers.Keys()) {
    // Looked up anew for each key, so an entry that is gone by now is skipped.
    if (const Controller* controller = _controllers.Find(key)) engine::Guarded([&] { visit(**controller); });
  }
}

}  // namespace game
