#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// No text is larger, whatever its component or its tags ask for.
inline constexpr float kLargestFontSize = 500;

struct TextStyle {
  float size = 14;
  bool bold = false;
  std::optional<Color32> color;  ///< Of the innermost colour tag.
};

/// One UTF-16 unit of a text with the style that it stands in.
struct StyledCharacter {
  enum class Kind : uint8_t {
    Glyph,
    Cell,    ///< The first character of a quad tag: room of `cellWidth` by the style's size.
    Hidden,  ///< Markup, and the second unit of a character that has two.
  };

  Kind kind = Kind::Hidden;
  char32_t code = 0;
  float cellWidth = 0;
  TextStyle style;
};

/// Fills `characters` with one entry per UTF-16 unit of `text`, in time proportional to its length.
///
/// With `richText` it reads `<b>`, `<color=#RRGGBBAA>` (also 3, 4 or 6 digits, or a colour's name), `<size=20>`, their
/// closing tags, and `<quad size=20 width=1.5>`. A tag that is never closed holds to the end of the text; anything else
/// in angle brackets is text.
void ReadMarkup(std::string_view text, const TextStyle& style, bool richText, std::vector<StyledCharacter>& characters);

}  // namespace engine
