/*
 * Measures the chat's text and its input field inside a running game: whether a text laid out
 * again makes new objects, and whether the time for long texts and long pastes grows faster than
 * their length. `Chat` and `ChatInput` each set up a game with one control and drive it by
 * stepping frames.
 */
#include "Marks.h"
#include "RunningGame.h"
#include "engine/base/Utf8.h"
#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/InputField.h"
#include "ui/text/EmojiText.h"
#include "ui/text/InputDelEmoji.h"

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

  // The packed game holds both emoji prefabs, each with an image, and images are what `CountItems`
  // counts.
  bench::RunningGame game{
      {{"assets/emoji/emojiface/Face_1.prefab", kItem}, {"assets/emoji/emojiprefab/DummyImage.prefab", kItem}}};
  Ref<game::EmojiText> text;
};

/// Active or not.
size_t CountItems(const Chat& chat) {
  // An item that moves between the text and the emoji manager leaves the sum as it is, so the sum
  // rises only when there are more images than before.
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
  // The first round makes the objects that the three texts need; the hundred rounds after it
  // should get by with those.
  talk();
  const size_t warm = CountItems(chat);
  // Without this check, a text that never placed an item would give 0 - 0 = 0 and meet the mark.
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
      // The words are put together before the timing starts and kept by value, since `words` ends
      // with this call.
      return [&chat, words] {
        chat.Say(words);
        // Emptying the text makes the next round start from the same state, with the words as a
        // change again.
        chat.Say("");
      };
    };
    // Ten times the pieces in ten times the time gives 10 / 10 = 1, while time that grows with the
    // square of the length gives 100 / 10 = 10. The mark of 2.5 thus allows 25 times the time.
    worst = std::max(worst, bench::Ratio(say(10'000), say(1'000)) / 10);
  }
  bench::AtMost(state, "A chat text ten times as long: time for each character, worst of eight kinds", worst, 2.5);
}

/// A chat's input field, which keeps emoji out, and a text that mirrors it.
struct ChatInput {
  ChatInput() {
    SceneObject& box = SceneObject::New().AddComponent<Canvas>().gameObject().NewChild("input");
    field = box.AddComponent<InputField>();
    field->rectTransform().setSizeDelta({400, 50});
    field->setTextComponent(&box.NewChild("Text").AddComponent<Text>());
    box.AddComponent<game::InputDelEmoji>().tex1 = &box.NewChild("Mirror").AddComponent<Text>();
    game.Step();
  }

  /// The seconds of the frame that takes a paste of `text` into the empty field, handed over as a window does: in
  /// pieces of whole characters that fit its events.
  double Paste(std::string_view text) {
    constexpr size_t kPieceBytes = 31;
    // Emptying and activating the field get a frame of their own, so that the timed one does not
    // pay for them.
    field->setText("");
    field->Activate();
    game.Step();
    std::string piece;
    for (size_t next = 0; next < text.size();) {
      const size_t from = next;
      NextCharacter(text, next);
      // A character that would overfill the piece starts the next one. With the text of
      // `PastedText` the first piece has exactly 31 bytes, and the second ends at 30, as the next
      // character takes three.
      if (piece.size() + (next - from) > kPieceBytes) InputFeed::Text(std::exchange(piece, {}));
      piece.append(text.substr(from, next - from));
    }
    InputFeed::Text(std::move(piece));
    // Only one round is timed: the first step takes the input, and the quickest of several would
    // be a frame with nothing left to paste.
    return bench::Seconds([&] { game.Step(); }, 1);
  }

  bench::RunningGame game;
  Ref<InputField> field;
};

/// `bytes` of mixed text without emoji.
std::string PastedText(size_t bytes) {
  constexpr std::string_view kPiece = "paste 粘贴 ";
  std::string text;
  while (text.size() + kPiece.size() <= bytes) text += kPiece;
  // The piece has 13 bytes, so 16,384 bytes are 1,260 pieces and four times `x`. The length is
  // exact and no character is cut.
  return text.append(bytes - text.size(), 'x');
}

MARK(PastedText) {
  ChatInput input;
  constexpr size_t kShort = 16 << 10;
  constexpr size_t kLong = 256 << 10;
  // Each time is divided by its own bytes: equal cost for each byte gives 1, and cost that grows
  // with the square of the length gives 16.
  const double perByte = input.Paste(PastedText(kLong)) / kLong / (input.Paste(PastedText(kShort)) / kShort);
  if (input.field->text().size() != kShort) return state.SkipWithError("the paste did not arrive whole");
  bench::AtMost(state, "A paste 16 times as long into a chat's input field: time for each byte", perByte, 2);
}

}  // namespace
