/*
 * Checks how tags such as t=3,5 in a text become items laid over it: faces, icons, buttons and
 * links. The fixture boots a small game with one script, the item templates and two pictures, and
 * opens the window "Chat". Say sets a text and waits until its items are placed; Tap presses a
 * character and returns the clicks that the script noted. EmojiMgr keeps items and icon ids across
 * texts and windows, so many tests look at what is reused, what is made anew, and what happens
 * when a script rewrites or destroys the text midway.
 */
#include "engine/platform/Input.h"
#include "engine/platform/Png.h"
#include "support/GameTest.h"
#include "support/Near.h"
#include "ui/Register.h"
#include "ui/text/EmojiText.h"

namespace game {
namespace {

using support::Near;
using support::TakeLogged;
using testing::ElementsAre;
using testing::IsEmpty;

// An icon's id is the item's plus 100, so item 31 shows the picture 131 that the fixture supplies.
// Clicks, which have 0 in event[1], are noted as window:control:id. `onEvent` and `onAsk` are
// hooks that a test may set to act in the middle of an event or a lookup.
constexpr const char* kScript = R"(
  asked, clicks = 0, ''
  GameApp = { GetIconByItemId = function(id) asked = asked + 1; if onAsk then onAsk() end; return id + 100 end }
  for _, name in ipairs{'Chat', 'Mail'} do
    _G[name] = { OnEvent = function(event)
      if event[1] == 0 then clicks = clicks .. name .. ':' .. event[2] .. ':' .. event[3] .. ' ' end
      if onEvent then onEvent(event) end
    end }
  end)";

class EmojiTextTest : public support::GameTest {
 protected:
  EmojiTextTest() {
    RegisterUi();
    const std::string png = engine::EncodePng(1, 1, std::vector<uint8_t>(4, 255));
    // The control ids equal the tag types 2, 3 and 4, which is why a click on t=3,5 is heard as
    // 3:5.
    const auto item = [](std::string_view name, int controlID) {
      return fmt::format(R"({{"name": "{}", "components": [{{"type": "RectTransform"}}, {{"type": "Image"}},
                             {{"type": "UIButton", "controlID": {}, "audioID": -1, "ShowTouchEffect": false}}]}})",
                         name, controlID);
    };
    Boot({{"lua/Main.lua", kScript},
          {"assets/emoji/emojiface/Face_1.prefab", R"({"name": "Face1"})"},
          {"assets/emoji/emojiface/Face_2.prefab", R"({"name": "Face2"})"},
          {"assets/emoji/emojiprefab/Image.prefab", item("Icon", 2)},
          {"assets/emoji/emojiprefab/Button.prefab", item("Button", 3)},
          {"assets/emoji/emojiprefab/DummyImage.prefab", item("Link", 4)},
          {"assets/emoji/emojibutton/5.png", png},
          {"assets/uiatlas/_itematlas/131.png", png}});
    text = Open("Chat");
  }

  /// A window whose text, of size 20, is stretched over a rectangle of 100 by 100.
  static EmojiText& Open(std::string_view window) {
    // The window's name picks the script table that hears its events, so it has to be "Chat" or
    // "Mail".
    return *Spawn(fmt::format(R"({{"name": "{}", "components": [{{"type": "Canvas"}}, {{"type": "LuaBehaviour"}}],
        "children": [{{"components": [{{"type": "RectTransform"}}], "children": [{{"components": [
          {{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
          {{"type": "EmojiText", "fontSize": 20}}]}}]}}]}})",
                              window))
                .GetComponentInChildren<EmojiText>();
  }

  /// The names of the items that show once a text has been laid out.
  std::vector<std::string> Say(std::string_view words) {
    text->setText(words);
    Step(2);
    std::vector<std::string> names;
    for (const SceneObject* item : text->gameObject().children())
      names.push_back(item->name.substr(0, item->name.find('(')));
    return names;
  }

  RectTransform& Item(int index) const { return *RectTransform::Of(text->transform().GetChild(index).gameObject()); }

  /// Taps a character of the laid-out text, and gives the clicks that the windows heard.
  std::string Tap(size_t character) {
    // Worked out before the press, since the press may already destroy the text. The offset from
    // the pen lands inside a character of size 20.
    const Vector3 place =
        text->transform().TransformPoint(Vector3(text->layout().characters()[character].pen + Vector2(10, 8)));
    engine::InputFeed::FingerDown(0, Vector2(place));
    Step();
    engine::InputFeed::FingerUp(0, Vector2(place));
    Step();
    return Lua<std::string>("local heard = clicks; clicks = ''; return heard");
  }

  Ref<EmojiText> text;
};

TEST_F(EmojiTextTest, AnIconLiesOverItsPlaceholderAFrameAfterTheLayoutAndGrowsWithTheFont) {
  text->setText("汉<t=2,31>");
  Step();
  EXPECT_EQ(text->transform().childCount(), 0);
  Step();
  // The text starts at the left edge, -50, and the character before the tag is 20 wide, which
  // gives -30.
  EXPECT_TRUE(Near(Item(0).localPosition(), {-30, 50 - 20 - 7, 0}));
  EXPECT_EQ(Item(0).rect().size(), Vector2(30, 30));
  EXPECT_EQ(Item(0).GetComponent<engine::Image>()->sprite()->name, "131");

  // An icon is 1.5 times the font size: 30 at 20, 45 at 30. The new layout does not ask the script
  // for the icon again.
  text->setFontSize(30);
  Step(2);
  EXPECT_EQ(Item(0).rect().size(), Vector2(45, 45));
  EXPECT_EQ(Lua<int>("return asked"), 1);
}

TEST_F(EmojiTextTest, ClicksReachTheWindowThatShowsTheItem) {
  // At size 20 the button takes 40 and the next character 20, so only two of the link's three
  // characters fit into the width of 100. The third wraps, and the link gets an item on each line.
  EXPECT_THAT(Say("<t=3,5>一<t=4,7,二三四,ff0000>五"), ElementsAre("Button", "Link", "Link"));
  const size_t link =
      text->FindTagData(TagType::hyperlink, 7)->GetStartIndex() + std::string_view("<color=#ff0000>").size();
  EXPECT_EQ(Tap(0), "Chat:3:5 ");
  EXPECT_EQ(Tap(link), "Chat:4:7 ");
  EXPECT_EQ(Tap(link + 2), "Chat:4:7 ");
  EXPECT_EQ(Tap(text->visibleCount() - 1), "");

  // Emptying the text gives the button back, and the next window gets the same object, whose
  // clicks must then go to "Mail".
  const Ref<RectTransform> button = Item(0);
  EXPECT_THAT(Say(""), IsEmpty());
  text = Open("Mail");
  Say("<t=3,5>");
  EXPECT_EQ(&Item(0), button);
  EXPECT_EQ(Tap(0), "Mail:3:5 ");
}

TEST_F(EmojiTextTest, AWindowMayDestroyItselfFromAClickOnAnItemAndTheItemsAreMadeAgain) {
  Say("<t=3,5>");
  Say("<t=1,1><t=3,5><t=4,7,link,ff0000>");
  // The hook hears every event and not only clicks, so the press already sets it off. It clears
  // itself so that the second window stays.
  Lua("onEvent = function(event) Engine.SceneObject.DestroyImmediate(event[#event]); onEvent = nil end");
  const auto button = [&] { return text->FindTagData(TagType::button, 5)->GetStartIndex(); };
  EXPECT_EQ(Tap(button()), "");  // It went at the press.
  EXPECT_FALSE(text);

  text = Open("Mail");
  EXPECT_THAT(Say("<t=1,1><t=3,5><t=4,7,link,ff0000>"), ElementsAre("Face1", "Button", "Link"));
  EXPECT_EQ(Tap(button()), "Mail:3:5 ");
}

TEST_F(EmojiTextTest, FacesArePooledByTheirId) {
  EXPECT_THAT(Say("<t=1,1>"), ElementsAre("Face1"));
  const Ref<RectTransform> first = Item(0);
  EXPECT_THAT(Say("<t=1,2>"), ElementsAre("Face2"));
  EXPECT_EQ(first->parent(), EmojiMgr::Ins()->EmojiTransform.get());
  EXPECT_FALSE(first->gameObject().activeSelf());
  Say("<t=1,1>");
  EXPECT_EQ(&Item(0), first);

  Say("");
  // Destroyed while it waits in the pool, so the next request has to pass over it and make a new
  // one.
  first->gameObject().DestroyImmediate();
  EXPECT_THAT(Say("<t=1,1>"), ElementsAre("Face1"));
}

TEST_F(EmojiTextTest, ScriptsClearTheTextWithNilButNoOtherTextTakesIt) {
  Say("<t=1,1>");
  SetGlobal("text", text);
  Lua("text.text = nil");
  EXPECT_EQ(text->text(), "");
  Step(2);
  EXPECT_EQ(text->transform().childCount(), 0);
  SetGlobal("plain",
            Spawn(R"({"components": [{"type": "RectTransform"}, {"type": "Text"}]})").GetComponent<engine::Text>());
  EXPECT_THAT(LuaError("plain.text = nil"), testing::HasSubstr("expected string, got nil"));
}

TEST_F(EmojiTextTest, ATextThatIsSetEveryFrameStillGetsItsItems) {
  for (int frame = 0; frame < 2; ++frame) {
    // Asks for a new layout before the items of the last one are placed. If that put them off each
    // time, a text that changes in every frame would show none.
    text->setText("<t=1,1>");
    Step();
  }
  EXPECT_EQ(text->transform().childCount(), 1);
}

TEST_F(EmojiTextTest, TagsThatAreCutOffOrLackTheirTemplateGetNoItem) {
  // Face 9 has no template. Five line breaks at size 20 push the last two tags below the
  // rectangle's height of 100.
  EXPECT_THAT(Say("<t=1,9><t=1,1,first>\n\n\n\n\n<t=1,1><t=1,2>"), ElementsAre("Face1"));
  support::TakeLog();
  SetGlobal("text", text);
  EXPECT_EQ(Lua<std::string>("return text:FindTagData(1, 1).ExpandInfo"), "first");
  EXPECT_FALSE(Lua<bool>("return text:FindTagData(1, 2).Valid"));
}

TEST_F(EmojiTextTest, ACopyKeepsTheTagsButNotTheItemsOfTheOriginal) {
  Say("<t=1,1>");
  // No frame passes before the copy is made, so Face1 is still a child and is copied along. The
  // copy has to drop it and show only what its own tag asks for.
  text->setText("<t=1,2>");
  text = SceneObject::Instantiate(text->gameObject(), text->transform().parent()).GetComponent<EmojiText>();
  EXPECT_THAT(Say("<t=1,2>"), ElementsAre("Face2"));
}

TEST_F(EmojiTextTest, TheIconScriptMayRewriteOrDestroyTheText) {
  SetGlobal("text", text);
  Lua("onAsk = function() text.text = 'gone' end");
  Say("<t=2,31><t=1,1>");
  EXPECT_THAT(Say("gone"), IsEmpty());

  // Makes the manager forget its icon ids. 31 was looked up above, and a remembered id would not
  // call the script, so `onAsk` would not run.
  EmojiMgr::Ins()->UnInit();
  Lua("onAsk = function() Engine.SceneObject.DestroyImmediate(text.gameObject) end");
  text->setText("<t=2,31><t=1,1>");
  Step(2);
  EXPECT_FALSE(text);
}

TEST_F(EmojiTextTest, TheManagerBootsWithTheGameAndARestartEmptiesIt) {
  ASSERT_TRUE(EmojiMgr::HasInstance());
  EXPECT_EQ(EmojiMgr::Ins()->GetIconByItemId(1), 101);
  Restart();
  Lua("GameApp.GetIconByItemId = function() return 7 end");
  EXPECT_EQ(EmojiMgr::Ins()->GetIconByItemId(1), 7);
  EXPECT_EQ(Lua<std::string>("return ClientFramework.Util.GetEmojiText('a<t=3,1>', 12)"), "a<quad Size=12, Width=2>");
}

TEST_F(EmojiTextTest, ScriptsCannotReachTheManager) {
  // Found by class name it is a mere BaseBehaviour, whose Init and UnInit every script sees.
  SetGlobal("boot", EmojiMgr::Ins()->gameObject());
  // Joins the class as scripts see it with the name of each member that can be read, so exactly
  // "nil" means that there is neither.
  EXPECT_EQ(Lua<std::string>(R"(local manager, seen = assert(boot:GetComponent('EmojiMgr')), ''
    for _, member in ipairs{'Ins', 'HasInstance', 'DestroyInstance', 'ClearDestroy', 'DestroySelf', 'GetIconByItemId'} do
      if pcall(function() return manager[member] end) then seen = seen .. ' ' .. member end
    end
    return tostring(Game.UI.Emoji.EmojiMgr) .. seen)"),
            "nil");
}

TEST_F(EmojiTextTest, AListIsPooledOnceAndComesBackEmpty) {
  const auto list = emoji::ListPool<int>::Get();
  list->push_back(1);
  emoji::ListPool<int>::Release(list);
  // Filled again while pooled: the second release still empties it.
  list->push_back(2);
  emoji::ListPool<int>::Release(list);
  EXPECT_EQ(TakeLogged("already released to pool"), 1);
  EXPECT_EQ(emoji::ListPool<int>::Get(), list);
  EXPECT_THAT(*list, IsEmpty());
  // Had the second release pooled the list again, this call would hand the same list to a second
  // owner.
  EXPECT_NE(emoji::ListPool<int>::Get(), list);
}

}  // namespace
}  // namespace game
