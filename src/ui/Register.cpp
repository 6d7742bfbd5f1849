#include "ui/Register.h"

#include "framework/Register.h"
#include "ui/scroll/Register.h"
#include "ui/text/Register.h"
#include "ui/widgets/Reference.h"
#include "ui/widgets/Register.h"
#include "ui/widgets/UIDelayPlayer.h"
#include "ui/widgets/UiSkeletonLoader.h"
#include "ui/window/EventTriggerListener.h"
#include "ui/window/LuaBehaviour.h"

namespace game {

void RegisterUi() {
  RegisterFramework();
  RegisterText();
  meta::Register<UIWindowBase, LuaBehaviour, LuaSubBehaviour, LuaInjectionObj, LuaInjectionString>();
  meta::Register<EventTriggerListener, Reference, UIDelayPlayer, UiSkeletonLoader>();
  RegisterPointerWidgets();
  RegisterScrollers();
}

}  // namespace game
