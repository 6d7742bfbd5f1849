/*
 * Tests each typed character against a list of patterns and drops it when one matches. OnCreate
 * installs the default patterns and hooks the check into the input field, whose text is also
 * passed on to two optional controls. Matching works on UTF-16 units, so a character above U+FFFF
 * is seen as two surrogates.
 */
#include "ui/text/InputDelEmoji.h"

#include <algorithm>
#include <iterator>

#include <re2/re2.h>
#include <utf8.h>

#include "core/log/DebugLog.h"
#include "engine/base/Utf8.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

/// Each UTF-16 unit encoded as a character of its own, so that a pattern can name surrogates.
std::string AsUnits(std::string_view text) {
  std::string units;
  // The conversion throws on malformed UTF-8, so that is replaced first.
  for (const char16_t unit : utf8::utf8to16(utf8::replace_invalid(text))) {
    // The checked append would refuse a surrogate.
    utf8::unchecked::append(unit, std::back_inserter(units));
  }
  return units;
}

}  // namespace

void InputDelEmoji::AddPatterns(std::string_view s) {
  std::string spelled(s);
  RE2::GlobalReplace(&spelled, R"(\\u([0-9A-Fa-f]{4}))", R"(\\x{\1})");
  auto pattern = std::make_shared<RE2>(spelled, RE2::Quiet);
  if (!pattern->ok()) throw engine::Error("the pattern \"{}\" is malformed: {}", s, pattern->error());
  // A malformed pattern has thrown by now and leaves the list as it was.
  patterns.push_back(std::move(pattern));
}

bool InputDelEmoji::BEmoji(std::string_view s) const {
  const std::string units = AsUnits(s);
  return std::any_of(patterns.begin(), patterns.end(), [&](const auto& one) { return RE2::PartialMatch(units, *one); });
}

char32_t InputDelEmoji::MyOnValidateInput(std::string_view /*text*/, int /*charIndex*/, char32_t addedChar) const {
  std::string added;
  // The added character is tested alone, so a pattern that needs several characters does not match
  // here.
  engine::AppendCharacter(added, addedChar);
  return BEmoji(added) ? 0 : addedChar;
}

void InputDelEmoji::OnCreate() {
  // Matches any character above U+FFFF: U+1F600 arrives as the surrogates D83D and DE00.
  AddPatterns(R"(\p{Cs})");
  AddPatterns(R"([\u2702-\u27B0])");
  if (!input) input = GetComponent<engine::InputField>();
  if (!input) return DebugLog::Error("[InputDelEmoji] \"{0}\" has no input field", name());

  // Should the field outlive this component, characters pass unchanged.
  input->onValidateInput = [self = Ref<InputDelEmoji>(this)](const std::string& text, int charIndex, char32_t added) {
    return self ? self->MyOnValidateInput(text, charIndex, added) : added;
  };
  input->onEndEdit.Add(*this, [this](const std::string& text) {
    if (tex) tex->setText(text);
  });
  input->onValueChanged.Add(*this, [this](const std::string& text) {
    if (tex1) tex1->setText(text);
  });
}

void InputDelEmoji::Describe(meta::Class<InputDelEmoji, Component>& c) {
  c.Field<&InputDelEmoji::input>("input", Saved);
  c.Field<&InputDelEmoji::tex>("tex", Saved);
  c.Field<&InputDelEmoji::tex1>("tex1", Saved);
  c.Method<&InputDelEmoji::AddPatterns>("AddPatterns", ByName);
  c.Method<&InputDelEmoji::ClearPatterns>("ClearPatterns", ByName);
}

}  // namespace game
