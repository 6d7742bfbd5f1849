/*
 * Runs a controller's load, show, hide and dispose steps and tells the listeners of each. The
 * first three call the derived hook before the event, so listeners find its work done; `Dispose`
 * fires first, while that work still stands. Event arguments are borrowed from a pool for one
 * call.
 */
#include "ui/window/UIControllerBase.h"

#include "core/log/CallbackTools.h"
#include "engine/base/Service.h"

namespace game {
namespace {

constexpr int kArgsCapacity = 8;

struct ArgsPool : Pool<UIEventArgs> {
  ArgsPool() : Pool(std::make_unique<UIEventArgs>, kArgsCapacity, false) {}
};

}  // namespace

ControllerEvent::ListenerId ControllerEvent::Add(Callback callback) {
  return Event::Add([callback = std::move(callback)](UIEventArgs& args) {
    // The lambda is not mutable, so its captured callback is const; `Handle` works on a copy made
    // for each call.
    Callback once = callback;
    CallbackTools::Handle(once, args, "[UIControllerBase._FireEvent()]");
  });
}

void UIControllerBase::_OnLoad() {
  _OnLoadImpl();
  _FireEvent(OnCreateEvent);
}

void UIControllerBase::_OnShow() {
  _OnShowImpl();
  _FireEvent(OnShowEvent);
}

void UIControllerBase::_OnHide() {
  _OnHideImpl();
  _FireEvent(OnHideEvent);
}

void UIControllerBase::Dispose() {
  _FireEvent(OnDestroyEvent);
  _OnDisposeImpl();
}

void UIControllerBase::_FireEvent(const ControllerEvent& onEvent) {
  if (onEvent.empty()) return;
  std::unique_ptr<UIEventArgs> args = engine::Service<ArgsPool>().Spawn();
  args->controller = this;
  onEvent(*args);
  engine::Service<ArgsPool>().Recycle(std::move(args));
}

}  // namespace game
