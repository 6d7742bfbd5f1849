/*
 * Builds small trees of UI objects and checks where they are laid out, what is drawn and what a
 * point hits. A test usually puts boxes under the fixture's canvas, runs a frame with Step, and
 * then compares pixels through Shows or Pixel. Hit tests read the tree directly, so some of them
 * are made before the next frame is drawn. Positions count from the lower left corner, and many
 * probes sit just inside or just outside an edge, so that a small error in layout or clipping
 * shows.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "support/DrawingTest.h"
#include "support/Near.h"

namespace engine {
namespace {

using support::Near;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// An overlay canvas on a black screen of 100 by 100.
class CanvasTest : public support::DrawingTest {
 protected:
  /// An image that covers `area` of its parent, measured from the parent's lower left corner.
  static Image& Box(Component& parent, std::string_view name, Rect area, Color color = Color::white()) {
    auto& image = parent.gameObject().NewChild(name).AddComponent<Image>();
    RectTransform& rect = image.rectTransform();
    // Offsets are measured from the anchors. With both anchors on the parent's lower left corner,
    // the two offsets are simply the corners of `area`, and the box keeps its size when the parent
    // grows.
    rect.setAnchorMin({});
    rect.setAnchorMax({});
    rect.setOffsetMin(area.min());
    rect.setOffsetMax(area.max());
    image.setColor(color);
    return image;
  }

  /// Three by three pixels: a blue centre in a red frame.
  static AssetRef<Sprite> Framed() {
    const auto texture = Texture::New(3, 3);
    // Point filtering keeps the colours from blending when the sprite is stretched, so a probe
    // near a border reads pure red or pure blue.
    texture->filterMode = FilterMode::Point;
    for (int i = 0; i < 9; ++i) texture->SetPixel(i % 3, i / 3, i == 4 ? Color::blue() : Color::red());
    return Sprite::New(*texture, {0, 0, 3, 3}, {}, 10, {1, 1, 1, 1});
  }

  // Gives the names of the objects under a point, front to back. The default mask of -1 has all
  // bits set, so it filters out no layer.
  static std::vector<std::string> HitsAt(Vector2 point, int layerMask = -1) {
    std::vector<UiHit> hits;
    HitTestUi(point, hits, layerMask);
    std::vector<std::string> names;
    for (const UiHit& hit : hits) names.push_back(hit.object->name);
    return names;
  }

  Canvas& canvas = SceneObject::New("Canvas").AddComponent<Canvas>();
};

TEST_F(CanvasTest, RectanglesHangInTheirParentsAndFollowThem) {
  // The anchors span 100 by 50 of the canvas, and sizeDelta shrinks that to 80 by 40. The pivot is
  // the top left corner, which lies at (0, 50) plus (5, -2), so the panel reaches from (5, 8) to
  // (85, 48).
  SceneObject& panel = Spawn(R"({"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
      "anchorMax": [1, 0.5], "pivot": [0, 1], "anchoredPosition": [5, -2], "sizeDelta": [-20, -10]}],
      "children": [{"name": "Pin", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0]}]}]})",
                             &canvas.transform());
  RectTransform& rect = *RectTransform::Of(panel);
  EXPECT_THAT(rect.GetWorldCorners(),
              ElementsAre(Vector3(5, 8, 0), Vector3(5, 48, 0), Vector3(85, 48, 0), Vector3(85, 8, 0)));
  EXPECT_EQ(rect.offsetMin(), Vector2(5, 8));
  EXPECT_EQ(rect.offsetMax(), Vector2(-15, -2));

  // The panel's width is now 200 - 20 = 180, which moves its right edge to 185. The pin is
  // anchored to the lower right corner and has to move along, though nothing touched it directly.
  Screen::Resize(200, 100);
  CanvasUpdate::Run();
  EXPECT_EQ(panel.FindChild("Pin")->transform().position(), Vector3(185, 8, 0));

  // The pivot's anchor point is still (0, 50), so a world position of (20, 30) reads back as (20,
  // -20). Local coordinates start at the pivot, which is why a rect that hangs from its top edge
  // has a y of -40.
  rect.setPosition({20, 30, 0});
  EXPECT_EQ(rect.anchoredPosition(), Vector2(20, -20));
  rect.SetSize(0, 50);
  EXPECT_EQ(rect.rect(), Rect(0, -40, 50, 40));
  EXPECT_EQ(rect.ScreenPointToLocal({25, 20}, nullptr), Vector2(5, -10));
}

TEST_F(CanvasTest, AScriptBuildsAnImageAndCannotBreakIt) {
  // The new object gets its 20 by 20 size around the middle of the canvas, so it covers 40 to 60:
  // the probe at 50 is inside and the one at 65 is outside.
  Lua(R"(local object = Engine.SceneObject.New("Made")
         image = object:AddComponent(Engine.Image)
         image.color = Engine.Color.New(0, 1, 0, 1)
         object.transform:SetParent(Engine.SceneObject.Find("Canvas").transform, false)
         object.transform.sizeDelta = Engine.Vector2.New(20, 20))");
  Step();
  EXPECT_TRUE(Shows(50, 50, Color::green()));
  EXPECT_TRUE(Shows(65, 50, Color::black()));

  // 0/0 is NaN. As a size it is refused with an error that names the object, so a script's author
  // can find it.
  EXPECT_THAT(LuaError("image.transform.sizeDelta = Engine.Vector2.New(0/0, 1)"), HasSubstr("Made"));
  // These values are accepted without an error, but 1e38 times a parent size of 100 overflows a
  // float. Drawing and hit testing then merely have to get through it, so the result is not
  // compared with anything.
  Lua(R"(image.fillAmount = 0/0
         image.transform.anchorMax = Engine.Vector2.New(1e38, 1e38)
         image.transform.localScale = Engine.Vector3.New(1e38, 1e38, 1))");
  Step();
  HitsAt({50, 50});
}

TEST_F(CanvasTest, TheScalerKeepsTheReferenceWidthOrHeight) {
  auto& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
  scaler.referenceResolution = {50, 25};
  Box(canvas, "box", {0, 0, 10, 10});
  // The screen is 2 times the reference width and 4 times its height. Matching the width gives a
  // canvas of 50 by 50 units and a box 20 pixels wide; matching the height gives 25 by 25 units
  // and 40 pixels.
  for (const auto& [match, scale] : {std::pair{0.0F, 2}, {1.0F, 4}}) {
    scaler.matchWidthOrHeight = match;
    Step();
    EXPECT_EQ(canvas.rectTransform().sizeDelta(), Vector2(100, 100) / static_cast<float>(scale));
    EXPECT_TRUE(Shows(10 * scale - 1, 1, Color::white()));
    EXPECT_TRUE(Shows(10 * scale, 1, Color::black()));
  }
}

TEST_F(CanvasTest, ACameraCanvasCoversTheViewWhereverTheCameraIs) {
  auto& camera = SceneObject::New().AddComponent<Camera>();
  // An arbitrary position and rotation show that the canvas is placed relative to the camera: the
  // box must appear at the same pixels as on an overlay, in both projections.
  camera.transform().setPosition({300, -20, 7});
  camera.transform().setEulerAngles({20, 70, 10});
  canvas.setCamera(&camera);
  canvas.gameObject().setLayer(5);
  Box(canvas, "box", {10, 10, 20, 20});
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    Step();
    EXPECT_TRUE(Shows(11, 28, Color::white()));
    EXPECT_TRUE(Shows(31, 28, Color::black()));
    EXPECT_THAT(HitsAt({11, 28}), ElementsAre("box"));
    EXPECT_THAT(HitsAt({31, 28}), IsEmpty());
  }
  // Clearing bit 5 hides the canvas's layer from the camera, and what the camera does not draw
  // must not be hit either.
  camera.cullingMask = ~(1 << 5);
  Step();
  EXPECT_TRUE(Shows(20, 20, Color::black()));
  EXPECT_THAT(HitsAt({20, 20}), IsEmpty());
}

TEST_F(CanvasTest, APanelWithItsOwnCanvasKeepsItsShapeWhenItIsPutUnderAnother) {
  SceneObject& panel = Spawn(R"({"components": [{"type": "RectTransform", "sizeDelta": [40, 20]}, {"type": "Canvas"},
                                                {"type": "Image"}]})");
  // The panel lives through one frame as a root canvas before it is nested. Afterwards it must
  // have its own 40 by 20 shape again, centred on the screen, so its right edge is at 70.
  Step();
  panel.transform().SetParent(&canvas.transform());
  Step();
  EXPECT_TRUE(Shows(69, 59, Color::white()));
  EXPECT_TRUE(Shows(71, 59, Color::black()));
}

TEST_F(CanvasTest, DrawingAndHitsFollowTheTreeAndTheSortingOrders) {
  Image& red = Box(canvas, "red", {0, 0, 50, 50}, Color::red());
  Image& green = Box(canvas, "green", {0, 0, 50, 50}, Color::green());
  // The hit is checked before Step, so hit testing must see a change of order at once, without
  // waiting for a frame.
  const auto expectOnTop = [&](const Image& top) {
    EXPECT_EQ(HitsAt({10, 10}).at(0), top.name());
    Step();
    EXPECT_TRUE(Shows(10, 10, top.color()));
  };
  expectOnTop(green);
  green.transform().SetAsFirstSibling();
  expectOnTop(red);

  auto& nested = green.gameObject().AddComponent<Canvas>();
  // A sorting order on a nested canvas has no effect until overrideSorting is set, so red stays in
  // front here.
  nested.setSortingOrder(1);
  expectOnTop(red);
  nested.setOverrideSorting(true);
  expectOnTop(green);
  nested.setEnabled(false);
  expectOnTop(red);

  auto& other = SceneObject::New().AddComponent<Canvas>();
  // A lower order puts this whole canvas behind the first one, even though it was created later.
  other.setSortingOrder(-1);
  Image& blue = Box(other, "blue", {0, 0, 50, 50}, Color::blue());
  expectOnTop(red);
  // Green still belongs to the first canvas, which sorts in front. That blue comes out on top
  // shows that disabling the nested canvas removed green altogether, rather than merely resetting
  // its order.
  red.transform().SetParent(&other.transform());
  red.transform().SetAsFirstSibling();
  expectOnTop(blue);
  blue.gameObject().DestroyImmediate();
  expectOnTop(red);
}

TEST_F(CanvasTest, MasksCutDrawingAndHits) {
  Image& outer = Box(canvas, "outer", {20, 20, 40, 40}, Color::clear());
  Image& inner = Box(outer, "inner", {20, 0, 60, 40}, Color::clear());
  Box(inner, "content", {-100, -100, 300, 300});
  // The two mask images are transparent but would still be hit. Switching that off leaves the
  // content as the sole candidate, so a hit list has one entry or none.
  outer.raycastTarget = inner.raycastTarget = false;
  outer.gameObject().AddComponent<RectMask2D>();
  inner.gameObject().AddComponent<RectMask2D>();
  const auto expectShown = [&](int x, bool shown) {
    EXPECT_TRUE(Shows(x, 30, shown ? Color::white() : Color::black()));
    EXPECT_EQ(HitsAt({static_cast<float>(x) + 0.5F, 30}).size(), shown ? 1U : 0U) << x;
  };
  Step();
  // The outer mask covers x from 20 to 60 and the inner one from 40 to 100. The content is larger
  // than both, so just their overlap remains, columns 40 to 59.
  for (const int x : {39, 40, 59, 60}) expectShown(x, x >= 40 && x < 60);
  // Widening the outer mask to 70 changes neither the inner mask nor the content, yet the cut of
  // the content has to be worked out again.
  outer.rectTransform().setOffsetMax({70, 60});
  Step();
  expectShown(65, true);
}

TEST_F(CanvasTest, MovedImagesKeepTheOrderOfTheTreeAndTheCutOfTheirMasks) {
  Image& list = Box(canvas, "list", {0, 0, 100, 100}, Color::clear());
  Box(list, "red", {0, 0, 50, 50}, Color::red());
  Image& green = Box(list, "green", {0, 0, 50, 50}, Color::green());
  Step();
  ASSERT_TRUE(Shows(10, 10, Color::green()));
  // The anchored position places the pivot, here the box's centre, so green now covers 5 to 55. At
  // (10, 10) both boxes overlap and red wins as the later sibling; (52, 52) lies outside red.
  green.rectTransform().setAnchoredPosition({30, 30});
  green.transform().SetAsFirstSibling();
  Step();
  EXPECT_TRUE(Shows(10, 10, Color::red()));
  EXPECT_TRUE(Shows(52, 52, Color::green()));

  Image& window = Box(canvas, "window", {60, 60, 20, 20}, Color::clear());
  window.gameObject().AddComponent<RectMask2D>();
  Box(window, "content", {-60, -60, 100, 100}, Color::blue());
  Step();
  ASSERT_TRUE(Shows(70, 70, Color::blue()));
  // The mask moves from 60..80 to 70..90. The content would fill both (65, 65) and (85, 85) on its
  // own, so the two probes show that the cut moved with the window.
  window.rectTransform().setAnchoredPosition({80, 80});
  Step();
  EXPECT_TRUE(Shows(85, 85, Color::blue()));
  EXPECT_TRUE(Shows(65, 65, Color::black()));
}

TEST_F(CanvasTest, GroupsFadeAndLetHitsThroughAndLayersFilterThem) {
  Image& back = Box(canvas, "back", {0, 0, 50, 50}, Color::clear());
  Image& front = Box(canvas, "front", {0, 0, 50, 50});
  back.gameObject().setLayer(5);
  // A fully transparent image still takes hits, which is why "back" is listed at all.
  EXPECT_THAT(HitsAt({10, 10}), ElementsAre("front", "back"));
  EXPECT_THAT(HitsAt({10, 10}, 1 << 5), ElementsAre("back"));

  auto& window = SceneObject::New().AddComponent<CanvasGroup>();
  canvas.transform().SetParent(&window.transform());
  auto& own = front.gameObject().AddComponent<CanvasGroup>();
  own.setAlpha(0.5F);
  own.setBlocksRaycasts(false);
  Step();
  // The first Step has already drawn the image with its own group, so the outer alpha and the tint
  // must reach an existing picture. White tinted red at 0.5 times 0.5 over black gives 0.25 red.
  window.setAlpha(0.5F);
  front.setTint(Color::red());
  Step();
  EXPECT_TRUE(Shows(10, 10, {0.25F, 0, 0}));
  EXPECT_THAT(HitsAt({10, 10}), ElementsAre("back"));
}

TEST_F(CanvasTest, ASlicedImageKeepsItsBorders) {
  Image& image = Box(canvas, "box", {0, 0, 100, 100});
  image.setSprite(Framed());
  Step();
  // Stretched whole, a texel is about 33 pixels wide, so column 12 is still in the frame. Sliced,
  // the border keeps its native 10 units: column 9 is red, column 12 is past it, and row 91 is in
  // the top border.
  EXPECT_TRUE(Shows(12, 50, Color::red()));
  image.setDrawMode(ImageDrawMode::Sliced);
  Step();
  EXPECT_TRUE(Shows(9, 50, Color::red()));
  EXPECT_TRUE(Shows(12, 88, Color::blue()));
  EXPECT_TRUE(Shows(50, 91, Color::red()));
  image.SetNativeSize();
  EXPECT_EQ(image.rectTransform().rect().size(), Vector2(30, 30));
}

TEST_F(CanvasTest, AFilledImageShowsItsShare) {
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    std::string_view quarters;  ///< Top left, top right, bottom left, bottom right.
  };
  using enum FillMethod;
  Image& image = Box(canvas, "box", {0, 0, 100, 100});
  image.setDrawMode(ImageDrawMode::Filled);
  // Origin 2 of a radial fill starts at the top: a clockwise quarter covers the top right, and
  // three anticlockwise quarters leave just that one empty.
  for (const Case& c : {Case{Horizontal, 0, true, 0.5F, "x.x."}, Case{Horizontal, 1, true, 0.5F, ".x.x"},
                        Case{Vertical, 0, true, 0.5F, "..xx"}, Case{Radial, 2, true, 0.25F, ".x.."},
                        Case{Radial, 2, false, 0.75F, "x.xx"}, Case{Radial, 0, true, 0, "...."}}) {
    image.setFillMethod(c.method);
    image.setFillOrigin(c.origin);
    image.setFillClockwise(c.clockwise);
    image.setFillAmount(c.amount);
    Step();
    std::string quarters;
    // The probes sit close to the corners, where i % 2 picks the column and i / 2 the row,
    // starting at the top.
    for (int i = 0; i < 4; ++i) quarters += Pixel(i % 2 ? 97 : 2, i / 2 ? 2 : 97).r > 0.5F ? 'x' : '.';
    EXPECT_EQ(quarters, c.quarters);
  }
}

TEST_F(CanvasTest, ARawImageShowsWhatACameraDrawsThroughItsMaterial) {
  auto& camera = SceneObject::New().AddComponent<Camera>();
  camera.backgroundColor = Color::yellow();
  camera.targetTexture = Make<RenderTexture>(8, 8, false);
  auto& image = canvas.gameObject().NewChild("view").AddComponent<RawImage>();
  image.setTexture(camera.targetTexture);
  Step();
  EXPECT_TRUE(Shows(50, 50, Color::yellow()));

  // The default material is copied before it is coloured, so the cyan stays with this image. Cyan
  // removes the red from yellow, which leaves green.
  const auto material = Material::Default(shaders::kSprite).Copy();
  material->setColor(Color::cyan());
  image.setMaterial(material);
  Step();
  EXPECT_TRUE(Shows(50, 50, Color::green()));
}

TEST_F(CanvasTest, RowsShareBatchesUnlessThatWouldChangeThePicture) {
  const auto sprite = Framed();
  // The rows are 25 high and 30 apart, so they do not overlap. The three backgrounds can therefore
  // go into one draw call and the three icons into a second, although the tree alternates between
  // them.
  for (const float y : {0.0F, 30.0F, 60.0F}) {
    Box(Box(canvas, "row", {0, y, 100, 25}), "icon", {0, 0, 24, 24}).setSprite(sprite);
  }
  Step();
  EXPECT_EQ(Rendering::drawCalls(), 2);
  // The cover overlaps icons that are drawn in the second batch. Joining the backgrounds' batch
  // would put it beneath them, so it needs a third call.
  Box(canvas, "cover", {0, 0, 50, 50}, Color::green());
  Step();
  EXPECT_EQ(Rendering::drawCalls(), 3);
  EXPECT_TRUE(Shows(12, 12, Color::green()));
}

TEST_F(CanvasTest, OnlyWhatChangedItsShapeIsRebuilt) {
  Image& moved = Box(canvas, "moved", {0, 0, 10, 10});
  Image& resized = Box(canvas, "resized", {50, 0, 10, 10});
  canvas.gameObject().NewChild("label").AddComponent<Text>().setText("idle");
  Step();
  // The counter runs on, so the test compares differences. The baseline is taken after the first
  // frame has built the meshes.
  const long before = CanvasUpdate::meshesRebuilt();
  Step(2);
  // A change of position alone must not rebuild a mesh, and two changes of size within one frame
  // count as a single rebuild. Idle frames and the untouched label add nothing.
  moved.rectTransform().setAnchoredPosition({20, 20});
  resized.rectTransform().setSizeDelta({20, 20});
  resized.rectTransform().setSizeDelta({30, 30});
  Step();
  EXPECT_EQ(CanvasUpdate::meshesRebuilt() - before, 1);
  EXPECT_TRUE(Shows(20, 20, Color::white()));
  EXPECT_TRUE(Shows(5, 5, Color::black()));
}

}  // namespace
}  // namespace engine
