/*
 * Turns a text into entries that each carry the style in force at their place. ReadMarkup walks
 * the bytes; where TagLength finds a bracketed run, TagReader either applies it to its current
 * style or refuses it, and a refused tag is read on as plain characters from its bracket. Each
 * attribute keeps its own stack of covered values, so tags of different kinds may overlap.
 */
#include "engine/ui/text/Markup.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "engine/base/Utf8.h"

namespace engine {
namespace {

constexpr size_t kLongestTag = 80;
/// In heights of the cell.
constexpr float kWidestCell = 100;

/// The positive number that `text` begins with, at most `limit`.
std::optional<float> ParseMeasure(std::string_view text, float limit) {
  float value = 0;
  // On failure from_chars leaves value at 0, which gives nothing, as do zero and negative numbers.
  // What follows the number is ignored: "20px" is 20.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value > 0 ? std::optional(std::min(value, limit)) : std::nullopt;
}

std::optional<float> ParseAttribute(std::string_view tag, std::string_view nameAndSign, float limit) {
  const size_t at = tag.find(nameAndSign);
  return at == std::string_view::npos ? std::nullopt : ParseMeasure(tag.substr(at + nameAndSign.size()), limit);
}

/// The bytes of the tag that `text` begins with, brackets included; 0 when it cannot be one.
size_t TagLength(std::string_view text) {
  if (!text.starts_with('<')) return 0;
  // The limit keeps the time linear even for a text full of open brackets. Only printable ASCII
  // may stand inside, so a tag has as many bytes as UTF-16 units.
  for (size_t i = 1; i < std::min(text.size(), kLongestTag); ++i) {
    if (text[i] == '>') return i + 1;
    if (text[i] == '<' || text[i] < ' ' || text[i] > '~') return 0;
  }
  return 0;
}

/// One attribute of the style with the values that its open tags cover.
template <class T>
class Nested {
 public:
  explicit Nested(T& value) : value_(value) {}

  bool Open(const T& value) {
    covered_.push_back(std::exchange(value_, value));
    return true;
  }
  bool Close() {
    // A closing tag without an open one changes nothing and ends up as text.
    if (covered_.empty()) return false;
    value_ = covered_.back();
    covered_.pop_back();
    return true;
  }

 private:
  T& value_;
  std::vector<T> covered_;
};

class TagReader {
 public:
  explicit TagReader(const TextStyle& style) : style_(style) {}

  const TextStyle& style() const { return style_; }

  /// Applies the text between two brackets and gives the tag's first character; nothing when it is no tag.
  std::optional<StyledCharacter> Read(std::string_view inner) {
    tag_.clear();
    for (const char c : inner) {
      if (c != '"') tag_ += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (tag_ == "quad" || tag_.starts_with("quad ")) return Cell();
    if (!Restyle(tag_)) return std::nullopt;
    return StyledCharacter{};
  }

 private:
  StyledCharacter Cell() const {
    const float size = ParseAttribute(tag_, "size=", kLargestFontSize).value_or(style_.size);
    // With size=20 and width=1.5 the cell is 30 wide and 20 high; without them it is a square of
    // the current size.
    return {StyledCharacter::Kind::Cell, 0, size * ParseAttribute(tag_, "width=", kWidestCell).value_or(1), {size}};
  }

  bool Restyle(std::string_view tag) {
    if (tag == "b") return bold_.Open(true);
    if (tag == "/b") return bold_.Close();
    if (tag == "/color") return color_.Close();
    if (tag == "/size") return size_.Close();
    // Without an equals sign find gives npos, and npos + 1 is 0, so value is then the whole tag;
    // no branch below uses it in that case.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("color=")) {
      const auto color = Color::Parse(value);
      return color && color_.Open(Color32(*color));
    }
    if (tag.starts_with("size=")) {
      const auto size = ParseMeasure(value, kLargestFontSize);
      return size && size_.Open(*size);
    }
    return false;
  }

  TextStyle style_;
  // These write straight into style_, so a copied TagReader would go on changing the style of its
  // original.
  Nested<bool> bold_{style_.bold};
  Nested<float> size_{style_.size};
  Nested<std::optional<Color32>> color_{style_.color};
  std::string tag_;
};

}  // namespace

void ReadMarkup(std::string_view text, const TextStyle& style, bool richText,
                std::vector<StyledCharacter>& characters) {
  characters.clear();
  TagReader tags(style);
  for (size_t offset = 0; offset < text.size();) {
    const size_t tagLength = richText ? TagLength(text.substr(offset)) : 0;
    if (const auto first = tagLength ? tags.Read(text.substr(offset + 1, tagLength - 2)) : std::nullopt) {
      characters.push_back(*first);
      // The rest of the tag becomes Hidden entries, the default kind: a tag of 3 bytes gives one
      // entry above and two here.
      characters.resize(characters.size() + tagLength - 1);
      offset += tagLength;
      continue;
    }
    const char32_t code = NextCharacter(text, offset);
    characters.push_back({StyledCharacter::Kind::Glyph, code, 0, tags.style()});
    if (Utf16Length(code) == 2) characters.emplace_back();
  }
}

}  // namespace engine
