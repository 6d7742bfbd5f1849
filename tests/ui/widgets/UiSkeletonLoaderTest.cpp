/*
 * Drives a skeleton loader from Lua and reads the effect off the graphic beside it, in a game that
 * holds the files of one figure, the cat. Each test sets the skeleton's name before the first
 * frame, because that frame is when the loader acts, and then steps the game and inspects the
 * graphic's animation state or mesh.
 */
#include "support/GameTest.h"
#include "ui/Register.h"
#include "ui/widgets/UiSkeletonLoader.h"

namespace game {
namespace {

using engine::UiSkeleton;

class UiSkeletonLoaderTest : public support::GameTest {
 protected:
  UiSkeletonLoaderTest() {
    RegisterUi();
    Boot({{"assets/figures/cat/cat.atlas", R"({"size": [8, 8], "regions": {"fur": [0, 0, 8, 8]}})"},
          {"assets/figures/cat/cat_Material.mat", R"({"shader": "Sprite"})"},
          {"assets/figures/cat/cat_SkeletonData.json", R"({"bones": [{"name": "root"}],
            "slots": [{"bone": "root", "region": "fur"}], "animations": {"sit": {}, "purr": {}, "jump": {}}})"}});
  }

  UiSkeleton& SpawnLoader(std::string_view name) {
    const auto& canvas = Spawn(R"({"components": [{"type": "Canvas"}], "children": [{"components": [
      {"type": "UiSkeleton", "startingAnimation": "sit", "timeScale": 2},
      {"type": "UiSkeletonLoader", "skeletonPath": "Figures"}]}]})");
    SetGlobal("loader", canvas.GetComponentInChildren<UiSkeletonLoader>());
    // The name picks the case: "cat" has its atlas, material and skeleton data among the booted
    // files, while nothing is there for "dog".
    Lua(fmt::format("loader.skeletonName = '{}'", name));
    return *canvas.GetComponentInChildren<UiSkeleton>();
  }
};

TEST_F(UiSkeletonLoaderTest, LoadsOnItsFirstFrameAndThenPlaysAtOnce) {
  const UiSkeleton& graphic = SpawnLoader("cat");
  Step();
  ASSERT_TRUE(graphic.state());
  EXPECT_EQ(graphic.state()->GetAnimation(0), "sit");
  EXPECT_EQ(graphic.state()->timeScale, 2);
  // One slot with one region makes one quad, hence 4 vertices.
  EXPECT_EQ(graphic.mesh().vertexCount(), 4);
  EXPECT_TRUE(graphic.material());

  Lua("loader:PlayAnimation('jump', false)");
  EXPECT_EQ(graphic.state()->GetAnimation(0), "jump");
  EXPECT_THAT(LuaError("loader:PlayAnimation('fly', true)"), testing::HasSubstr("\"fly\""));
}

TEST_F(UiSkeletonLoaderTest, KeepsASkeletonThatIsThereAndPlaysWhatWasAskedForEarlier) {
  UiSkeleton& graphic = SpawnLoader("dog");
  // The loader was told "dog", so a cat still playing after the first frame proves that it left
  // this asset alone.
  graphic.skeletonAsset = SkeletonAssetBuilder::BuildSkeletonAsset("figures", "cat");
  graphic.Initialize();
  // Before the first frame the request is only remembered, so "sit" goes on until the step.
  Lua("loader:PlayAnimation('purr', true)");
  EXPECT_EQ(graphic.state()->GetAnimation(0), "sit");
  Step();
  EXPECT_EQ(graphic.state()->GetAnimation(0), "purr");
}

TEST_F(UiSkeletonLoaderTest, AMissingSkeletonShowsNothing) {
  const UiSkeleton& graphic = SpawnLoader("dog");
  Step();
  Lua("loader:PlayAnimation('sit', true)");
  EXPECT_TRUE(support::TakeLogged("data is missing"));
  support::TakeLogged("dog");
  EXPECT_EQ(graphic.mesh().vertexCount(), 0);
}

}  // namespace
}  // namespace game
