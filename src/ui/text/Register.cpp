#include "ui/text/Register.h"

#include "ui/text/BoldTextEffect.h"
#include "ui/text/Subtitle.h"
#include "ui/text/TagData.h"
#include "ui/text/TypeWriter.h"
#include "ui/text/UIGradient.h"
#include "ui/text/VirticalText.h"

namespace game {

void RegisterText() {
  meta::Register<UIText, FXTypeWriter, TypeWriter, Subtitle, BoldTextEffect, UIGradient, VirticalText>();
  meta::Register<TagData>();
}

}  // namespace game
