/*
 * Places the characters of a text on lines and the lines in an area. Build has ReadMarkup split
 * the text, then Measure sets the advances, BreakLines cuts the lines and drops those that do not
 * fit, and Align moves the rest into the area. The order is fixed: breaking needs the advances,
 * and aligning needs the final size_. Until Align runs, the first line's top is 0 and later ones
 * lie below it at negative heights, since y grows upwards.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>

#include "engine/base/Service.h"

namespace engine {
namespace {

using Kind = StyledCharacter::Kind;

constexpr float kSpacesPerTab = 4;
/// Lets a text fit a rectangle that was made from its own preferred size, whatever the rounding on the way.
constexpr float kTolerance = 0.01f;

constexpr std::u32string_view kNeverFirst = U"!),.:;?]}%…’”、。〉》」』】！），．：；？";
constexpr std::u32string_view kNeverLast = U"([{‘“〈《「『【（";

struct MarkupBuffer {
  std::vector<StyledCharacter> characters;
};

bool IsLineBreak(const StyledCharacter& c) { return c.code == U'\n'; }

// The zero-width space counts too: it takes no room and has no glyph, but a line may break after
// it.
bool IsSpace(const StyledCharacter& c) {
  return c.code == U' ' || c.code == U'\t' || c.code == U'\u3000' || c.code == U'\u200B';
}

/// Control characters, joiners, direction marks and variation selectors.
bool IsInvisible(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code < 0xA0) || (code >= 0x200B && code <= 0x200F) ||
         (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

/// Ideographs, kana and cells are words by themselves.
bool StandsAlone(const StyledCharacter& c) {
  return c.kind == Kind::Cell || (c.code >= 0x2E80 && c.code < 0xAC00) || c.code >= 0xF900;
}

bool MayBreakBetween(const StyledCharacter& before, const StyledCharacter& after) {
  if (IsSpace(before)) return true;
  if (before.code != U'-' && !StandsAlone(before) && !StandsAlone(after)) return false;
  return kNeverFirst.find(after.code) == std::u32string_view::npos &&
         kNeverLast.find(before.code) == std::u32string_view::npos;
}

}  // namespace

void TextLayout::Build(std::string_view text, const FontFace& face, const TextSettings& settings) {
  auto& styled = Service<MarkupBuffer>().characters;
  ReadMarkup(text, settings.style, settings.richText, styled);
  characters_.clear();
  characters_.reserve(styled.size());
  for (const StyledCharacter& source : styled) characters_.push_back({source});
  Measure(face);
  BreakLines(face, settings);
  Align(settings);
}

void TextLayout::Measure(const FontFace& face) {
  for (Character& character : characters_) {
    const StyledCharacter& source = character.source;
    if (source.kind == Kind::Cell) {
      character.advance = source.cellWidth;
    } else if (source.code == U'\t') {
      // Tested before IsInvisible, which would take the tab for a control character and leave it
      // without width.
      character.advance = kSpacesPerTab * face.Find(U' ').advance * source.style.size;
    } else if (!IsInvisible(source.code)) {
      const FontFace::Glyph glyph = face.Find(source.code);
      character.advance = (glyph.advance + (source.style.bold ? FontFace::kBoldGain : 0)) * source.style.size;
      if (!IsSpace(source)) character.glyph = glyph;
    }
  }
}

// What lies between the last break and the overflow is read again for the next line, but only once: it holds no break.
int TextLayout::FindLineEnd(int first, float room) const {
  // The last character that was a space or took room. Hidden markup and marks of no width leave it
  // alone, so a tag inside a word opens no break.
  const StyledCharacter* previous = nullptr;
  int lastBreak = 0;
  float width = 0;
  for (int i = first; i < visibleCount(); ++i) {
    const Character& character = characters_[i];
    if (IsLineBreak(character.source)) return i + 1;
    width += character.advance;
    if (IsSpace(character.source)) {
      previous = &character.source;
    } else if (character.advance > 0) {
      if (previous && MayBreakBetween(*previous, character.source)) lastBreak = i;
      // With room 30 and 10 for each character, "ab cde" overflows at c and the line ends after
      // the space, at 3. A word without a break is cut before the character that overflows. Spaces
      // do not come to this test, so they may hang over the edge, and neither can the first
      // character of a line overflow, so every line takes at least one.
      if (previous && width > room + kTolerance) return lastBreak > first ? lastBreak : i;
      previous = &character.source;
    }
  }
  return visibleCount();
}

TextLayout::Line TextLayout::MeasureLine(int first, int end, float top, const FontFace& face,
                                         const TextSettings& settings) const {
  Line line{.first = first, .end = end, .top = top};
  float largest = 0;
  float tallestCell = 0;
  float pen = 0;
  for (const Character& character : characters().subspan(first, end - first)) {
    const StyledCharacter& source = character.source;
    pen += character.advance;
    if (character.advance == 0) continue;
    if (!IsSpace(source)) line.width = pen;
    float& extent = source.kind == Kind::Cell ? tallestCell : largest;
    extent = std::max(extent, source.style.size);
  }
  // A line with no characters that take room, or with nothing but cells, goes by the text's own
  // size.
  if (largest == 0) largest = settings.style.size;
  // Cells stand on the baseline and so can raise only the ascent. With a face ascent of 0.9, text
  // of 20 needs 18, and a cell of 30 makes it 30.
  const float ascent = std::max(largest * face.ascent(), tallestCell);
  line.baseline = top - ascent;
  line.height = ascent + largest * face.descent();
  return line;
}

void TextLayout::BreakLines(const FontFace& face, const TextSettings& settings) {
  const float room = settings.wrap ? settings.area.width : kInfinity;
  lines_.clear();
  size_ = {};
  float top = 0;
  for (int first = 0;;) {
    const Line line = MeasureLine(first, FindLineEnd(first, room), top, face, settings);
    // With lines of 20 in an area of 50, the third would reach 60 and is dropped with all that
    // follow.
    if (settings.truncate && !lines_.empty() && line.height - top > settings.area.height + kTolerance) break;
    lines_.push_back(line);
    size_ = {std::max(size_.x, line.width), std::max(size_.y, line.height - top)};
    // A text that ends in a line break needs one more round, which adds the empty last line.
    const bool broken = line.end > first && IsLineBreak(characters_[line.end - 1].source);
    if (line.end == visibleCount() && !broken) break;
    first = line.end;
    top -= line.height * settings.lineSpacing;
  }
  // Must wait until the loop is done, since visibleCount() bounds the search for line ends.
  characters_.resize(lines_.back().end);
}

void TextLayout::Align(const TextSettings& settings) {
  const Rect& area = settings.area;
  // At alignment 0 the first line touches the area's upper edge, at 1 the text ends at the lower
  // one. An area from 0 to 100 with 40 of text at 0.5 gives a top of 70.
  const float top = area.y + area.height - (area.height - size_.y) * settings.alignment.y;
  for (Line& line : lines_) {
    // The width leaves out spaces at the end, so right-aligned lines end flush with their last
    // visible character.
    line.left = area.x + (area.width - line.width) * settings.alignment.x;
    line.top += top;
    line.baseline += top;
    float pen = line.left;
    for (int i = line.first; i < line.end; ++i) {
      characters_[i].pen = {pen, line.baseline};
      pen += characters_[i].advance;
    }
  }
}

}  // namespace engine
