#include "engine/animation/Animation.h"
#include "engine/animation/model/ModelImporter.h"
#include "engine/assets/AssetResolver.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/ContentTest.h"
#include "support/DrawingTest.h"
#include "support/FlagFile.h"
#include "support/Near.h"

namespace engine {
namespace {

using support::FlagFile;
using support::Near;

SceneObject& SpawnModel(const std::string& bytes) {
  AssetResolver resolver;
  const ImportedAssets assets = PrepareModel({"flag", "flag.glb", bytes})(resolver);
  return SceneObject::Instantiate(dynamic_cast<SceneObject&>(*assets.front().object));
}

using ModelTest = support::ContentTest;

TEST_F(ModelTest, ATemplateBuildsOnAModelAndEachInstanceMovesItsOwnBones) {
  Pack({{"assets/models/flag.glb", FlagFile().bytes()}, {"assets/props/post.prefab", R"({"children": [
    {"name": "Actor", "model": {"asset": "models:flag"},
     "components": [{"type": "Transform", "localPosition": [0, 5, 0]},
                    {"type": "Animation", "defaultClip": "again",
                     "clips": [{"name": "again", "from": {"asset": "models:flag/wave"}, "wrapMode": "Loop"}]}]}]})"}});
  OpenBundle("models");
  const auto post = OpenBundle("props").LoadAsset<SceneObject>("post");
  const Ref<SceneObject> first = SceneObject::Instantiate(*post).FindChild("Actor");
  const Ref<SceneObject> second = SceneObject::Instantiate(*post).FindChild("Actor");
  ASSERT_EQ(first->GetComponents<Animation>().size(), 1U);
  second->GetComponent<Animation>()->Play("turn");
  StepSeconds(1.5);

  const auto bone = [](SceneObject* actor) { return actor->GetComponentInChildren<SkinnedMeshRenderer>()->bones[0]; };
  EXPECT_TRUE(Near(bone(first)->position(), {1, 5, 0}));
  EXPECT_TRUE(Near(bone(second)->position(), {-1, 5, 0}));
  EXPECT_TRUE(Near(bone(second)->forward(), Vector3::left()));
  EXPECT_TRUE(second->GetComponent<Animation>()->IsPlaying("turn"));
}

TEST_F(ModelTest, ATemplateChangesTheRectangleAndTheChildrenThatAnotherBrings) {
  Pack({{"assets/ui/button.prefab", R"({"components": [{"type": "RectTransform", "sizeDelta": [144, 58]}],
          "children": [{"name": "Label", "components": [{"type": "Text", "text": "?", "fontSize": 22}]}]})"},
        {"assets/ui/shop.prefab", R"({"children": [
          {"name": "Plain", "model": {"asset": "ui:button"}},
          {"name": "Buy", "model": {"asset": "ui:button"},
           "components": [{"type": "RectTransform", "anchoredPosition": [5, 6]}],
           "children": [{"name": "Label", "components": [{"type": "Text", "text": "Buy"}]}, {"name": "Icon"}]}]})"}});
  SceneObject& shop = SceneObject::Instantiate(*OpenBundle("ui").LoadAsset<SceneObject>("shop"));

  EXPECT_EQ(shop.FindChild("Plain")->GetComponent<RectTransform>()->sizeDelta(), Vector2(144, 58));
  EXPECT_EQ(shop.FindChild("Plain/Label")->GetComponent<Text>()->text(), "?");
  const Ref<RectTransform> buy = shop.FindChild("Buy")->GetComponent<RectTransform>();
  EXPECT_EQ(buy->sizeDelta(), Vector2(144, 58));
  EXPECT_EQ(buy->anchoredPosition(), Vector2(5, 6));
  EXPECT_EQ(buy->childCount(), 2);
  const auto labels = shop.FindChild("Buy/Label")->GetComponents<Text>();
  ASSERT_EQ(labels.size(), 1U);
  EXPECT_EQ(labels[0]->text(), "Buy");
  EXPECT_EQ(labels[0]->fontSize(), 22);
}

TEST_F(ModelTest, ReadsStepsSplinesAndMatrices) {
  FlagFile file;
  file.Replace("LINEAR", "STEP").Replace(R"("name": "Pole",)", R"("matrix": [0,2,0,0, -2,0,0,0, 0,0,2,0, 4,0,0,1],)");
  SceneObject& stepped = SpawnModel(file.bytes());
  // The weights serve as the three keys in, at and out of each moment: (1, 0, 0), (0, 1, 0), (0, 0, 1), and so on.
  SceneObject& curved = SpawnModel(FlagFile()
                                       .Replace("LINEAR", "CUBICSPLINE")
                                       .Replace(R"(256, "componentType": 5126, "type": "VEC3", "count": 2)",
                                                R"(96, "componentType": 5126, "type": "VEC3", "count": 6)")
                                       .bytes());
  for (SceneObject* model : {&stepped, &curved}) model->GetComponent<Animation>()->Play("wave");
  StepSeconds(0.5);
  EXPECT_TRUE(Near(stepped.FindChild("_0/Bone")->transform().position(), {-4, 2, 0}));
  EXPECT_TRUE(Near(curved.FindChild("Pole/Bone")->transform().position(), {-0.5F, 0.5F, 0.125F}));
}

TEST_F(ModelTest, EachVertexFollowsItsBonesByTheSharesOfItsWeights) {
  SceneObject& flag =
      SpawnModel(FlagFile{.weights = {2, 0, 0, 0, 0.25F, 0.25F, 0, 0, 1, 0, 0, 0, 0.1F, 0, 0, 0.3F}}.bytes());
  const auto& weights = flag.GetComponentInChildren<SkinnedMeshRenderer>()->sharedMesh->boneWeights();
  ASSERT_EQ(weights.size(), 4U);
  const std::array<float, 4> expected[] = {{1, 0, 0, 0}, {0.5F, 0.5F, 0, 0}, {1, 0, 0, 0}, {0.25F, 0, 0, 0.75F}};
  for (size_t vertex = 0; vertex < weights.size(); ++vertex) {
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(weights[vertex].weights[i], expected[vertex][i]) << vertex;
  }
}

TEST_F(ModelTest, RotationKeysAreJoinedAtEvenSpeedTheShortWayRound) {
  const auto half = [](float degrees) { return degrees * kDeg2Rad / 2; };
  const struct {
    float to;    // a turn about y from none at all
    float sign;  // of the quaternion that the file writes for it
    float way;   // the turn that the keys make
  } cases[] = {{150, 1, 150}, {150, -1, 150}, {210, 1, -150}, {0.1F, 1, 0.1F}, {0.001F, 1, 0.001F}};
  for (const auto& keys : cases) {
    SCOPED_TRACE(keys.to * keys.sign);
    const float s = keys.sign;
    SceneObject& flag = SpawnModel(
        FlagFile{.turn = {0, 0, 0, 1, 0, s * std::sin(half(keys.to)), 0, s * std::cos(half(keys.to))}}.bytes());
    const auto& rotation = flag.GetComponent<Animation>()->GetState("turn")->clip()->tracks().at(0).rotation;
    for (const float t : {0.25F, 0.5F, 0.75F}) {
      // Mirrored along x, a turn about y goes the other way.
      const Vector4 expected(0, -std::sin(half(keys.way * t)), 0, std::cos(half(keys.way * t)));
      EXPECT_TRUE(Near(Vector4(Sample(rotation, t)), expected, 1e-5F)) << t;
    }
    flag.DestroyImmediate();
  }
}

TEST_F(ModelTest, ACorruptModelIsAnErrorThatNamesIt) {
  const std::pair<std::string, const char*> cases[] = {
      {"a text", "not a binary glTF"},
      {FlagFile().bytes().substr(0, FlagFile().bytes().size() - 4), "cut short"},
      {FlagFile().bytes().substr(0, 200), "cut short"},
      {FlagFile{.weights = {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}}.bytes(), "vertex 2 has no skin weight"},
      {FlagFile{.vertices = std::vector<float>(12, NAN)}.bytes(), "holds nan"},
      {FlagFile{.joints = std::vector<uint8_t>(16, 1)}.bytes(), "no joint 1"},
      {FlagFile{.indices = {0, 1, 2, 2, 3, 4}}.bytes(), "index 4 lies outside"},
      {FlagFile().Replace(R"("count": 4)", R"("count": 4000000000000)").bytes(), "accessor 0 leaves"},
      {FlagFile().Replace(R"("byteOffset": 280)", R"("byteOffset": 284)").bytes(), "accessor 8 leaves"},
      {FlagFile().Replace(R"("byteLength": 200)", R"("byteLength": 201)").bytes(), "view 1 leaves"},
      {FlagFile().Replace(R"("POSITION": 0)", R"("POSITION": 99)").bytes(), "no POSITION 99"},
      {FlagFile().Replace(R"("name": "Bone",)", R"("children": [0],)").bytes(), "own ancestor"},
      {FlagFile().Replace("[1, 0, 0]", "[1e300, 0, 0]").bytes(), "too large"},
      {FlagFile().Replace(R"("joints": [1])", R"("joints": [7])").bytes(), "no node 7"},
      {FlagFile().Replace(R"("output": 7)", R"("output": 0)").bytes(), "differ in number"},
      {FlagFile().Replace(R"("byteLength": 512)", R"("byteLength": 512, "uri": "/etc/hostname")").bytes(), "outside"},
  };
  int number = 0;
  for (const auto& bad : cases) {
    AssetBundle& bundle = OpenUnchecked(fmt::format("bad{}", ++number), {{"flag.glb", bad.first}});
    std::string logged;
    const LogListener listener([&](const LogEntry& entry) { logged += entry.message; });
    EXPECT_FALSE(bundle.LoadAsset<SceneObject>("flag"));
    EXPECT_THAT(logged, testing::HasSubstr(bad.second));
    EXPECT_TRUE(support::TakeLogged("flag.glb"));
  }
}

TEST_F(ModelTest, NoChangedNumberBringsTheImporterDown) {
  const std::string sound = FlagFile().json;
  int loaded = 0;
  int refused = 0;
  for (size_t at = sound.find("scenes"); (at = sound.find_first_of("0123456789", at)) != std::string::npos;) {
    const size_t end = sound.find_first_not_of("0123456789", at);
    for (const char* number : {"-1", "0", "3", "4294967296"}) {
      try {
        SpawnModel(FlagFile{sound.substr(0, at) + number + sound.substr(end)}.bytes()).DestroyImmediate();
        ++loaded;
      } catch (const std::exception&) {
        ++refused;
      }
    }
    at = end;
  }
  EXPECT_GT(loaded, 0);
  EXPECT_GT(refused, 0);
}

using ModelDrawingTest = support::DrawingTest;

TEST_F(ModelDrawingTest, ItLooksAsAuthoredFromItsFrontAndFollowsItsBones) {
  auto& camera = SceneObject::New().AddComponent<Camera>();
  camera.orthographic = true;
  camera.transform().setPosition({0, 0, 10});
  camera.transform().LookAt({});
  SceneObject& flag = SpawnModel(FlagFile().bytes());
  Step();
  EXPECT_TRUE(Shows(60, 65, Color::red()));
  EXPECT_TRUE(Shows(60, 55, Color::green()));

  flag.GetComponent<Animation>()->Play("wave");
  StepSeconds(1.1);
  EXPECT_TRUE(Shows(60, 65, Color::black()));
  EXPECT_TRUE(Shows(20, 65, Color::red()));

  camera.transform().setPosition({0, 0, -10});
  camera.transform().LookAt({});
  Step();
  EXPECT_TRUE(Shows(80, 65, Color::black()));
}

}  // namespace
}  // namespace engine
