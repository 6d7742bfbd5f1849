#pragma once

#include "engine/ui/Text.h"

namespace game {

/// A text that can take its words from the localization tables.
class UIText : public engine::Text {
 public:
  /// Unless 0, the id of the text that it shows from its creation on.
  int localizeID = 0;

  void SetBase(std::string_view str) { Text::setText(str); }

  static void Describe(meta::Class<UIText, engine::Text>& c);

 protected:
  void OnCreate() override;
};

}  // namespace game
