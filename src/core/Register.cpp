/*
 * Registers the engine's classes before the core's own, so that the lower layer is in place first.
 */
#include "core/Register.h"

#include "core/settings/AppConst.h"
#include "core/settings/Global.h"
#include "core/settings/ShareData.h"
#include "core/singletons/BaseBehaviour.h"
#include "core/tables/Localization.h"
#include "engine/Register.h"

namespace game {

void RegisterCore() {
  engine::RegisterEngine();
  meta::Register<AppConst, BaseBehaviour, Global, Localization, ShareData>();
}

}  // namespace game
