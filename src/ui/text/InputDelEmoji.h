#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/EngineNames.h"
#include "engine/ui/controls/InputField.h"

namespace re2 {
class RE2;
}

namespace game {

/// Keeps emoji out of an input field.
class InputDelEmoji : public Component {
 public:
  /// When unset, the one on its own object.
  Ref<engine::InputField> input;
  Ref<engine::Text> tex;   ///< Gets the text when the editing ends.
  Ref<engine::Text> tex1;  ///< Gets the text at every change.

  /// Adds a regular expression, which sees text as UTF-16 units and may write one as "\uXXXX". Throws when malformed.
  void AddPatterns(std::string_view s);
  void ClearPatterns(std::string_view /*s*/) { patterns.clear(); }
  /// Whether any pattern matches anywhere in `s`.
  bool BEmoji(std::string_view s) const;
  /// 0 for a character that is to be dropped.
  char32_t MyOnValidateInput(std::string_view text, int charIndex, char32_t addedChar) const;

  static void Describe(meta::Class<InputDelEmoji, Component>& c);

 protected:
  void OnCreate() override;

 private:
  std::vector<std::shared_ptr<const re2::RE2>> patterns;
};

}  // namespace game
