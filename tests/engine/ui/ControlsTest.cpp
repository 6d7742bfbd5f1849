#include "ControlsFixture.h"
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

  Press({150, 150});
  EXPECT_EQ(image.tint(), Color::red());
  Release({300, 300});
  EXPECT_EQ(image.tint(), Color::white());
  EXPECT_EQ(clicks, 0);
  Click({150, 150});
  EXPECT_EQ(image.tint(), button.colors().highlighted);
  Strike(Key::Return);
  EXPECT_EQ(clicks, 2);

  button.setInteractable(false);
  Click({150, 150});
  button.setInteractable(true);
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
    toggle.onValueChanged.Add([&changes, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
    return toggle;
  };
  Toggle& a = add("a", 100);
  Toggle& b = add("b", 300);
  Step();
  Click({150, 150});
  Click({150, 150});
  EXPECT_THAT(changes, ElementsAre("a off", "b off", "a on"));
  EXPECT_EQ(a.graphic()->tint().a, 1);
  EXPECT_EQ(b.graphic()->tint().a, 0);

  group.allowSwitchOff = true;
  Click({150, 150});
  EXPECT_EQ(group.activeToggle(), nullptr);

  a.setIsOn(true);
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
  EXPECT_EQ(slider.fillRect()->rect().width, 100);

  Press({205, 110});
  MoveTo({207, 110});
  Release({900, 110});
  Click({150, 110});
  EXPECT_THAT(values, ElementsAre(20.2f, 30, 15)) << "a seized handle does not jump, and needs no threshold";
  EXPECT_NEAR(slider.handleRect()->position().x, 140, 0.01);

  slider.setDirection(SliderDirection::RightToLeft);
  slider.setWholeNumbers(true);
  Click({123, 110});
  EXPECT_EQ(slider.value(), 28);
  EXPECT_NEAR(slider.fillRect()->position().x, 120, 0.01);
  slider.setValue(std::nanf(""));
  EXPECT_EQ(slider.value(), 10);
}

class InputFieldTest : public ControlsFixture {
 protected:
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
  Type("a😀中\n<b>");
  EXPECT_FALSE(field.placeholder()->enabled());
  EXPECT_EQ(field.textComponent()->text(), "a😀中<b>");
  for (const Key key : {Key::Home, Key::Backspace, Key::Right, Key::Right, Key::Backspace, Key::Delete}) Strike(key);
  Type("x");
  Strike(Key::Return);
  Type("unheard");
  EXPECT_FALSE(Input::textEntry());

  Click(centre - Vector2{99, 0});
  Type("1");
  EXPECT_EQ(field.text(), "1ax<b>");
  Strike(Key::Escape);
  Click(centre);
  Type("!");
  Click({5, 5});
  EXPECT_EQ(Lua<std::string>("return table.concat(ended, ' ')"), "ax<b> ax<b> ax<b>!");
  field.setText("");
  EXPECT_TRUE(field.placeholder()->enabled());
}

TEST_F(InputFieldTest, TheValidatorAndTheLimitFilterWhatIsTyped) {
  Lua(R"(field.characterLimit = 4
         field.onValidateInput = function(text, index, code) return code == 45 and 0 or code == 97 and 65 or code end
         changes = 0
         field.onValueChanged:Add(function() changes = changes + 1 end)
         field:Activate())");
  Type("a-bc😀de");
  EXPECT_EQ(field.text(), "Abcd");
  EXPECT_EQ(Lua<int>("return changes"), 4);
  field.setText("abc😀");
  EXPECT_EQ(field.text(), "abc");

  Lua("field.text = '' field.onValueChanged:Add(function() field.gameObject:SetActive(false) end)");
  Type("xyz");
  EXPECT_EQ(field.text(), "x");
  EXPECT_FALSE(Input::textEntry());
}

TEST_F(InputFieldTest, ALongTextScrollsToKeepTheCaretInside) {
  field.Activate();
  Type("first " + std::string(60, 'm') + " last");
  Text& label = *field.textComponent();
  const Transform& caret = *label.transform().Find("Caret");
  EXPECT_THAT(label.text(), testing::EndsWith("m last"));
  EXPECT_LE(label.layout().size().x, 200);
  EXPECT_NEAR(caret.localPosition().x, 90, 10);
  Strike(Key::Home);
  EXPECT_THAT(label.text(), testing::StartsWith("first m"));
  EXPECT_NEAR(caret.localPosition().x, -100, 1);
  EXPECT_GT(caret.localPosition().y, 0);
}

}  // namespace
}  // namespace engine
