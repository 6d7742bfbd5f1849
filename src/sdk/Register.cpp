/*
 * Registers the framework's classes, then the analytics manager and the SDK bridge.
 */
#include "sdk/Register.h"

#include "framework/Register.h"
#include "sdk/AnalyticsMgr.h"
#include "sdk/QuinceSdkMgr.h"

namespace game {

void RegisterSdk() {
  RegisterFramework();
  meta::Register<AnalyticsMgr, QuinceSdkMgr>();
}

}  // namespace game
