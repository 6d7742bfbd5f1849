/*
 * Damages data by small random hits, drawn from the mutator's single generator, so an extra or
 * reordered draw shifts the choices after it. The three damage methods land at least one hit and
 * go on with an even chance, about two on average. Bytes and texts are changed in place by helpers
 * that expect any position to be the last one. JSON is changed as a parsed tree and written out
 * again.
 */
#include "support/Mutator.h"

#include <algorithm>
#include <string_view>

#include <nlohmann/json.hpp>

namespace support {
namespace {

using namespace std::literals;

/// Nesting that no recursive reader has the stack for.
constexpr std::size_t kDeep = 100'000;

// Both count bytes and hold only until the text changes, so `HitWord` collects them anew for each
// hit.
struct Stretch {
  std::size_t start;
  std::size_t size;
};

/// What stands between double quotes, apart from the keys of JSON.
std::vector<Stretch> QuotedWords(const std::string& text) {
  std::vector<Stretch> words;
  for (std::size_t open = text.find('"'); open != std::string::npos;) {
    const std::size_t close = text.find('"', open + 1);
    if (close == std::string::npos) break;
    // In `{"a": "bc"}` the pair around a is skipped for its colon, and bc gives start 7 and size
    // 2. After a quote that ends the text this reads the string's terminating zero, so that word
    // counts.
    if (text[close + 1] != ':') words.push_back({open + 1, close - open - 1});
    open = text.find('"', close + 1);
  }
  return words;
}

}  // namespace

std::string Mutator::ExtremeInteger() {
  return AnyOf({"0", "-1", "31", "32", "255", "65536", "1000000", "-1000000", "2147483647", "-2147483648"});
}

std::string Mutator::ExtremeNumber() {
  return OneIn(2) ? ExtremeInteger() : AnyOf({"3e38", "-3e38", "1e19", "1e-38", "1e-45", "-1e-7", "1e-7", "9e9"});
}

std::string Mutator::DamageBytes(std::string bytes) {
  do {
    HitBytes(bytes);
  } while (OneIn(2));
  return bytes;
}

std::string Mutator::DamageText(std::string text) {
  do {
    (this->*AnyOf({&Mutator::HitNumber, &Mutator::HitNumber, &Mutator::HitWord, &Mutator::HitBytes}))(text);
  } while (OneIn(2));
  return text;
}

std::string Mutator::DamageJson(const std::string& text) {
  using nlohmann::json;
  json document = json::parse(text);
  do {
    // Gathered again each round, since a removal can leave older pointers naming nothing.
    std::vector<json::json_pointer> places;
    const auto collect = [&](const auto& self, const json& value, const json::json_pointer& at) -> void {
      // The root stays out because it has no parent to be erased from.
      if (!at.empty()) places.push_back(at);
      if (value.is_object()) {
        for (const auto& [key, entry] : value.items()) self(self, entry, at / key);
      } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) self(self, value[i], at / i);
      }
    };
    collect(collect, document, json::json_pointer());
    if (places.empty()) break;
    const json::json_pointer place = AnyOf(places);
    json& value = document[place];
    // A 7 becomes -1, 8, 9 or one of the two large values; one time in four it is removed instead.
    // Once it is -1 it no longer counts as unsigned, and later rounds can only remove it.
    if (value.is_number_unsigned() && !OneIn(4)) {
      const auto number = value.get<std::uint64_t>();
      value = AnyOf<json>({-1, number + 1, number + 2, 2147483648U, 4294967296U});
    } else if (json& owner = document[place.parent_pointer()]; owner.is_object()) {
      owner.erase(place.back());
    } else {
      owner.erase(std::stoul(place.back()));
    }
  } while (OneIn(2));
  return document.dump();
}

void Mutator::HitBytes(std::string& bytes) {
  // `Below(0)` would divide by zero. An earlier hit may have cut the string to nothing.
  if (bytes.empty()) return;
  // Formats keep their sizes and counts in front.
  constexpr std::size_t kHeader = 64;
  const std::size_t at = Below(OneIn(4) ? std::min(kHeader, bytes.size()) : bytes.size());
  const std::size_t size = 1 + Below(40);
  switch (Below(8)) {
    case 0: bytes.resize(at); break;
    case 1: bytes.erase(at, size); break;
    case 2:
      for (std::size_t copies = AnyOf({1, 2, 200}); copies > 0; --copies) bytes.insert(at, bytes.substr(at, size));
      break;
    case 3:
      bytes.insert(at, AnyOf({"\0"sv, "\n"sv, "\r"sv, "\t"sv, "\""sv, "<"sv, ">"sv, "|"sv, "="sv, ","sv, "#"sv, "-"sv,
                              "../"sv, "{0}"sv, "\xFF"sv, "\xE4\xB8"sv, "\xEF\xBB\xBF"sv, "😀"sv}));
      break;
    case 4:
      // With fewer than four bytes left, the string grows by up to three.
      bytes.replace(at, 4, AnyOf({"\0\0\0\0"sv, "\xFF\xFF\xFF\xFF"sv, "\x7F\xFF\xFF\xFF"sv, "\xFF\xFF\x7F\x7F"sv}));
      break;
    case 5: bytes[at] = static_cast<char>(Below(256)); break;
    default: bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(8)));
  }
}

void Mutator::HitNumber(std::string& text) {
  // The added one keeps the limit above zero for an empty text.
  const std::size_t digit = text.find_first_of("0123456789", Below(text.size() + 1));
  if (digit == std::string::npos) return;
  // From the 2 in "x=-12.5," this walks back to the minus, so the whole -12.5 is replaced. Where
  // nothing else stands in front, npos + 1 wraps to 0.
  const std::size_t start = text.find_last_not_of("0123456789.-", digit) + 1;
  const std::size_t end = std::min(text.find_first_not_of("0123456789.", digit), text.size());
  std::string value =
      OneIn(4) ? AnyOf({"1", "2", "4294967295", "18446744073709551615", "1e999", "NaN"}) : ExtremeNumber();
  if (OneIn(100)) value = std::string(kDeep, '[') + std::string(kDeep, ']');
  text.replace(start, end - start, value);
}

void Mutator::HitWord(std::string& text) {
  const std::vector<Stretch> words = QuotedWords(text);
  if (words.empty()) return HitBytes(text);
  const Stretch victim = AnyOf(words);
  const Stretch other = AnyOf(words);
  text.replace(victim.start, victim.size, OneIn(4) ? "" : text.substr(other.start, other.size));
}

}  // namespace support
