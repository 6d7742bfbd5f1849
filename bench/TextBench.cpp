#include "Marks.h"
#include "RunningGame.h"
#include "engine/ui/Canvas.h"
#include "ui/text/EmojiText.h"

namespace {

using namespace engine;

constexpr const char* kItem = R"({"components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "UIButton"}]})";

/// A running game with a chat text that shows all of its lines.
struct Chat {
  Chat() {
    game.EnterSetupScene();
    text = SceneObject::New().AddComponent<Canvas>().gameObject().NewChild("chat").AddComponent<game::EmojiText>();
    text->rectTransform().setSizeDelta({400, 100});
    text->setTruncate(false);
  }

  /// Lays a text out and places its items.
  void Say(std::string_view words) {
    text->setText(words);
    game.Step();
    game.Step();
  }

  bench::RunningGame game{
      {{"assets/emoji/emojiface/Face_1.prefab", kItem}, {"assets/emoji/emojiprefab/DummyImage.prefab", kItem}}};
  Ref<game::EmojiText> text;
};

/// Active or not.
size_t CountItems(const Chat& chat) {
  return chat.text->gameObject().GetComponentsInChildren<Image>(true).size() +
         game::EmojiMgr::Ins()->gameObject().GetComponentsInChildren<Image>(true).size();
}

MARK(TaggedTextAgain) {
  Chat chat;
  const auto talk = [&] {
    for (const char* words :
         {"你好<t=1,1><t=1,1> see <t=4,7,this link,00ff00>", "plain", "<t=4,8,那里,ff0000><t=1,1>"}) {
      chat.Say(words);
    }
  };
  talk();
  const size_t warm = CountItems(chat);
  if (warm == 0) return state.SkipWithError("no item was placed");
  for (int round = 0; round < 100; ++round) talk();
  bench::AtMost(state, "A tagged text laid out again: scene objects made", static_cast<double>(CountItems(chat) - warm),
                0);
}

MARK(HostileChat) {
  Chat chat;
  double worst = 0;
  for (const char* piece : {"word ", "汉", "w", "<", "<b><color=red>x", "<t=", "<t=1,1>", "<t=4,1,link,fff>"}) {
    const auto say = [&](int times) {
      std::string words;
      for (int i = 0; i < times; ++i) words += piece;
      return [&chat, words] {
        chat.Say(words);
        chat.Say("");
      };
    };
    worst = std::max(worst, bench::Ratio(say(10'000), say(1'000)) / 10);
  }
  bench::AtMost(state, "A chat text ten times as long: time for each character, worst of eight kinds", worst, 2.5);
}

}  // namespace
