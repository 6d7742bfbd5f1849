/*
 * Shows a text bit by bit by writing a growing part of it to the text control. Play takes the full
 * text and starts the clock, Update turns the elapsed time into a number of UTF-16 units, and
 * OnFinish puts the whole text back and raises the event. Speed and length are both counted in
 * these units.
 */
#include "ui/text/FXTypeWriter.h"

#include "core/log/DebugLog.h"
#include "core/tables/Localization.h"
#include "engine/base/Utf8.h"
#include "engine/platform/Time.h"
#include "engine/scene/SceneObject.h"

namespace game {

void FXTypeWriter::Play() {
  // In Arabic no reveal starts, and one that is running ends at once.
  if (Localization::currentLanguage() == "ar") return OnFinish();
  if (!mText) mText = GetComponent<engine::Text>();
  if (!mText) return DebugLog::Error("[FXTypeWriter] \"{0}\" has no text", name());

  // Played again in mid-reveal, the control holds only the revealed part.
  if (!isActive || mText->text() != written_) words = mText->text();
  Write({});
  isActive = true;
  timer = 0;
  if (totalTime != 0) {
    const float rate = static_cast<float>(engine::Utf16Length(words)) / static_cast<float>(totalTime);
    // 45 units in 10 seconds give 4.5, rounded up to 5 per second.
    charsPerSecond = std::max(1, engine::CeilToInt(rate));
  }
}

void FXTypeWriter::OnFinish() {
  // Cleared before the event is raised, so a handler may call Play again.
  if (!std::exchange(isActive, false)) return;
  Write(words);
  if (!myEvent.Raise()) DebugLog::Error("Error!");
}

void FXTypeWriter::OnCreate() { mText = GetComponent<engine::Text>(); }

void FXTypeWriter::Start() {
  charsPerSecond = std::max(1, charsPerSecond);
  if (playOnStart) Play();
}

void FXTypeWriter::Update() {
  if (!isActive) return;
  if (timer >= delay) {
    // At timer 3.5, with a delay of 1 and 4 characters per second, 10 units show.
    const auto units = engine::ToInt<size_t>((timer - delay) * static_cast<float>(charsPerSecond));
    if (units > engine::Utf16Length(words)) return OnFinish();
    Reveal(units);
  } else if (mode == Mode::ALPHA) {
    Reveal(0);
  }
  timer += engine::Time::deltaTime();
}

void FXTypeWriter::Reveal(size_t units) {
  const std::string_view shown = engine::Utf16Prefix(words, units);
  if (mode == Mode::PERWORD) return Write(shown);
  if (mode == Mode::ALPHA) Write(fmt::format("{}<color=#00000000>{}</color>", shown, words.substr(shown.size())));
}

void FXTypeWriter::Write(std::string_view text) {
  if (!mText) return;
  mText->setText(text);
  // Read back because a control may return something other than it was given, as EmojiText does
  // with its placeholders. Play compares the control's text with this.
  written_ = mText->text();
}

void FXTypeWriter::Describe(meta::Class<FXTypeWriter, engine::Component>& c) {
  meta::Enum<Mode::PERWORD, Mode::ALPHA>().Publish("Game.Effect.FXTypeWriter");
  c.Publish("Game.Effect");
  c.Field<&FXTypeWriter::mode>("mode", Saved | Script);
  c.Field<&FXTypeWriter::playOnStart>("playOnStart", Saved | Script);
  c.Field<&FXTypeWriter::myEvent>("myEvent", Saved | Script);
  c.Field<&FXTypeWriter::charsPerSecond>("charsPerSecond", Saved | Script);
  c.Field<&FXTypeWriter::totalTime>("totalTime", Saved | Script);
  c.Field<&FXTypeWriter::delay, &engine::Time::CheckedDelay>("delay", Saved | Script);
  c.Method<&FXTypeWriter::Play>("Play");
  c.Method<&FXTypeWriter::OnFinish>("OnFinish");
}

}  // namespace game
