/*
 * Drives buttons, toggles, sliders and input fields with simulated pointer, key and text input,
 * and checks their state and the events they raise. The input field tests build on one another: a
 * plain field first, then one whose label counts its updates and whose validator records what it
 * is given. Text and key events can be queued within a frame and take effect in Step, which lets
 * the tests check that long or mixed input is filtered character by character but shown and
 * reported as few times as possible. Carets and limits count UTF-16 units, so an emoji takes two.
 */
#include "ControlsFixture.h"
#include "engine/base/Utf8.h"
#include "engine/platform/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace engine {
namespace {

using testing::ElementsAre;

using ControlsTest = ControlsFixture;

TEST_F(ControlsTest, AButtonShowsItsStateAndClicksOnlyWhenReleasedOverIt) {
  SceneObject& panel = Box("panel", {0, 0, 500, 500}, R"({"type": "CanvasGroup"})");
  Button& button =
      *Box("ok", {100, 100, 100, 100}, R"({"type": "Button", "colors": {"pressed": [1, 0, 0, 1]}})", &panel)
           .GetComponent<Button>();
  const Image& image = *button.GetComponent<Image>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  Step();

  // The release lands outside the button, which spans 100 to 200, so it ends the press without a
  // click and the tint returns to normal.
  Press({150, 150});
  EXPECT_EQ(image.tint(), Color::red());
  Release({300, 300});
  EXPECT_EQ(image.tint(), Color::white());
  EXPECT_EQ(clicks, 0);
  // The pointer stays over the button after this click, hence the highlighted tint. The click also
  // leaves the button ready for the keyboard, so Return makes the second click.
  Click({150, 150});
  EXPECT_EQ(image.tint(), button.colors().highlighted);
  Strike(Key::Return);
  EXPECT_EQ(clicks, 2);

  button.setInteractable(false);
  Click({150, 150});
  button.setInteractable(true);
  // The button itself is interactable again, but a group above it overrules that. The tint is read
  // without a Step, so it has to change at once.
  panel.GetComponent<CanvasGroup>()->setInteractable(false);
  EXPECT_EQ(image.tint(), button.colors().disabled);
  Click({150, 150});
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
  auto& group = canvas.AddComponent<ToggleGroup>();
  std::vector<std::string> changes;
  const auto add = [&](const std::string& name, float x) -> Toggle& {
    Toggle& toggle = *Box(name, {x, 100, 100, 100}, R"({"type": "Toggle", "isOn": true})").GetComponent<Toggle>();
    toggle.setGraphic(Box("mark", {0, 0, 10, 10}, {}, &toggle.gameObject()).GetComponent<Image>());
    toggle.setGroup(&group);
    // The name is captured by copy because the caller's string is a temporary that ends with the
    // call to `add`. The listener comes last, so that a toggle's own setup is not recorded.
    toggle.onValueChanged.Add([&changes, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
    return toggle;
  };
  Toggle& a = add("a", 100);
  Toggle& b = add("b", 300);
  Step();
  // "a off" was recorded when b joined the group already on. The first click switches b off before
  // a goes on, and the second changes nothing, since the group holds on to its last active toggle.
  Click({150, 150});
  Click({150, 150});
  EXPECT_THAT(changes, ElementsAre("a off", "b off", "a on"));
  EXPECT_EQ(a.graphic()->tint().a, 1);
  EXPECT_EQ(b.graphic()->tint().a, 0);

  group.allowSwitchOff = true;
  Click({150, 150});
  EXPECT_EQ(group.activeToggle(), nullptr);

  a.setIsOn(true);
  // Turning b on switches a off, and a's listener turns a back on from within that change. The
  // nested call must win and must also come to an end, which it does once a is already on.
  a.onValueChanged.Add([&](bool) { a.setIsOn(true); });
  b.setIsOn(true);
  EXPECT_TRUE(a.isOn() && !b.isOn()) << "a listener that insists wins";
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndMovesItsParts) {
  SceneObject& box =
      Box("slider", {100, 100, 200, 20}, R"({"type": "Slider", "minValue": 10, "maxValue": 30, "value": 20})");
  Slider& slider = *box.GetComponent<Slider>();
  slider.setFillRect(&RectOf(Box("fill", {0, 0, 0, 20}, {}, &box)));
  slider.setHandleRect(&RectOf(Box("handle", {-10, 0, 20, 20}, {}, &box)));
  std::vector<float> values;
  slider.onValueChanged.Add([&](float value) { values.push_back(std::round(value * 10) / 10); });
  Step();
  // A value of 20 is halfway between 10 and 30, so the fill takes half of the 200 pixels.
  EXPECT_EQ(slider.fillRect()->rect().width, 100);

  // The handle spans 190 to 210, so pressing at 205 seizes it without a change. Moving 2 of 200
  // pixels adds 0.2, letting go far to the right stops at the maximum, and the click at 150 is a
  // quarter of the way, which gives 15.
  Press({205, 110});
  MoveTo({207, 110});
  Release({900, 110});
  Click({150, 110});
  EXPECT_THAT(values, ElementsAre(20.2f, 30, 15)) << "a seized handle does not jump, and needs no threshold";
  EXPECT_NEAR(slider.handleRect()->position().x, 140, 0.01);

  slider.setDirection(SliderDirection::RightToLeft);
  slider.setWholeNumbers(true);
  // Measured from the right end, 123 is 177 of 200 pixels, or 27.7, which rounds to 28. The fill
  // then takes 90 percent, 180 pixels, and its left edge is at 300 - 180 = 120.
  Click({123, 110});
  EXPECT_EQ(slider.value(), 28);
  EXPECT_NEAR(slider.fillRect()->position().x, 120, 0.01);
  // NaN cannot be ordered against the limits; the slider falls back to its minimum.
  slider.setValue(std::nanf(""));
  EXPECT_EQ(slider.value(), 10);
}

class InputFieldTest : public ControlsFixture {
 protected:
  // The field is a member, so it exists before this body runs and can be handed to Lua. Its ended
  // edits are gathered in a Lua table that the tests read back.
  InputFieldTest() {
    SetGlobal("field", &field);
    Lua("ended = {} field.onEndEdit:Add(function(text) ended[#ended + 1] = text end)");
    Step();
  }

  InputField& field = *Spawn(R"({"name": "field", "components": [
      {"type": "RectTransform", "sizeDelta": [200, 40]}, {"type": "Image"},
      {"type": "InputField", "textComponent": {"ref": "text"}, "placeholder": {"ref": "hint"}}], "children": [
      {"name": "hint", "components": [{"type": "RectTransform", "sizeDelta": [200, 40]}, {"type": "Text", "text": "Name"}]},
      {"name": "text", "components": [{"type": "RectTransform", "sizeDelta": [200, 40]}, {"type": "Text", "fontSize": 20}]}]})",
                             &canvas.transform())
                           .GetComponent<InputField>();
  const Vector2 centre{667, 375};
};

TEST_F(InputFieldTest, EditsWholeCharactersWhileItHasTheFocus) {
  Type("unheard");
  Click(centre);
  EXPECT_TRUE(Input::textEntry());
  // The line break is dropped and the tag is shown as plain characters instead of being read as
  // markup.
  Type("a😀中\n<b>");
  EXPECT_FALSE(field.placeholder()->enabled());
  EXPECT_EQ(field.textComponent()->text(), "a😀中<b>");
  // Backspace at the start does nothing. The second Right steps over the whole emoji, Backspace
  // removes it, and Delete removes the character after the caret, which leaves "a<b>" with the
  // caret behind the a.
  for (const Key key : {Key::Home, Key::Backspace, Key::Right, Key::Right, Key::Backspace, Key::Delete}) Strike(key);
  Type("x");
  Strike(Key::Return);
  Type("unheard");
  EXPECT_FALSE(Input::textEntry());

  // One pixel inside the field's left edge at 567 puts the caret before the first character.
  Click(centre - Vector2{99, 0});
  Type("1");
  EXPECT_EQ(field.text(), "1ax<b>");
  // Escape brings back the text from before this edit and still reports an end, so the old text
  // appears twice in the list.
  Strike(Key::Escape);
  Click(centre);
  Type("!");
  Click({5, 5});
  EXPECT_EQ(Lua<std::string>("return table.concat(ended, ' ')"), "ax<b> ax<b> ax<b>!");
  field.setText("");
  EXPECT_TRUE(field.placeholder()->enabled());
}

TEST_F(InputFieldTest, TheValidatorAndTheLimitFilterWhatIsTyped) {
  // The "and 0 or" form works because 0 counts as true in Lua, so a hyphen gives 0, which drops
  // the character.
  Lua(R"(field.characterLimit = 4
         field.onValidateInput = function(text, index, code) return code == 45 and 0 or code == 97 and 65 or code end
         changes = 0
         field.onValueChanged:Add(function() changes = changes + 1 end)
         field:Activate())");
  // After "Abc" one unit is left. The emoji needs two and is refused, d still fits, and e does
  // not.
  Type("a-bc😀de");
  EXPECT_EQ(field.text(), "Abcd");
  EXPECT_EQ(Lua<int>("return changes"), 1) << "once for the whole text";
  // Text set from code is cut to the limit between whole characters, but does not pass the
  // validator: the a stays small.
  field.setText("abc😀");
  EXPECT_EQ(field.text(), "abc");

  // The text is cleared before the listener is added, or the clearing itself would switch the
  // field off. The listener later deactivates the object during the change, and the typed text
  // must still arrive whole.
  Lua("field.text = '' field.onValueChanged:Add(function() field.gameObject:SetActive(false) end)");
  Type("xyz");
  EXPECT_EQ(field.text(), "xyz");
  EXPECT_FALSE(Input::textEntry());
}

/// Counts how often the field shows a new part of its text, each time after laying out the whole of it.
struct CountedText : Text {
  int shown = 0;

  void setText(std::string_view text) override {
    ++shown;
    Text::setText(text);
  }

  static void Describe(meta::Class<CountedText, Text>&) {}
};

/// Types into the field with a validator that notes what it sees.
class TypingTest : public InputFieldTest {
 protected:
  TypingTest() {
    meta::Register<CountedText>();
    // The counting label takes the place of the original one, which is what makes the cast in
    // `label` valid.
    field.setTextComponent(&field.textComponent()->gameObject().NewChild("counted").AddComponent<CountedText>());
    field.onValueChanged.Add([this](const std::string& text) { changes.push_back(text); });
  }

  /// Drops '-' and a character that repeats the one before the caret, and turns 'a' into 'A' and 'q' into an emoji.
  char32_t Validate(const std::string& text, int index, char32_t added) {
    seen.push_back(fmt::format("{}|{}|{:x}", text, index, static_cast<uint32_t>(added)));
    // Compares addresses, not contents, and stays false once a single call was given a different
    // string.
    ownText = ownText && &text == &field.text();
    const std::string_view before = Utf16Prefix(text, index);
    // The comparison looks at the last byte before the caret, so a repeated ASCII letter is
    // dropped while two equal emoji both pass.
    if (added == '-' || (!before.empty() && static_cast<unsigned char>(before.back()) == added)) return 0;
    return added == 'a' ? U'A' : added == 'q' ? U'😀' : added;
  }

  struct Outcome {
    std::string text;
    int caret;
    std::vector<std::string> seen;
  };

  /// Starts from `before` with the caret at `caret`, and types `typed` in one event or a character a frame.
  Outcome Run(const std::string& before, int caret, int limit, std::string_view typed, bool whole) {
    // The setup runs without a validator and gets a frame of its own. The records are cleared
    // after that, so they hold just what the typing causes.
    field.onValidateInput = nullptr;
    field.setCharacterLimit(limit);
    field.setText(before);
    field.Activate();
    field.setCaretPosition(caret);
    Step();
    seen.clear();
    changes.clear();
    field.onValidateInput = [this](const std::string& text, int index, char32_t added) {
      return Validate(text, index, added);
    };
    const int shownBefore = label().shown;
    if (whole) {
      Type(std::string(typed));
      // One event may update the label and report a change at most once, and not at all if the
      // filter let nothing through.
      EXPECT_EQ(label().shown - shownBefore, field.text() == before ? 0 : 1) << typed;
      EXPECT_EQ(changes, field.text() == before ? std::vector<std::string>{} : std::vector{field.text()}) << typed;
    } else {
      // NextCharacter moves `next` past one character and `from` trails behind it, so each piece
      // is typed as a separate event.
      for (size_t next = 0, from = 0; next < typed.size(); from = next) {
        NextCharacter(typed, next);
        Type(std::string(typed.substr(from, next - from)));
      }
    }
    Outcome outcome{field.text(), field.caretPosition(), seen};
    field.Deactivate();
    return outcome;
  }

  CountedText& label() { return static_cast<CountedText&>(*field.textComponent()); }

  std::vector<std::string> seen;
  std::vector<std::string> changes;
  bool ownText = true;
};

TEST_F(TypingTest, ATextIsFilteredACharacterAtATimeAndShownOnce) {
  // The cases mix limits, emoji, control characters and broken UTF-8. The split literal ends the
  // hex escape, which would otherwise take in the "a" that follows.
  const struct {
    std::string before;
    int caret;
    int limit;
    std::string typed;
  } cases[] = {
      {"", 0, 0, "a-bc😀de"},
      {"左右", 1, 0, "中😀文-xx"},
      {"ab", 1, 5, "😀xyz"},
      {"abc", 3, 4, "😀x"},
      {"", 0, 3, "q q"},
      {"xy", 1, 0, "yyzz\n\t\x01é"},
      {"", 0, 0,
       "\xff"
       "a\xc3"},
      {"abc", 3, 3, "xyz"},
      {"😀", 2, 0, "😀😀 😀"},
  };
  // Both ways of typing must agree on the text, the caret and the exact calls to the validator, so
  // within one event it must already see the characters accepted before.
  for (const auto& [before, caret, limit, typed] : cases) {
    const Outcome whole = Run(before, caret, limit, typed, true);
    const Outcome apart = Run(before, caret, limit, typed, false);
    EXPECT_EQ(whole.text, apart.text) << typed;
    EXPECT_EQ(whole.caret, apart.caret) << typed;
    EXPECT_EQ(whole.seen, apart.seen) << typed;
  }
  EXPECT_EQ(Run("", 0, 0, "xxab-", true).text, "xAb");
  // Two units are in use and the limit is 5: the emoji brings it to 4 and x to 5, so y and z are
  // refused.
  EXPECT_EQ(Run("ab", 1, 5, "😀xyz", true).text, "a😀xb");
  EXPECT_TRUE(ownText) << "the validator is handed the field's text, not a copy";
}

TEST_F(TypingTest, APasteIsLaidOutOnceHoweverLongAndWhereverItGoes) {
  constexpr int kPieces = 2'000;
  constexpr std::string_view kPiece = "粘a😀";
  std::string paste;
  for (int i = 0; i < kPieces; ++i) paste += kPiece;
  const InputField::Validator keepAll = [](const std::string&, int, char32_t added) { return added; };
  for (const auto& [caret, validator] : {std::pair{0, keepAll}, {2, keepAll}, {4, keepAll}, {2, nullptr}}) {
    field.onValidateInput = validator;
    field.setText("left");
    field.Activate();
    field.setCaretPosition(caret);
    Step();
    changes.clear();
    const int shownBefore = label().shown;
    // The window hands a long text over in pieces of whole characters, all in one frame.
    for (int i = 0; i < kPieces; ++i) InputFeed::Text(std::string(kPiece));
    Step();
    EXPECT_EQ(label().shown - shownBefore, 1);
    ASSERT_EQ(changes.size(), 1);
    // The caret can serve as a byte position here because "left" is plain ASCII. A piece has 1 + 1
    // + 2 units, hence the 4 in the caret check below.
    EXPECT_TRUE(changes[0] == std::string("left").insert(caret, paste)) << "the paste arrives whole at the caret";
    EXPECT_EQ(field.caretPosition(), caret + 4 * kPieces);
    field.Deactivate();
  }
}

TEST_F(TypingTest, KeysBetweenTextsOfOneFrameActWhereTheCaretThenIs) {
  field.Activate();
  InputFeed::Text("ab");
  InputFeed::KeyDown(Key::Left);
  InputFeed::Text("c");
  InputFeed::KeyDown(Key::End);
  InputFeed::Text("d");
  InputFeed::KeyDown(Key::Backspace);
  InputFeed::Text("e");
  Step();
  EXPECT_EQ(field.text(), "acbe");
  // Left and End move the caret without a report of their own, so the first three texts arrive
  // together as "acbd". Backspace needs that text settled first, and then makes a change itself.
  EXPECT_EQ(changes, (std::vector<std::string>{"acbd", "acb", "acbe"}));
}

TEST_F(TypingTest, AFailingValidatorKeepsWhatItLetThrough) {
  field.Activate();
  Lua("field.onValidateInput = function(text, index, code) if code == 33 then error('no shouting') end return code "
      "end");
  // The error at "!" ends the whole event: "ab" is kept, shown and reported once, while "cd" is
  // lost with the rest.
  Type("ab!cd");
  EXPECT_EQ(support::TakeLogged("no shouting"), 1);
  EXPECT_EQ(field.text(), "ab");
  EXPECT_EQ(label().text(), "ab");
  EXPECT_EQ(changes, std::vector<std::string>{"ab"});
}

TEST_F(InputFieldTest, ALongTextScrollsToKeepTheCaretInside) {
  field.Activate();
  Type("first " + std::string(60, 'm') + " last");
  // The label holds the visible part of the text, not all of it, which is why its start and end
  // tell how far the field has scrolled.
  Text& label = *field.textComponent();
  const Transform& caret = *label.transform().Find("Caret");
  EXPECT_THAT(label.text(), testing::EndsWith("m last"));
  EXPECT_LE(label.layout().size().x, 200);
  // The label is 200 wide and centred on 0, so 90 is close to its right edge and -100 is its left
  // edge.
  EXPECT_NEAR(caret.localPosition().x, 90, 10);
  Strike(Key::Home);
  EXPECT_THAT(label.text(), testing::StartsWith("first m"));
  EXPECT_NEAR(caret.localPosition().x, -100, 1);
  EXPECT_GT(caret.localPosition().y, 0);
}

}  // namespace
}  // namespace engine
