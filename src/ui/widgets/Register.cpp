/*
 * Makes the pointer widgets known to the type registry and gives `Util` the function
 * `UIDroper::DropOn`, so that code which knows only `Util` can still drop something on a widget.
 */
#include "ui/widgets/Register.h"

#include "framework/util/Util.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIDragDir.h"
#include "ui/widgets/UIDrager.h"
#include "ui/widgets/UIDroper.h"
#include "ui/widgets/UIEventListener.h"
#include "ui/widgets/UIModelCamera.h"
#include "ui/widgets/UIRaycast.h"
#include "ui/widgets/UISlider.h"
#include "ui/widgets/UIToggle.h"

namespace game {

void RegisterPointerWidgets() {
  meta::Register<UIButton, UIToggle, UISlider, UIDragDir, UIDrager, UIDroper>();
  meta::Register<UIRaycast, UIModelCamera, UIEventListener>();
  Util::SetDropHandler(UIDroper::DropOn);
}

}  // namespace game
