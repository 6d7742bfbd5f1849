/*
 * Plays a small two-bone arm through its animations and checks the outcome both as drawn pixels
 * and as bone values. The constructor loads good data into a UiSkeleton under a canvas; tests then
 * set animations on numbered tracks, from C++ or Lua, and step frames. Load can be called again to
 * swap in other data, which is how broken input is tried.
 */
#include "engine/animation/skeleton/UiSkeleton.h"
#include "engine/platform/Time.h"
#include "support/DrawingTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

// Atlas rows count downwards while texture rows count upwards, so red, the upper half here, is
// pixel row 1 in Load.
constexpr auto kAtlas = R"({"size": [20, 20], "regions": {"red": [0, 0, 20, 10], "green": [0, 10, 20, 10]}})";
constexpr auto kArm = R"({
  "bones": [{"name": "shoulder"}, {"name": "hand", "parent": "shoulder", "position": [30, 0]}],
  "slots": [{"name": "glove", "bone": "hand", "region": "red"}],
  "animations": {
    "raise": {"bones": {"shoulder": {"rotation": [[0, 0], [1, 90]]}}},
    "reach": {"bones": {"hand": {"position": [[0, [8, 0]]]}}},
    "blink": {"slots": {"glove": {"region": [[0.25, "green"], [0.5, ""]]}}}}})";

/// The skeleton's origin is the middle of the screen, and frames last an eighth of a second.
class SkeletonTest : public support::DrawingTest {
 protected:
  SkeletonTest() {
    // The graphic member is already spawned when this body runs, so Load can use it.
    Time::setManualStep(0.125);
    Load(kArm, kAtlas);
  }

  void Load(const char* skeleton, const char* atlas) {
    const AssetRef<Texture> page = Texture::New(1, 2);
    // Point filtering keeps the two colours from blending on a page of one by two pixels.
    page->filterMode = FilterMode::Point;
    page->SetPixel(0, 1, Color::red());
    page->SetPixel(0, 0, Color::green());
    SkeletonAsset asset{Make<TextAsset>(skeleton), Make<TextAsset>(atlas), Material::Default(shaders::kSprite).Copy()};
    asset.skeleton->name = "arm";
    asset.material->setMainTexture(page);
    asset.mixes = {{"raise", "reach", 0.5}};
    graphic.skeletonAsset = asset;
    // Initialize comes after the assignment because it builds the state from the asset.
    graphic.Initialize();
  }
  const SkeletonPose& pose() const { return graphic.state()->pose(); }

  UiSkeleton& graphic =
      *Spawn(R"({"components": [{"type": "Canvas"}], "children": [{"components": [{"type": "UiSkeleton"}]}]})")
           .GetComponentInChildren<UiSkeleton>();
};

TEST_F(SkeletonTest, BonesCarryTheirRegionsAndTracksAddUp) {
  Step();
  // With the middle at (50, 50) the hand sits at (80, 50), and its 20 by 10 region covers x 70 to
  // 90 and y 45 to 55.
  EXPECT_TRUE(Shows(88, 53, Color::red()));
  graphic.state()->SetAnimation(0, "raise", false);
  // Twelve frames are 1.5 seconds, so the unlooped animation must hold its last key of 90 degrees.
  // The hand is then at (50, 80) with its region upright; (58, 80) would be red if only the
  // position had turned.
  Step(12);
  EXPECT_TRUE(Shows(53, 88, Color::red()));
  EXPECT_FALSE(Shows(58, 80, Color::red()));

  graphic.state()->SetAnimation(1, "blink", false);
  Step(2);
  EXPECT_TRUE(Shows(53, 88, Color::green()));
  Step(2);
  EXPECT_EQ(graphic.mesh().vertexCount(), 0);
  // Track 0 still holds the raised arm, so clearing the track above it brings back the red region
  // in that pose.
  graphic.state()->ClearTrack(1);
  Step();
  EXPECT_TRUE(Shows(53, 88, Color::red()));
}

TEST_F(SkeletonTest, ItLoopsAtItsTimeScaleAndMixesIntoTheNextAnimation) {
  SetGlobal("state", graphic.state());
  Lua("state.timeScale = 2; state:SetAnimation(0, 'raise', true)");
  Step(5);
  // Five frames at double speed are 1.25 seconds, which wraps to 0.25 of the way to 90 degrees.
  EXPECT_FLOAT_EQ(pose().bones[0].rotation, 22.5);

  Lua("state:SetAnimation(0, 'reach', true)");
  Step();
  // One frame is half of the 0.5 second mix. The old animation runs on to 45 degrees while it
  // fades, and half of that is 22.5; the hand's key adds to its rest position, 30 + 8 / 2 = 34.
  EXPECT_FLOAT_EQ(pose().bones[0].rotation, 22.5);
  EXPECT_FLOAT_EQ(pose().bones[1].position.x, 34);
  Step();
  EXPECT_FLOAT_EQ(pose().bones[0].rotation, 0);
  EXPECT_FLOAT_EQ(pose().bones[1].position.x, 38);

  EXPECT_THAT(LuaError("state:SetAnimation(0, 'fly', true)"), HasSubstr("no animation \"fly\""));
  EXPECT_THAT(LuaError("state:SetAnimation(1e9, 'raise', true)"), HasSubstr("no track"));
}

TEST_F(SkeletonTest, ItsTimeScalesRefuseNaNAndMoreThanAHundredAndFreezeAtZeroOrLess) {
  SetGlobal("state", graphic.state());
  SetGlobal("graphic", &graphic);
  for (const char* scale : {"state.timeScale", "graphic.timeScale"}) {
    for (const char* value : {"0 / 0", "100.5", "math.huge"}) {
      EXPECT_THAT(LuaError(fmt::format("{} = {}", scale, value)), HasSubstr("the time scale must be at most 100"))
          << scale << " " << value;
    }
    for (const char* value : {"-1", "0", "100", "1"}) EXPECT_EQ(LuaError(fmt::format("{} = {}", scale, value)), "");
  }
  Lua("state.timeScale = -1; state:SetAnimation(0, 'raise', true)");
  Step(3);
  EXPECT_FLOAT_EQ(pose().bones[0].rotation, 0);
}

TEST_F(SkeletonTest, BadDataIsAnErrorThatNamesTheSkeleton) {
  // In order: broken JSON, an atlas without the green that an animation needs, an atlas of no
  // size, a bone that is its own parent, a slot on an unknown bone, and a key with a time but no
  // value.
  const std::pair<const char*, const char*> cases[] = {
      {"{", kAtlas},
      {kArm, R"({"size": [20, 20], "regions": {"red": [0, 0, 1, 1]}})"},
      {"{}", R"({"size": [0, 0]})"},
      {R"({"bones": [{"name": "a", "parent": "a"}]})", kAtlas},
      {R"({"slots": [{"bone": "none"}]})", kAtlas},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotation": [[1]]}}}}})", kAtlas},
  };
  for (const auto& bad : cases) {
    Load(bad.first, bad.second);
    Step();
    EXPECT_TRUE(support::TakeLogged("the skeleton \"arm\"")) << bad.first;
    EXPECT_EQ(graphic.mesh().vertexCount(), 0);
  }
}

}  // namespace
}  // namespace engine
