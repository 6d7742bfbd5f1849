/*
 * Runs the components that work on a UIText, frame by frame, and compares the text or the mesh
 * they leave behind. The fixture packages small localization tables, builds an object through Show
 * and steps it with Texts or Glyphs, which return one entry per frame. Time moves only by the
 * manual step, so a rate of 8 characters per second means one per frame. The current language is
 * shared static state, and tests that need a right-to-left language set it before the effect
 * plays.
 */
#include "core/CoreTest.h"
#include "core/EngineNames.h"
#include "core/tables/Localization.h"
#include "engine/base/Utf8.h"
#include "engine/platform/Input.h"
#include "engine/platform/Time.h"
#include "support/Near.h"
#include "ui/text/InputDelEmoji.h"
#include "ui/text/Register.h"
#include "ui/text/Subtitle.h"
#include "ui/text/TypeWriter.h"

namespace game {
namespace {

using support::TakeLogged;
using testing::ElementsAre;

/// Frames last an eighth of a second.
class TextEffectsTest : public CoreTest {
 protected:
  TextEffectsTest() {
    RegisterText();
    Time::setManualStep(0.125);
    WritePackaged("Datas/app.zqt", "DEFAULT_REGION=cn\nDEFAULT_LANGUAGE=zh\n");
    WritePackaged("Datas/localization_region.zqt", "code\tid\tname\tflag\tmoney\ncn\t1\t1\tflag\tCNY\n");
    WritePackaged("Datas/localization_language.zqt", "code\tid\tname\tfolder\ttranslation\nzh\t1\t1\tzh\tzh\n");
    WritePackaged("Datas/zh/localize.zqt", "id\ttext\n1\t你好\n2\t再见\n");
  }

  /// Makes a `UIText` of size 20 with further components. Lua knows the last of them as `effect`.
  void Show(std::string_view words, std::string_view components) {
    // The words are pasted into JSON without escaping, so a line break has to arrive as the two
    // characters \n, which a raw string literal gives. `components` must not be empty because a
    // comma stands before it.
    SceneObject& object = Spawn(fmt::format(
        R"({{"components": [{{"type": "UIText", "fontSize": 20, "text": "{}"}}, {}]}})", words, components));
    text = object.GetComponent<UIText>();
    SetGlobal("effect", object.components().back().get());
  }

  /// The text after each of the next frames.
  std::vector<std::string> Texts(int frames) {
    std::vector<std::string> texts;
    for (; frames > 0; --frames) {
      Step();
      texts.push_back(text->text());
    }
    return texts;
  }

  /// The opaque glyphs after each of the next frames.
  std::vector<int> Glyphs(int frames) {
    std::vector<int> counts;
    for (; frames > 0; --frames) {
      Step();
      const auto vertices = text->mesh().vertices();
      counts.push_back(0);
      for (size_t i = 0; i < vertices.size(); i += 4) {
        // Markup leaves quads whose opposite corners coincide, and glyphs still to come are
        // transparent. Neither kind is counted, so the number is what a player would see.
        counts.back() += vertices[i].color.a == 255 && vertices[i].position != vertices[i + 2].position;
      }
    }
    return counts;
  }

  Ref<UIText> text;
};

TEST_F(TextEffectsTest, ATextWithAnIdIsLocalizedAtCreation) {
  SetGlobal("text",
            Spawn(R"({"components": [{"type": "UIText", "text": "?", "localizeID": 2}]})").GetComponent<UIText>());
  EXPECT_EQ(Lua<std::string>("return text.text"), "再见");
}

// The count runs in UTF-16 units, one per frame: 0, 1, 2, 3, 4. At 2 it falls between the halves
// of 😀, so the text stays at 汉 for one more frame.
TEST_F(TextEffectsTest, TheRewritingTypeWriterNeverCutsACharacter) {
  Show("汉😀z", R"({"type": "FXTypeWriter", "playOnStart": true, "charsPerSecond": 8})");
  Lua("ends = 0; effect.myEvent:Add(function() ends = ends + 1 end)");
  EXPECT_THAT(Texts(5), ElementsAre("", "汉", "汉", "汉😀", "汉😀z"));
  EXPECT_EQ(Lua<int>("return ends"), 0);
  // The end is not reported in the frame that shows the last character, but within the next three.
  Step(3);
  EXPECT_EQ(Lua<int>("return ends"), 1);
}

// The delay of 0.125 is one frame, hence the same hidden text twice. Characters still to come stay
// in the string under a transparent colour, so the layout doesn't move, and the empty colour pair
// goes one frame after the last character.
TEST_F(TextEffectsTest, InAlphaModeTheRestStaysLaidOut) {
  Show("ab", R"({"type": "FXTypeWriter", "mode": "ALPHA", "playOnStart": true, "charsPerSecond": 8, "delay": 0.125})");
  EXPECT_THAT(Texts(5), ElementsAre("<color=#00000000>ab</color>", "<color=#00000000>ab</color>",
                                    "a<color=#00000000>b</color>", "ab<color=#00000000></color>", "ab"));
}

// Nine characters in two seconds make 4.5 per second, and after nine frames five of them stand.
TEST_F(TextEffectsTest, ATotalTimeSetsTheRateAndPlayingAgainLosesNothing) {
  Show("123456789", R"({"type": "FXTypeWriter", "playOnStart": true, "totalTime": 2})");
  Step(9);
  EXPECT_EQ(text->text(), "12345");
  // Playing again while only 12345 is visible must start from the full words; taking the visible
  // part as the source would lose 6789 for good. The listener raises an error, which has to end up
  // in the log and not stop the finish.
  Lua("effect.myEvent = function() error('listener') end; effect:Play(); effect:OnFinish()");
  EXPECT_EQ(text->text(), "123456789");
  EXPECT_EQ(TakeLogged("Error!"), 1);
  EXPECT_EQ(TakeLogged("listener"), 1);

  Localization::currentLanguage() = "ar";
  Lua("effect:Play()");
  EXPECT_THAT(Texts(1), ElementsAre("123456789"));
}

// The rate is 4 * 2 = 8 per second, one glyph per frame. The space and the bold tags use up no
// frame: a and b appear in consecutive ones.
TEST_F(TextEffectsTest, TheMeshTypeWriterCountsOnlyGlyphs) {
  Show("a <b>b</b>cd", R"({"type": "TypeWriter", "charsPerSecond": 4, "speedRatio": 2})");
  Lua("calls = ''; effect.onFinish = function() calls = calls .. 'finish ' end");
  Lua("effect.myEvent:Add(function() calls = calls .. 'event' end)");
  // Without playOnStart the text stays hidden until Play is called. Play itself only requests the
  // start, so IsPlaying is still false right after it.
  EXPECT_THAT(Glyphs(2), ElementsAre(0, 0));
  EXPECT_FALSE(Lua<bool>("effect:Play(); return effect.IsPlaying"));
  EXPECT_THAT(Glyphs(2), ElementsAre(1, 2));
  EXPECT_TRUE(Lua<bool>("return effect.IsPlaying"));
  EXPECT_THAT(Glyphs(3), ElementsAre(3, 4, 4));
  EXPECT_EQ(Lua<std::string>("return calls"), "finish event");
}

TEST_F(TextEffectsTest, TheMeshTypeWriterShowsAGlyphWholeThoughItTouchesItsNeighbours) {
  Show("abcd", R"({"type": "TypeWriter", "charsPerSecond": 1, "playOnStart": true})");
  // Ten frames at one glyph per second are enough for one glyph and too few for two.
  Step(10);
  // Markup at the pen, then a glyph that hangs from the baseline at the same pen, then one more glyph.
  const engine::Color32 white{255, 255, 255, 255};
  engine::VertexBuffer mesh;
  mesh.AddQuad({{0, 0}, {0, 0}}, {}, white);
  // This quad covers y from -10 to 0, so one corner lies at (0, 0), exactly on the collapsed
  // markup quad. Its four vertices must still be shown together, and the markup must not use up
  // the single glyph allowed.
  mesh.AddQuad({{0, -10}, {10, 10}}, {}, white);
  mesh.AddQuad({{10, -10}, {10, 20}}, {}, white);
  text->GetComponent<TypeWriter>()->ModifyMesh(mesh);
  std::vector<int> alphas;
  for (const engine::Vertex& vertex : mesh.vertices().subspan(4)) alphas.push_back(vertex.color.a);
  EXPECT_THAT(alphas, ElementsAre(255, 255, 255, 255, 0, 0, 0, 0));
}

TEST_F(TextEffectsTest, InPersianTheMeshTypeWriterShowsAllAtOnceAndMayBeDestroyedByItsCallback) {
  Localization::currentLanguage() = "fa";
  Show("abcdef", R"({"type": "TypeWriter", "charsPerSecond": 1, "playOnStart": true})");
  EXPECT_THAT(Glyphs(1), ElementsAre(6));
  // In this language Play finishes before it returns, so the callback destroys the type writer
  // while its own method is still running. The extra frame afterwards would show a leftover use of
  // the destroyed component.
  Lua("effect.onFinish = function() Engine.SceneObject.DestroyImmediate(effect.gameObject) end; effect:Play()");
  EXPECT_FALSE(text);
  Step();
}

TEST_F(TextEffectsTest, ATypeWriterWhoseEndPlaysItAgainStopsWithAWarningAndNoError) {
  // Its calls are skipped for standing too deep, which is no listener's failure.
  Localization::currentLanguage() = "fa";
  const auto self = [](const char* type, const char* method) {
    return fmt::format(R"({{"target": {{"ref": ""}}, "component": "{}", "method": "{}"}})", type, method);
  };
  const std::pair<const char*, std::string> cases[] = {
      {"TypeWriter", self("TypeWriter", "Play")},
      {"FXTypeWriter", self("FXTypeWriter", "Play") + ", " + self("FXTypeWriter", "OnFinish")},
  };
  for (const auto& [type, calls] : cases) {
    SCOPED_TRACE(type);
    Show("ab", fmt::format(R"({{"type": "{}", "myEvent": [{}]}})", type, calls));
    Lua("ends = 0; effect.myEvent:Add(function() ends = ends + 1 end); effect:Play(); effect:OnFinish()");
    // The added listener runs at each nested end, including the last one, where the bound calls
    // are skipped. That gives one more than the depth limit.
    EXPECT_EQ(Lua<int>("return ends"), engine::EventBase::kDeepestCalls + 1);
    EXPECT_EQ(TakeLogged(fmt::format("The calls bound to myEvent of {} ", type)), 1);
    EXPECT_EQ(TakeLogged("Error!"), 0);
    EXPECT_EQ(text->text(), "ab");
  }
}

// The type writer writes 100 * 0.125 = 12 characters per frame, so a line is complete as soon as
// it gets any. Its own text "own" wins over the localized one for the first line.
TEST_F(TextEffectsTest, SubtitlesComeAtTheirTimes) {
  Show("", R"({"type": "FXTypeWriter", "charsPerSecond": 100},
              {"type": "Subtitle", "localizedID": [1, 2, 1], "timeStamp": [1, 3], "text": ["own"]})");
  Step();
  const auto texts = Texts(28);
  EXPECT_THAT((std::array{texts[7], texts[9], texts[22], texts[23], texts[25]}),
              ElementsAre("", "own", "own", "", "再见"));
  EXPECT_EQ(TakeLogged("time stamp of line 2"), 1);
}

TEST_F(TextEffectsTest, BoldOverdrawsTheTaggedPartsOrEverything) {
  Show("ab", R"({"type": "BoldTextEffect", "Alpha": 0.5, "Strength": 2})");
  Step();
  // Without tags both glyphs are made bold: four quads each, with six vertices per quad.
  EXPECT_EQ(text->mesh().vertexCount(), 2 * 6 * 4);

  // Unpaired tags at the end are removed from the text too. Only b and d lie within a pair, so the
  // mesh has four glyphs and two further quads for each of these two.
  text->gameObject().SendMessage("SetText", std::string("汉<b>b</b>c<b>d</b></b><b>"));
  Step();
  EXPECT_EQ(text->text(), "汉bcd");
  ASSERT_EQ(text->mesh().vertexCount(), (4 + 2 * 2) * 6);
  std::vector<int> alphas;
  for (size_t quad = 0; quad < 8; ++quad) alphas.push_back(text->mesh().vertices()[6 * quad].color.a);
  // The four values of 255 are the glyphs themselves. The copies are dimmed by Alpha: 255 * 0.5
  // gives 127, and half of that again gives 63.
  EXPECT_THAT(alphas, ElementsAre(255, 63, 255, 63, 255, 127, 255, 127));
}

TEST_F(TextEffectsTest, AGradientShadesEachGlyphWhileItIsEnabled) {
  Show("ab", R"({"type": "UIGradient"})");
  Step();
  Lua("effect.bottomColor = Engine.Color32.New(0, 9, 0, 255)");
  const auto greens = [&] {
    Step();
    std::vector<int> values;
    for (const engine::Vertex& vertex : text->mesh().vertices()) values.push_back(vertex.color.g);
    return values;
  };
  // A quad lists its two upper vertices first, so each glyph runs from 255 at the top to 9 at the
  // bottom.
  EXPECT_THAT(greens(), ElementsAre(255, 255, 9, 9, 255, 255, 9, 9));
  Lua("effect.enabled = false");
  EXPECT_THAT(greens(), testing::Each(255));
}

TEST_F(TextEffectsTest, VerticalTextRunsInColumnsFromTheRight) {
  Show(R"(一二\n三)", R"({"type": "VirticalText", "spacing": 1.5})");
  Step();
  // Index 2 is the line break, which keeps a quad of its own and is skipped here. Going down costs
  // 20 * 1.5 = 30, from 40 to 10, and the next column stands 20 further left.
  for (const auto& [character, centre] :
       {std::pair{size_t{0}, Vector3(40, 40, 0)}, {1, {40, 10, 0}}, {3, {20, 40, 0}}}) {
    const auto quad = text->mesh().vertices().subspan(4 * character);
    EXPECT_TRUE(support::Near((quad[0].position + quad[2].position) / 2, centre));
  }
}

TEST_F(TextEffectsTest, AnInputFieldDropsEmojiAndIsMirrored) {
  Show("", R"({"type": "InputField"}, {"type": "InputDelEmoji", "tex1": {"ref": ""}})");
  text->GetComponent<engine::InputField>()->Activate();
  // ➰ and ➱ are neighbouring code points, so this pins the exact end of the range that is dropped.
  engine::InputFeed::Text("a😀汉✂➰➱");
  EXPECT_THAT(Texts(1), ElementsAre("a汉➱"));
  text->GetComponent<InputDelEmoji>()->ClearPatterns("");
  engine::InputFeed::Text("😀");
  EXPECT_THAT(Texts(1), ElementsAre("a汉➱😀"));
}

TEST_F(TextEffectsTest, APasteIntoAnInputFieldIsFilteredAsTypingIsAndMirroredOnce) {
  Show("", R"({"type": "InputField", "characterLimit": 9}, {"type": "InputDelEmoji", "tex1": {"ref": ""}})");
  auto& input = *text->GetComponent<engine::InputField>();
  int mirrored = 0;
  input.onValueChanged.Add([&](const std::string&) { ++mirrored; });
  const auto paste = [&](std::string_view typed, bool whole) {
    input.setText("左右");
    input.Activate();
    input.setCaretPosition(1);
    Step();
    // Reset only after the starting text has settled, so that changes made by the setup aren't
    // counted.
    mirrored = 0;
    for (size_t next = 0, from = 0; next < typed.size(); from = next) {
      // NextCharacter moves `next` past one whole character, so typing never hands over part of a
      // UTF-8 sequence.
      if (!whole) engine::NextCharacter(typed, next);
      next = whole ? typed.size() : next;
      engine::InputFeed::Text(std::string(typed.substr(from, next - from)));
      Step();
    }
    input.Deactivate();
    return std::pair{text->text(), input.caretPosition()};
  };
  const std::string_view typed = "a😀汉✂b➰c➱😃defgh";
  EXPECT_EQ(paste(typed, true), paste(typed, false));
  // Dropped emoji must not use up the limit: 9 less the 2 characters already there leaves room for
  // 7, a汉bc➱de. The caret moves from 1 to 8.
  EXPECT_EQ(paste(typed, true), std::pair(std::string("左a汉bc➱de右"), 8));
  EXPECT_EQ(mirrored, 1);
}

}  // namespace
}  // namespace game
