/*
 * Edits one line of UTF-8 text whose positions are counted in UTF-16 units. While the field has
 * the focus, OnUpdateSelected feeds the frame's keystrokes to Obey, which moves the caret,
 * replaces a range or types. Typing only gathers changes, and Settle shows and announces them
 * together; other edits go through Replace, which settles first so that events keep their order.
 * Show then picks the part of the text that fits the label and places the caret in it.
 */
#include "engine/ui/controls/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Utf8.h"
#include "engine/platform/Input.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1;

// Leaves out control characters, surrogates and values beyond Unicode. It also turns away the 0 by
// which a validator refuses a character.
bool IsPrintable(char32_t c) { return c >= ' ' && c != 0x7F && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

/// Where the caret stands before the character at `index`.
float EdgeAt(const TextLayout& layout, int index) {
  const auto characters = layout.characters();
  // An empty layout still has a line to take the edge from. Past the last character, its right
  // edge counts: index 3 of three characters is where the third one ends.
  if (characters.empty()) return layout.lines().front().left;
  if (index < std::ssize(characters)) return characters[index].pen.x;
  return characters.back().pen.x + characters.back().advance;
}

}  // namespace

void InputField::setText(std::string_view text) {
  if (characterLimit_ > 0) text = Utf16Prefix(text, characterLimit_);
  // An equal text returns without an event and leaves the caret alone; otherwise the caret lands
  // at the end.
  if (text != text_) Replace(0, length(), text);
}

void InputField::setCharacterLimit(int limit) {
  characterLimit_ = std::max(limit, 0);
  // Cuts the present text to the new limit.
  setText(text_);
}

void InputField::setCaretPosition(int position) {
  // Makes the place kept in typing_ out of date, so that the next typing looks up the caret's
  // offset again.
  ++edits_;
  // A negative place becomes 0, one past the end becomes the end, and one inside a surrogate pair
  // moves before it.
  caret_ = Boundary(position);
  blinkStart_ = Time::unscaledTime();
  Show();
}

void InputField::setTextComponent(Text* label) {
  // The caret is a child of the old label, so it goes, and ShowCaret makes another under the new
  // one.
  if (caretGraphic_) std::exchange(caretGraphic_, nullptr)->gameObject().Destroy();
  textComponent_ = label;
  Show();
}

void InputField::setPlaceholder(Graphic* graphic) {
  placeholder_ = graphic;
  Show();
}

void InputField::Activate() {
  if (!IsInteractable()) return;
  Select();
  // Selecting can come back here through OnSelect, in which case the editing has already begun and
  // must not begin twice.
  if (focused_ || EventSystem::selected() != &gameObject()) return;
  focused_ = true;
  textBeforeEdit_ = text_;
  Input::setTextEntry(true);
  setCaretPosition(length());
}

void InputField::Deactivate() {
  // What was typed is announced before the end of the editing is.
  Settle();
  // Clearing the flag first means that a handler which calls Deactivate again does not raise
  // onEndEdit twice.
  if (!std::exchange(focused_, false)) return;
  Input::setTextEntry(false);
  if (caretGraphic_) std::exchange(caretGraphic_, nullptr)->gameObject().Destroy();
  Show();
  onEndEdit(std::string(text_));
}

void InputField::OnPointerDown(PointerEventData& event) {
  // What the player pressed on is the text as it showed before the field took the focus.
  std::optional<int> pressedAt;
  if (textComponent_ && Accepts(event)) {
    if (const auto point = textComponent_->rectTransform().ScreenPointToLocal(event.position, event.pressCamera)) {
      const auto shown = textComponent_->layout().characters();
      // A press left of a character's middle puts the caret before it: for one from 0 to 10, a
      // press at 4 goes before and one at 6 behind.
      const auto before = [&](const TextLayout::Character& c) { return c.pen.x + c.advance / 2 < point->x; };
      pressedAt = firstShown_ + static_cast<int>(std::count_if(shown.begin(), shown.end(), before));
    }
  }
  const int first = firstShown_;
  Selectable::OnPointerDown(event);
  if (!Accepts(event)) return;
  Activate();
  // Activate put the caret at the end and may have scrolled there. Going back to the earlier start
  // keeps the text still under the pointer.
  firstShown_ = first;
  setCaretPosition(pressedAt.value_or(caret_));
}

void InputField::OnUpdateSelected(BaseEventData& event) {
  if (!focused_) return;
  event.used = true;
  if (!IsInteractable()) return Deactivate();
  // What is typed in one frame is laid out and announced once, so that a paste costs what its length does.
  try {
    for (const Keystroke& stroke : Input::keystrokes()) {
      // Return or escape can end the editing within the frame, and the strokes after it are then
      // dropped.
      if (focused_) Obey(stroke);
    }
  } catch (...) {
    Settle();
    throw;
  }
  Settle();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Show();
}

void InputField::OnDisable() {
  // A field that is disabled while being edited still turns text entry off and raises onEndEdit.
  Deactivate();
  Selectable::OnDisable();
}

void InputField::LateUpdate() {
  if (std::exchange(stale_, false)) Show();
  if (!caretGraphic_) return;
  // The caret shows for the first half of each period: lit at 0.3 seconds after the last change,
  // dark at 0.7.
  const bool lit = std::fmod(Time::unscaledTime() - blinkStart_, kBlinkSeconds) < kBlinkSeconds / 2;
  caretGraphic_->setTint(Color::white().WithAlpha(lit ? 1 : 0));
}

void InputField::Obey(const Keystroke& stroke) {
  switch (stroke.key) {
    // At the start both places are 0 and Replace does nothing. Behind a surrogate pair, Boundary
    // steps over both of its units.
    case Key::Backspace: return Replace(Boundary(caret_ - 1), caret_, {});
    case Key::Delete: return Replace(caret_, NextBoundary(caret_), {});
    case Key::Left: return setCaretPosition(caret_ - 1);
    case Key::Right: return setCaretPosition(NextBoundary(caret_));
    case Key::Home: return setCaretPosition(0);
    case Key::End: return setCaretPosition(length());
    case Key::Return: return Deactivate();
    // The old text returns first, so that onEndEdit reports it.
    case Key::Escape: setText(textBeforeEdit_); return Deactivate();
    default: return Type(stroke.text);
  }
}

void InputField::Type(std::string_view typed) {
  // The characters let through since the validator last saw the text, which wait to go in together.
  std::string accepted;
  const auto insert = [&] {
    text_.insert(typing_.offset, accepted);
    typing_.offset += accepted.size();
    accepted.clear();
  };
  // The place and length hold from one piece of a paste to the next, until something else edits the text.
  const auto place = [&] {
    // Both lookups walk the text, so doing them for each character would make a long paste slow.
    if (typing_.edits != edits_) typing_ = {OffsetOf(caret_), length(), edits_};
  };
  place();
  for (size_t next = 0; next < typed.size() && focused_;) {
    char32_t character = NextCharacter(typed, next);
    if (!IsPrintable(character)) continue;
    // The validator may replace itself, or change the text, the caret and the limit.
    if (const Validator validate = onValidateInput) {
      // Puts the waiting characters into the text so that the validator sees them. Without a
      // validator they go in with one insertion at the end.
      insert();
      character = validate(text_, caret_, character);
      place();
    }
    const int added = static_cast<int>(Utf16Length(character));
    // With a limit of 5 and 4 units present, a character of two units is skipped, yet a later one
    // of a single unit still fits.
    if (!IsPrintable(character) || (characterLimit_ > 0 && typing_.units + added > characterLimit_)) continue;
    AppendCharacter(accepted, character);
    // Moves the caret directly, since setCaretPosition would count an edit and make the kept place
    // out of date.
    caret_ += added;
    typing_.units += added;
    unsettled_ = true;
  }
  insert();
}

void InputField::Settle() {
  // The flag falls before the handler runs, so an edit made by the handler does not announce the
  // same typing again.
  if (!std::exchange(unsettled_, false)) return;
  blinkStart_ = Time::unscaledTime();
  Show();
  onValueChanged(std::string(text_));
}

void InputField::Replace(int from, int to, std::string_view replacement) {
  Settle();
  if (from == to && replacement.empty()) return;
  const int caret = from + static_cast<int>(Utf16Length(replacement));
  // Units are turned into bytes here: in "éa" the units 1 to 2 are the bytes 2 to 3.
  text_.replace(OffsetOf(from), OffsetOf(to) - OffsetOf(from), replacement);
  setCaretPosition(caret);
  onValueChanged(std::string(text_));
}

int InputField::Boundary(int position) const {
  return static_cast<int>(Utf16Length(Utf16Prefix(text_, std::max(position, 0))));
}

int InputField::NextBoundary(int position) const {
  // If one unit further lies inside a surrogate pair, Boundary falls back to the start and the
  // second try clears the pair. At the end of the text both tries stay there.
  return Boundary(position + 1) > position ? position + 1 : Boundary(position + 2);
}

size_t InputField::OffsetOf(int position) const { return Utf16Prefix(text_, position).size(); }

int InputField::length() const { return static_cast<int>(Utf16Length(text_)); }

void InputField::Show() {
  if (!isActiveAndEnabled()) return;
  if (placeholder_) placeholder_->setEnabled(text_.empty());
  if (textComponent_) ShowText(*textComponent_);
  if (textComponent_ && focused_) ShowCaret(*textComponent_);
}

void InputField::ShowText(Text& label) {
  // Without markup and wrapping, the label's characters match the units of the text one to one, on
  // a single line.
  label.setRichText(false);
  label.setWrap(false);
  const TextLayout whole = label.LayOut(text_);
  const float room = label.rectTransform().rect().width;
  const auto fits = [&](int from, int to) { return EdgeAt(whole, to) - EdgeAt(whole, from) <= room; };
  const int total = length();
  // Without the focus, the text shows from its beginning.
  const int caret = focused_ ? caret_ : 0;

  // The window starts no later than the caret, moves back while the whole tail still fits, then
  // forward until the caret fits. With room for 10 equal characters, a start of 0 and the caret at
  // 15 of 20, it ends up showing 5 to 15.
  int first = std::min(firstShown_, caret);
  while (first > 0 && fits(first - 1, total)) --first;
  while (first < caret && !fits(first, caret)) ++first;
  // Never starts on the second half of a surrogate pair.
  firstShown_ = Boundary(first) == first ? first : first + 1;
  int end = caret;
  while (end < total && fits(firstShown_, end + 1)) ++end;
  label.setText(std::string_view(text_).substr(0, OffsetOf(end)).substr(OffsetOf(firstShown_)));
}

void InputField::ShowCaret(Text& label) {
  if (!caretGraphic_) {
    SceneObject& object = label.gameObject().NewChild("Caret");
    object.setLayer(label.gameObject().layer());
    caretGraphic_ = object.AddComponent<Graphic>();
    // Presses on the caret are left to what lies behind it.
    caretGraphic_->raycastTarget = false;
  }
  // ShowText must have run before, since caret_ - firstShown_ is a place in the label's text:
  // caret 12 with a start of 5 is edge 7.
  const TextLayout& layout = label.layout();
  const TextLayout::Line& line = layout.lines().front();
  caretGraphic_->setColor(label.color());
  RectTransform& rect = caretGraphic_->rectTransform();
  rect.setSizeDelta({kCaretWidth, line.height});
  rect.setLocalPosition({EdgeAt(layout, caret_ - firstShown_), line.top - line.height / 2, 0});
}

void InputField::Describe(meta::Class<InputField, Selectable>& c) {
  c.Publish("Engine");
  c.Property<&InputField::textComponent, &InputField::setTextComponent>("textComponent", Saved | Script);
  c.Property<&InputField::placeholder, &InputField::setPlaceholder>("placeholder", Saved | Script);
  c.Property<&InputField::characterLimit, &InputField::setCharacterLimit>("characterLimit", Saved | Script);
  c.Property<&InputField::text, &InputField::setText>("text", Saved | Script);
  // Scripts may move the caret, but its place is not saved.
  c.Property<&InputField::caretPosition, &InputField::setCaretPosition>("caretPosition", Script);
  c.Property<&InputField::isFocused>("isFocused");
  c.Field<&InputField::onValidateInput>("onValidateInput", Script);
  c.Field<&InputField::onValueChanged>("onValueChanged", Saved | Script);
  c.Field<&InputField::onEndEdit>("onEndEdit", Saved | Script);
  c.Method<&InputField::Activate>("Activate");
  c.Method<&InputField::Deactivate>("Deactivate");
}

}  // namespace engine
