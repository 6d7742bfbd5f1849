/*
 * Text helpers for splitting, formatting, measuring and cleaning strings. The compiled patterns,
 * the list of masked words and the inline tag converter live in services, so calls share them
 * instead of rebuilding them. Functions that take a Text accept a missing value. Several lengths
 * are counted in UTF-16 units although the strings are UTF-8, so a character outside the basic
 * plane counts as two.
 */
#include <algorithm>

#include <re2/re2.h>

#include "core/tables/TableUtil.h"
#include "core/text/StringUtil.h"
#include "core/text/Text.h"
#include "engine/base/Service.h"
#include "engine/base/Utf8.h"
#include "engine/meta/Class.h"
#include "framework/util/Util.h"
#include "framework/util/ValueText.h"

namespace game {
namespace {

struct MaskWords {
  MaskWords() {
    TableUtil table;
    // When the table cannot be opened the list stays empty, and the masking functions then find no
    // words.
    if (!table.OpenFromData("mask_word.zqt")) return;
    for (int record = 0; record < table.GetRecordsNum(); ++record) {
      // Empty words must be left out: an empty search text is found in every string, so
      // MaskWordCheck would reject everything.
      if (const std::string& word = table.GetValue(record, 0); !word.empty()) s_MaskWord.push_back(word);
    }
  }

  std::vector<std::string> s_MaskWord;
};

struct Patterns {
  // Covers U+1F300 to U+1F6FF only; symbols outside that range stay in the text.
  const RE2 emoji{R"([\x{1F300}-\x{1F6FF}])"};
  // The lazy match ends at the nearest '>', so "<b>hi</b>" becomes "hi". A greedy one would remove
  // all of it.
  const RE2 richText{"<.+?>"};
};

struct InlineTags {
  std::function<std::string(std::string_view, int)> converter;
};

std::string Without(const RE2& pattern, std::string_view text) {
  // RE2 matches UTF-8 by default, so the text is converted before the pattern runs.
  std::string rest = StringUtil::ConvertToUtf8(text);
  RE2::GlobalReplace(&rest, pattern, "");
  return rest;
}

}  // namespace

// Makes one entry for each UTF-16 unit, so the array's size and indexes agree with UTF-16 lengths.
// The letter a followed by U+1F600 gives three entries: the letter and two replacement characters.
std::vector<std::string> Util::String2Array(std::string_view value) {
  std::vector<std::string> texts;
  for (size_t offset = 0; offset < value.size();) {
    const char32_t character = engine::NextCharacter(value, offset);
    const size_t units = engine::Utf16Length(character);
    // Half of a pair has no UTF-8 form.
    for (size_t i = 0; i < units; ++i)
      engine::AppendCharacter(texts.emplace_back(), units == 1 ? character : U'\uFFFD');
  }
  return texts;
}

// Keeps what follows the last underscore: "12_345" gives "345".
std::string Util::Uid(std::string_view uid) { return std::string(Split(uid, '_').back()); }

std::string Util::StringFormat(std::string_view format, std::span<const lua::Value> paramList) {
  // Without values the format is returned as it is, braces included.
  if (paramList.empty()) return std::string(format);
  constexpr size_t kPaddedPlaceholders = 6;
  std::vector<lua::Value> values(paramList.begin(), paramList.end());
  for (size_t index = values.size(); index < kPaddedPlaceholders; ++index) {
    // Fills placeholders up to {5} that have no value. With one value and "{0} {3}", index 3 is
    // found and the list grows to four, so 1 to 3 hold "NULL". Only the bare form is recognised,
    // not one with a format after the index.
    if (format.find(fmt::format("{{{}}}", index)) != std::string_view::npos) values.resize(index + 1, "NULL");
  }
  return FormatValues(format, values);
}

int Util::GetCharWidth(Text str) {
  constexpr char32_t kLastNarrow = 0x80;
  size_t width = 0;
  for (size_t offset = 0; str && offset < str->size();) {
    const char32_t character = engine::NextCharacter(*str, offset);
    // Narrow characters count 1 and others 2 per UTF-16 unit: the letter a, U+4E2D and U+1F600 add
    // up to 1 + 2 + 4 = 7.
    width += character > kLastNarrow ? 2 * engine::Utf16Length(character) : 1;
  }
  return static_cast<int>(width);
}

std::string Util::RemoveEmoji(std::string_view str) { return Without(engine::Service<Patterns>().emoji, str); }

std::string Util::RemoveRichText(Text sourceString) {
  return Without(engine::Service<Patterns>().richText, sourceString.value_or(""));
}

// Asks for the service only to have the table read now and not during the first masking call.
void Util::MaskWordInit() { engine::Service<MaskWords>(); }

std::string Util::MaskWordProcess(Text str) {
  std::string text(str.value_or(""));
  // Words are applied in table order to the text as already masked. If "ab" stands before "abc",
  // the text "abc" becomes "**c" and the longer word no longer matches.
  for (const std::string& word : engine::Service<MaskWords>().s_MaskWord) {
    if (text.find(word) != std::string::npos)
      text = ReplaceAll(text, word, std::string(engine::Utf16Length(word), '*'));
  }
  return text;
}

// True means that no listed word occurs. A missing text gives false, while an empty one gives
// true.
bool Util::MaskWordCheck(Text str) {
  const std::vector<std::string>& words = engine::Service<MaskWords>().s_MaskWord;
  return str && std::none_of(words.begin(), words.end(),
                             [&](const std::string& word) { return str->find(word) != std::string_view::npos; });
}

std::string Util::GetEmojiText(Text sourceString, int fontSize) {
  const std::string_view source = sourceString.value_or("");
  const auto& converter = engine::Service<InlineTags>().converter;
  // With no converter set, the source comes back unchanged. The converter is not called for empty
  // text.
  return converter && !source.empty() ? converter(source, fontSize) : std::string(source);
}

void Util::SetInlineTagConverter(std::function<std::string(std::string_view, int)> converter) {
  engine::Service<InlineTags>().converter = std::move(converter);
}

void Util::DescribeText(meta::Class<Util>& c) {
  c.Static<&String2Array>("String2Array");
  c.Static<&Uid>("Uid");
  // Two bindings share this name: one takes the values as a list, the other as trailing arguments.
  c.Static("StringFormat",
           [](std::string_view format, const ValueList& paramList) { return StringFormat(format, Items(paramList)); });
  c.Static("StringFormat",
           [](std::string_view format, const lua::Rest& paramList) { return StringFormat(format, paramList); });
  c.Static<&GetCharWidth>("GetCharWidth");
  c.Static<&RemoveEmoji>("RemoveEmoji");
  c.Static<&RemoveRichText>("RemoveRichText");
  c.Static<&MaskWordInit>("MaskWordInit");
  c.Static<&MaskWordProcess>("MaskWordProcess");
  c.Static<&MaskWordCheck>("MaskWordCheck");
  c.Static<&GetEmojiText>("GetEmojiText");
}

}  // namespace game
