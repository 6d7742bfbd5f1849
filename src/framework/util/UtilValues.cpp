/*
 * Turns text and Lua values into numbers, flags and colours, looks up types and hands out ids.
 * There are two policies for bad input: the Get functions take text and fall back to 0 or false,
 * while Int, Long and Float take any Lua value and throw when it cannot be converted.
 */
#include <cmath>

#include "core/text/Parse.h"
#include "engine/base/Service.h"
#include "engine/meta/Class.h"
#include "framework/util/Util.h"
#include "framework/util/ValueText.h"

namespace game {
namespace {

struct UniqueIds {
  // Incremented before use, so the first id handed out is 0x10000001.
  uint32_t ms_uiGOID = 0x10000000;
};

template <class Number>
Number ToNumber(const lua::Value& value, std::optional<Number> (*parse)(std::string_view)) {
  // Nil counts as 0 and a boolean as 1 or 0; only text and numbers can go on to fail.
  if (value.isNil()) return 0;
  if (const auto truth = value.As<bool>()) return *truth ? 1 : 0;

  std::optional<Number> converted;
  if (const auto text = value.As<std::string>()) converted = parse(*text);
  if (const auto number = value.As<double>()) {
    // Integer targets are rounded first, by default with halves going to the even neighbour: 2.5
    // gives 2 and 3.5 gives 4. A number the target type cannot hold leaves converted empty, which
    // throws below.
    converted = lua::Value(std::integral<Number> ? std::rint(*number) : *number).As<Number>();
  }
  if (!converted) throw engine::Error("'{}' is not a number of the range asked for", ValueText(value));
  return *converted;
}

}  // namespace

int Util::GetInt(Text num) { return ParseInt(num.value_or("")).value_or(0); }
int64_t Util::GetLong(Text num) { return ParseLong(num.value_or("")).value_or(0); }
float Util::GetFloat(Text num) { return ParseFloat(num.value_or("")).value_or(0); }
bool Util::GetBool(Text num) { return ParseBool(num.value_or("")).value_or(false); }

int Util::Int(const lua::Value& o) { return ToNumber(o, ParseInt); }
int64_t Util::Long(const lua::Value& o) { return ToNumber(o, ParseLong); }

float Util::Float(const lua::Value& o) {
  constexpr double kHundredths = 100;
  // Rounds to two decimals, so 1.239 becomes 1.24. GetFloat does not do this.
  return static_cast<float>(std::rint(ToNumber(o, ParseFloat) * kHundredths) / kHundredths);
}

engine::Color32 Util::HexColor32(uint32_t hexValue) {
  // Index 0 is the lowest byte, so the colour is read from the top down: 0xFF8000C0 gives the
  // components 255, 128, 0 and 192. A six-digit value such as 0xFF8000 shifts them to 0, 255, 128
  // and 0.
  const auto byte = [hexValue](int index) { return static_cast<uint8_t>(hexValue >> (8 * index)); };
  return {byte(3), byte(2), byte(1), byte(0)};
}

engine::Color Util::HexColor(uint32_t hexValue) { return engine::Color(HexColor32(hexValue)); }

const meta::Type* Util::GetType(Text typeName) { return meta::FindType(typeName.value_or("")); }

uint32_t Util::GenerateUniqueID() { return ++engine::Service<UniqueIds>().ms_uiGOID; }

void Util::DescribeValues(meta::Class<Util>& c) {
  c.Static<&GetInt>("GetInt");
  c.Static<&GetLong>("GetLong");
  c.Static<&GetFloat>("GetFloat");
  c.Static<&GetBool>("GetBool");
  c.Static<&Int>("Int");
  c.Static<&Long>("Long");
  c.Static<&Float>("Float");
  c.Static<&HexColor32>("HexColor32");
  c.Static<&HexColor>("HexColor");
  c.Static<&GetType>("GetType");
  c.Static<&GenerateUniqueID>("GenerateUniqueID");
}

}  // namespace game
