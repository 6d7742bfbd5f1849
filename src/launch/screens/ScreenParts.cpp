#include "launch/screens/ScreenParts.h"

#include "core/tables/Localization.h"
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
  if (QuinceSdkMgr::HasInstance()) return QuinceSdkMgr::Ins()->QuitApp();
  Util::QuitGame();
}

}  // namespace game::screen
