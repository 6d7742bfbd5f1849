#include "launch/screens/ScreenParts.h"

#include "core/tables/Localization.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "sdk/QuinceSdkMgr.h"

namespace game::screen {

void SetText(engine::Text* label, std::string_view text) {
  if (label != nullptr) label->setText(text);
}

void SetActive(SceneObject* part, bool on) {
  if (part != nullptr) part->SetActive(on);
}

void ShowAdviceByRegion(SceneObject* advice) { SetActive(advice, Localization::currentRegion() == "cn"); }

void Exit() {
  // A player who asks to leave is let go, also when the publisher's SDK fails to do it.
  if (QuinceSdkMgr::HasInstance() && engine::Guarded([] { QuinceSdkMgr::Ins()->QuitApp(); })) return;
  Util::QuitGame();
}

}  // namespace game::screen
