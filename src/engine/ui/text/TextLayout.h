#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/Markup.h"

namespace engine {

struct TextSettings {
  TextStyle style;
  Rect area;          ///< What the text is aligned in; its places are given in the same space.
  Vector2 alignment;  ///< (0, 0) is the upper left corner, (1, 1) the lower right.
  float lineSpacing = 1;
  bool richText = true;
  bool wrap = true;
  bool truncate = true;  ///< Lines below the area are left out; the first line never is.
};

/// Where the characters of a text go. It works in canvas units, so a text wraps alike on every screen.
/// Characters are UTF-16 units, markup included.
class TextLayout {
 public:
  struct Character {
    StyledCharacter source;
    FontFace::Glyph glyph{};  ///< Without a face for what leaves no ink.
    Vector2 pen;              ///< The character's left end on the baseline.
    float advance = 0;
  };

  struct Line {
    int first = 0;  ///< The index of its first character. The space or line break that ends a line belongs to it.
    int end = 0;
    float left = 0;
    float width = 0;  ///< Without the spaces at its end.
    float top = 0;
    float baseline = 0;
    float height = 0;
  };

  /// Replaces the layout, in time proportional to the text's length. `face` must outlive the use of the glyphs.
  void Build(std::string_view text, const FontFace& face, const TextSettings& settings);

  /// The characters of the lines that were kept, in text order.
  std::span<const Character> characters() const { return characters_; }
  /// At least one once built: an empty text has an empty line, and so has the end of a text after a line break.
  std::span<const Line> lines() const { return lines_; }
  int visibleCount() const { return static_cast<int>(characters_.size()); }
  /// The extent of the lines that were kept.
  Vector2 size() const { return size_; }

 private:
  void Measure(const FontFace& face);
  int FindLineEnd(int first, float room) const;
  Line MeasureLine(int first, int end, float top, const FontFace& face, const TextSettings& settings) const;
  void BreakLines(const FontFace& face, const TextSettings& settings);
  void Align(const TextSettings& settings);

  std::vector<Character> characters_;
  std::vector<Line> lines_;
  Vector2 size_;
};

}  // namespace engine
