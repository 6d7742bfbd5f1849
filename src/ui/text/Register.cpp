/*
 * Makes the text components and the inline tag types known to the meta system, provides the emoji
 * manager as a core system, and hands `Util` a converter for tags.
 */
#include "ui/text/Register.h"

#include "framework/game/CoreSystems.h"
#include "framework/util/Util.h"
#include "ui/text/BoldTextEffect.h"
#include "ui/text/EmojiText.h"
#include "ui/text/InputDelEmoji.h"
#include "ui/text/Subtitle.h"
#include "ui/text/TypeWriter.h"
#include "ui/text/UIGradient.h"
#include "ui/text/VirticalText.h"

namespace game {

void RegisterText() {
  meta::Register<UIText, FXTypeWriter, TypeWriter, Subtitle, BoldTextEffect, UIGradient, VirticalText>();
  meta::Register<InputDelEmoji, TagData, EmojiMgr, CacheItemMark, EmojiText>();
  CoreSystems::Provide<EmojiMgr>(CoreSystem::Emoji);
  // Only the converted text is returned; the tag list lives for one call and is dropped.
  Util::SetInlineTagConverter([](std::string_view source, int fontSize) {
    TagDict tags;
    return ConvertTags(source, fontSize, tags);
  });
}

}  // namespace game
