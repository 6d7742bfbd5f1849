#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/meta/Event.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

struct Keystroke;

/// One line of text that the player edits while it is selected. Lengths and places count UTF-16 units.
/// Return and a press elsewhere end the editing; escape ends it and brings the earlier text back.
class InputField : public Selectable, public PointerClickHandler, public UpdateSelectedHandler {
 public:
  /// Gets the text, the caret's place and a typed character's code point; gives the one to insert, or 0 for none.
  /// It sees each character of a text in turn, with the characters before it already in the text.
  using Validator = std::function<char32_t(const std::string& text, int charIndex, char32_t added)>;

  Validator onValidateInput;
  /// Once for each text typed or pasted, however many characters it has, and for each other edit.
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  /// Cut to the character limit.
  void setText(std::string_view text);
  /// 0 for none.
  int characterLimit() const { return characterLimit_; }
  void setCharacterLimit(int limit);
  int caretPosition() const { return caret_; }
  void setCaretPosition(int position);

  /// Shows the part of the text that fits and has the caret in it, without markup.
  Text* textComponent() const { return textComponent_; }
  void setTextComponent(Text* label);
  /// Enabled only while the text is empty.
  Graphic* placeholder() const { return placeholder_; }
  void setPlaceholder(Graphic* graphic);

  bool isFocused() const { return focused_; }
  /// Selects it and begins the editing, with the caret at the end.
  void Activate();
  void Deactivate();

  void OnPointerDown(PointerEventData& event) override;
  /// Keeps the click from what lies around the field.
  void OnPointerClick(PointerEventData&) override {}
  void OnSelect(BaseEventData&) override { Activate(); }
  void OnDeselect(BaseEventData&) override { Deactivate(); }
  void OnUpdateSelected(BaseEventData& event) override;

  static void Describe(meta::Class<InputField, Selectable>& c);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override { stale_ = true; }
  void LateUpdate() override;

 private:
  void Obey(const Keystroke& stroke);
  /// Inserts what the validator and the limit let through at the caret, and leaves showing it to `Settle`.
  void Type(std::string_view typed);
  /// Shows and announces what was typed since the last time.
  void Settle();
  /// Replaces the units from `from` up to `to`, and puts the caret behind the replacement.
  void Replace(int from, int to, std::string_view replacement);
  /// The nearest place between two characters at or before `position`, and the next one after it.
  int Boundary(int position) const;
  int NextBoundary(int position) const;
  size_t OffsetOf(int position) const;
  int length() const;

  void Show();
  void ShowText(Text& label);
  void ShowCaret(Text& label);

  std::string text_;
  std::string textBeforeEdit_;
  int characterLimit_ = 0;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  Ref<Graphic> caretGraphic_;
  bool focused_ = false;
  bool stale_ = false;
  bool unsettled_ = false;   ///< Typed text is in `text_` that has not been shown or announced yet.
  std::uint64_t edits_ = 1;  ///< Counts the changes of the text and caret other than typing.
  /// Where typing goes on: the caret's byte offset and the text's length, as of `edits`.
  struct Typing {
    size_t offset = 0;
    int units = 0;
    std::uint64_t edits = 0;
  } typing_;
  int caret_ = 0;
  int firstShown_ = 0;
  double blinkStart_ = 0;
};

}  // namespace engine
