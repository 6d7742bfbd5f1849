/*
 * Registers the framework and the text classes first, then the windows and script classes, the
 * widgets, the scrollers, the adapters for screen and sorting, and last the tweens. Some groups
 * have a function of their own, such as RegisterScrollers, and their classes are listed there.
 * RegisterSdk starts with the same RegisterFramework call.
 */
#include "ui/Register.h"

#include "framework/Register.h"
#include "ui/adapt/SafeArea.h"
#include "ui/adapt/SortingOrder.h"
#include "ui/adapt/UIEffectClip.h"
#include "ui/scroll/Register.h"
#include "ui/text/Register.h"
#include "ui/tween/UITweens.h"
#include "ui/widgets/Reference.h"
#include "ui/widgets/Register.h"
#include "ui/widgets/UIDelayPlayer.h"
#include "ui/widgets/UIIndicator.h"
#include "ui/widgets/UIPopWindow.h"
#include "ui/widgets/UIProgress.h"
#include "ui/widgets/UIStarBar.h"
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
  meta::Register<UIProgress, UIStarBar, UIIndicator, UIPopWindow>();
  meta::Register<SafeAreaResizer, SafeAreaBgExtender, SortingOrder, SortingCanvas, UIEffectClip, UIEffectClipTrans>();
  RegisterUITweens();
}

}  // namespace game
