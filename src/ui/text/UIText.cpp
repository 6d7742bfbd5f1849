/*
 * Takes the words from the localization tables at creation, and leaves the text alone when the id
 * is 0.
 */
#include "ui/text/UIText.h"

#include "core/tables/Localization.h"

namespace game {

void UIText::OnCreate() {
  if (localizeID != 0) setText(Localization::text(localizeID));
}

void UIText::Describe(meta::Class<UIText, engine::Text>& c) {
  c.Publish("Game.UI");
  c.Field<&UIText::localizeID>("localizeID", Saved | Script);
}

}  // namespace game
