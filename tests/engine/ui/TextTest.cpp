/*
 * Checks text from line breaking to finished pixels. Setting the text and asking for its layout is
 * enough for the tests of lines, counts and alignment; those of quads run a frame to get a mesh,
 * and those of looks read the screen back. Positions in a layout and quads in a mesh are both
 * counted in UTF-16 units, while the sources are UTF-8, so the helpers translate between them.
 */
#include <numeric>

#include "engine/base/Service.h"
#include "engine/base/Utf8.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "support/DrawingTest.h"

namespace engine {
namespace {

using testing::ElementsAreArray;

/// A white text of size 20 that fills a black screen of 100 by 100. A Chinese character is one size wide.
class TextTest : public support::DrawingTest {
 protected:
  TextTest() { text.setFontSize(20); }

  std::vector<std::string> Lines(std::string_view source) {
    text.setText(source);
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : text.layout().lines()) {
      // Line bounds are UTF-16 offsets, so each is turned into a UTF-8 prefix and the shorter cut
      // from the longer. For seven ideographs of 3 bytes, the line from 5 to 7 is the 21 byte
      // prefix without its first 15 bytes.
      lines.emplace_back(Utf16Prefix(source, line.end).substr(Utf16Prefix(source, line.first).size()));
    }
    return lines;
  }

  Rect QuadOf(size_t character) const {
    // There are four vertices for each UTF-16 unit, drawn or not; vertices 3 and 1 are the lower
    // left and upper right corners.
    const auto quad = text.mesh().vertices().subspan(4 * character, 4);
    return Rect::MinMax(Vector2(quad[3].position), Vector2(quad[1].position));
  }

  /// The red channel of the whole screen, after a frame.
  std::vector<uint8_t> Picture() {
    Step();
    const Bitmap screen = Rendering::ReadScreen();
    std::vector<uint8_t> red;
    for (size_t i = 0; i < screen.pixels.size(); i += 4) red.push_back(screen.pixels[i]);
    return red;
  }
  // The picture's brightness in whole white pixels. Only red counts, so green text adds nothing
  // and half transparent red adds half.
  int Ink() {
    const auto picture = Picture();
    return std::accumulate(picture.begin(), picture.end(), 0) / 255;
  }

  Canvas& canvas = SceneObject::New().AddComponent<Canvas>();
  Text& text = canvas.gameObject().NewChild("text").AddComponent<Text>();
};

TEST_F(TextTest, LinesBreakBetweenWordsAndIdeographs) {
  text.setTruncate(false);
  // Each case lists the expected lines, and joined they are the source. Five ideographs fill a
  // line. Spaces and line feeds stay with the line they end. A full stop may not begin a line nor
  // an opening bracket end one, so a neighbour moves along. A word too long for any line is split.
  const std::vector<std::string> cases[] = {
      {""},
      {"a\n", "\n", ""},
      {"hello ", "widest   ", "world"},
      {"一二三四五", "六七"},
      {"一二三四", "五。六"},
      {"一二三四", "（五）"},
      {"一二三四", "word"},
      {"mmmmm", "mm"},
      {"一二<b>三</b>四", "<quad size=20 width=2>"},
  };
  for (const auto& lines : cases) {
    EXPECT_THAT(Lines(std::accumulate(lines.begin(), lines.end(), std::string())), ElementsAreArray(lines));
  }
  text.setWrap(false);
  EXPECT_EQ(Lines("一二三四五六七").size(), 1U);
}

TEST_F(TextTest, CountsAndPreferredSizesFollowTheRectangle) {
  text.setText("一二三四五一二三四五一二");
  const float line = text.layout().lines()[0].height;
  EXPECT_FLOAT_EQ(text.preferredWidth(), 240);
  EXPECT_FLOAT_EQ(text.preferredHeight(), 3 * line);
  text.rectTransform().setSizeDelta({60, 2 * line});
  EXPECT_EQ(text.lineCount(), 2);
  EXPECT_EQ(text.visibleCount(), 6);
  text.setLineSpacing(2);
  // At width 60 the twelve characters need four lines. Double spacing applies to the three steps
  // between them: 1 + 3 * 2 = 7.
  EXPECT_FLOAT_EQ(text.preferredHeight(), 7 * line);
  text.rectTransform().setSizeDelta({60, 1});
  // The first line stays even when the rectangle is too low for it.
  EXPECT_EQ(text.visibleCount(), 3);
}

TEST_F(TextTest, AlignmentPlacesTheBlockAndEachLine) {
  text.setText("一二 ");
  for (int anchor = 0; anchor < 9; ++anchor) {
    text.setAlignment(static_cast<TextAnchor>(anchor));
    const TextLayout::Line line = text.layout().lines()[0];
    const std::div_t place = std::div(anchor, 3);
    // The two characters are 40 wide without the trailing space, leaving 60, or 30 for each step
    // from left to right. The anchor counts row by row from the upper left.
    EXPECT_FLOAT_EQ(line.left, -50 + 30 * place.rem);
    EXPECT_NEAR(line.top, 50 - (100 - line.height) / 2 * place.quot, 1e-4);
  }
}

TEST_F(TextTest, EveryUnitHasAQuadAndThoseOfMarkupAreEmpty) {
  // One mark stands for one UTF-16 unit: the emoji has two and draws in the first. Tags match in
  // either case and need no closing. A closing tag without an opening one, or a size that is no
  // number, is drawn as plain text.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a 汉😀z", "x.xx.x"},
      {"<b>a</B>b", "...x....x"},
      {"<color=red>a", "...........x"},
      {"<quad Size=8, Width=2>a", "x.....................x"},
      {"</b><i>", "xxxxxxx"},
      {"<size=x><<b>", "xxxxxxxxx..."},
      {"a\xFF\r\nb", "xx..x"},
  };
  for (const auto& [source, expected] : cases) {
    text.setText(source);
    Step();
    std::string drawn;
    for (int i = 0; i < text.mesh().vertexCount() / 4; ++i) drawn += QuadOf(i).IsEmpty() ? '.' : 'x';
    EXPECT_EQ(drawn, expected) << source;
  }
}

TEST_F(TextTest, TagsChangeThePicture) {
  text.setText("国");
  const int plain = Ink();
  EXPECT_GT(plain, 80);
  text.setText("<b>国</b>");
  EXPECT_GT(Ink(), plain * 1.2);
  text.setText("<size=40>国</size>");
  EXPECT_GT(Ink(), plain * 3);
  // Green, half red, green again once the inner tag closes, then white: 0 + 0.5 + 0 + 1 = 1.5
  // characters of red.
  text.setText("<color=#0f0>国<color=#ff000080>国</color>国</color>国");
  EXPECT_NEAR(Ink(), plain * 1.5, 3);
  text.setText("<quad size=30 width=2>");
  EXPECT_EQ(Ink(), 0);
  EXPECT_EQ(QuadOf(0).size(), Vector2(60, 30));
  text.setRichText(false);
  EXPECT_GT(Ink(), plain);
}

TEST_F(TextTest, UnderACanvasScaleItIsAsCrispAsALargerFont) {
  text.setText("Ag国");
  text.setFontSize(30);
  const auto large = Picture();

  // A reference of 50 on a screen of 100 doubles everything, so size 15 must match size 30
  // exactly. The small offset must be snapped to whole pixels for that.
  canvas.gameObject().AddComponent<CanvasScaler>().referenceResolution = {50, 50};
  text.setFontSize(15);
  text.rectTransform().setSizeDelta({50, 50});
  text.rectTransform().setAnchoredPosition({0.2F, 0.1F});
  EXPECT_EQ(Picture(), large);
}

TEST_F(TextTest, ATextThatFloodsTheAtlasLeavesTheOthersIntact) {
  text.setText("Ag国");
  const auto before = Picture();

  std::string ideographs;
  for (char32_t character = 0x4E00; character < 0x4F00; ++character) AppendCharacter(ideographs, character);
  auto& flood = canvas.gameObject().NewChild("flood").AddComponent<Text>();
  // Far off the screen, so the flood can change the picture only through the atlas it shares.
  flood.rectTransform().setAnchoredPosition({1000, 0});
  flood.setFontSize(250);
  flood.setWrap(false);
  flood.setText(ideographs);
  EXPECT_EQ(Picture(), before);
  EXPECT_GT(Service<GlyphAtlas>().generation(), 0U);
  EXPECT_GT(flood.mesh().vertices().back().uv.x, 0);
}

TEST_F(TextTest, HostileTextsLayOut) {
  text.setTruncate(false);
  for (const std::string_view piece :
       {"<b>", "<", "<size=1e38>w", "<quad size=nan width=inf>", "\xF0\x9F", "。", " "}) {
    std::string source;
    while (source.size() < 50'000) source += piece;
    text.setText(source);
    // Each unit must be accounted for, also with broken UTF-8, and the size must stay finite
    // despite huge, NaN and infinite tag values.
    EXPECT_EQ(text.visibleCount(), static_cast<int>(Utf16Length(source)));
    EXPECT_TRUE(text.layout().size().IsFinite());
  }
}

TEST_F(TextTest, ACorruptFontIsNamed) {
  EXPECT_THAT([] { Font("title", "not a font"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("title")));
}

}  // namespace
}  // namespace engine
