/*
 * Exercises the importer that turns binary glTF files into scene objects, with sound files as well
 * as broken ones. Many inputs are built in memory by FlagFile, whose JSON text or arrays a test
 * changes before taking the bytes; one test walks a directory of model files instead. Models that
 * should load go through PrepareModel, often by way of SpawnModel, are instantiated and then
 * compared with expected numbers, some after time has been stepped. Models that should be refused
 * mostly go through an asset bundle, where a refusal shows as an empty asset and a logged error.
 * Expected x coordinates have the opposite sign to the file's, because the import mirrors along x.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/animation/Animation.h"
#include "engine/animation/model/ModelImporter.h"
#include "engine/assets/AssetResolver.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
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

// Imports in two stages, as PrepareModel first takes the bytes and returns a callable that then
// builds the assets with a resolver. The first asset must be the model's root, since the cast to a
// reference throws std::bad_cast for anything else. A refused model leaves as an exception rather
// than a log entry, which NoChangedNumberBringsTheImporterDown relies on.
SceneObject& SpawnModel(const std::string& bytes) {
  AssetResolver resolver;
  const ImportedAssets assets = PrepareModel({"flag", "flag.glb", bytes})(resolver);
  return SceneObject::Instantiate(dynamic_cast<SceneObject&>(*assets.front().object));
}

using ModelTest = support::ContentTest;

// Checks that a prefab can add to an imported model without disturbing it. The prefab moves the
// actor to y = 5 and adds the clip "again", taken from the model's own "wave". Two instances then
// play different clips, so bones shared between them would show up as equal positions.
TEST_F(ModelTest, ATemplateBuildsOnAModelAndEachInstanceMovesItsOwnBones) {
  Pack({{"assets/models/flag.glb", FlagFile().bytes()}, {"assets/props/post.prefab", R"({"children": [
    {"name": "Actor", "model": {"asset": "models:flag"},
     "components": [{"type": "Transform", "localPosition": [0, 5, 0]},
                    {"type": "Animation", "defaultClip": "again",
                     "clips": [{"name": "again", "from": {"asset": "models:flag/wave"}, "wrapMode": "Loop"}]}]}]})"}});
  // The prefab in "props" refers to "models:flag", so the bundle that holds the flag is opened
  // before the prefab is loaded.
  OpenBundle("models");
  const auto post = OpenBundle("props").LoadAsset<SceneObject>("post");
  const Ref<SceneObject> first = SceneObject::Instantiate(*post).FindChild("Actor");
  const Ref<SceneObject> second = SceneObject::Instantiate(*post).FindChild("Actor");
  // The model brings an Animation of its own, and the template's entry has to change that one. A
  // second component would leave the clips divided between two.
  ASSERT_EQ(first->GetComponents<Animation>().size(), 1U);
  // "turn" comes from the model and "again" from the template, so playing it also shows that the
  // template's list of clips adds to the model's. The first actor gets no Play call and depends on
  // defaultClip.
  second->GetComponent<Animation>()->Play("turn");
  StepSeconds(1.5);

  const auto bone = [](SceneObject* actor) { return actor->GetComponentInChildren<SkinnedMeshRenderer>()->bones[0]; };
  // The bone rests at x = -1, which is the file's 1 mirrored. "again" has carried the first
  // actor's bone to x = 1, while "turn" leaves the second one in place and only changes where it
  // faces. The y of 5 comes from the template's Transform.
  EXPECT_TRUE(Near(bone(first)->position(), {1, 5, 0}));
  EXPECT_TRUE(Near(bone(second)->position(), {-1, 5, 0}));
  EXPECT_TRUE(Near(bone(second)->forward(), Vector3::left()));
  EXPECT_TRUE(second->GetComponent<Animation>()->IsPlaying("turn"));
}

// Checks how one prefab builds on another: a component that both have is merged property by
// property, a child is matched by its name, and a child with a new name is added.
TEST_F(ModelTest, ATemplateChangesTheRectangleAndTheChildrenThatAnotherBrings) {
  Pack({{"assets/ui/button.prefab", R"({"components": [{"type": "RectTransform", "sizeDelta": [144, 58]}],
          "children": [{"name": "Label", "components": [{"type": "Text", "text": "?", "fontSize": 22}]}]})"},
        {"assets/ui/shop.prefab", R"({"children": [
          {"name": "Plain", "model": {"asset": "ui:button"}},
          {"name": "Buy", "model": {"asset": "ui:button"},
           "components": [{"type": "RectTransform", "anchoredPosition": [5, 6]}],
           "children": [{"name": "Label", "components": [{"type": "Text", "text": "Buy"}]}, {"name": "Icon"}]}]})"}});
  SceneObject& shop = SceneObject::Instantiate(*OpenBundle("ui").LoadAsset<SceneObject>("shop"));

  // "Plain" takes the button as it is, so it also proves that the changes made for "Buy" stay out
  // of the shared button.
  EXPECT_EQ(shop.FindChild("Plain")->GetComponent<RectTransform>()->sizeDelta(), Vector2(144, 58));
  EXPECT_EQ(shop.FindChild("Plain/Label")->GetComponent<Text>()->text(), "?");
  const Ref<RectTransform> buy = shop.FindChild("Buy")->GetComponent<RectTransform>();
  // The template gives only anchoredPosition for "Buy", so the size of 144 by 58 must still be the
  // button's.
  EXPECT_EQ(buy->sizeDelta(), Vector2(144, 58));
  EXPECT_EQ(buy->anchoredPosition(), Vector2(5, 6));
  // The two children are "Label", which is the button's own child changed, and "Icon", which is
  // new. A label added beside the old one would make three.
  EXPECT_EQ(buy->childCount(), 2);
  const auto labels = shop.FindChild("Buy/Label")->GetComponents<Text>();
  // One Text on the label means that the template's entry went into the existing component. Its
  // words are replaced, while the font size of 22, which the template does not mention, is kept.
  ASSERT_EQ(labels.size(), 1U);
  EXPECT_EQ(labels[0]->text(), "Buy");
  EXPECT_EQ(labels[0]->fontSize(), 22);
}

// Covers the two interpolations besides the linear one, and a node placed by a matrix instead of
// by separate position, rotation and scale.
TEST_F(ModelTest, ReadsStepsSplinesAndMatrices) {
  FlagFile file;
  // The matrix takes the place of the node's name, so the node is found as "_0" below. glTF writes
  // matrices column by column: x goes to (0, 2, 0), y to (-2, 0, 0), and the last column moves by
  // (4, 0, 0).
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
  // A step holds the first key until the second one is due, so after half a second the bone is
  // still at the file's (1, 0, 0). The matrix takes that to (0, 2, 0) + (4, 0, 0) = (4, 2, 0), and
  // mirroring gives (-4, 2, 0).
  EXPECT_TRUE(Near(stepped.FindChild("_0/Bone")->transform().position(), {-4, 2, 0}));
  // Half way along a cubic Hermite curve, each key's value counts a half and each tangent an
  // eighth. The first key's value (0, 1, 0) gives the y of 0.5 and its outgoing tangent (0, 0, 1)
  // the z of 0.125. The x of -0.5 is half of the second key's value, mirrored.
  EXPECT_TRUE(Near(curved.FindChild("Pole/Bone")->transform().position(), {-0.5F, 0.5F, 0.125F}));
}

// Weights in a file need not add up to one, so the importer divides each vertex's four by their
// sum.
TEST_F(ModelTest, EachVertexFollowsItsBonesByTheSharesOfItsWeights) {
  SceneObject& flag =
      SpawnModel(FlagFile{.weights = {2, 0, 0, 0, 0.25F, 0.25F, 0, 0, 1, 0, 0, 0, 0.1F, 0, 0, 0.3F}}.bytes());
  const auto& weights = flag.GetComponentInChildren<SkinnedMeshRenderer>()->sharedMesh->boneWeights();
  ASSERT_EQ(weights.size(), 4U);
  // Vertex 0 has the sum 2, so its 2 becomes 1. Vertex 1 has 0.25 + 0.25 = 0.5, which doubles
  // both. Vertex 3 has 0.1 + 0.3 = 0.4, which gives 0.25 and 0.75. The zeros between them stay
  // where they are, so each weight still belongs to its own joint.
  const std::array<float, 4> expected[] = {{1, 0, 0, 0}, {0.5F, 0.5F, 0, 0}, {1, 0, 0, 0}, {0.25F, 0, 0, 0.75F}};
  for (size_t vertex = 0; vertex < weights.size(); ++vertex) {
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(weights[vertex].weights[i], expected[vertex][i]) << vertex;
  }
}

// Samples a two-key turn at a quarter, a half and three quarters of its time, and expects the same
// share of the whole angle. Blending the quaternions' components and normalising them would pass
// at the half but run unevenly at the other two.
TEST_F(ModelTest, RotationKeysAreJoinedAtEvenSpeedTheShortWayRound) {
  const auto half = [](float degrees) { return degrees * kDeg2Rad / 2; };
  // A quaternion and its negative are the same rotation, so 150 degrees has to give the same path
  // with either sign. 210 degrees is reached sooner by turning back 150. The two tiny turns have
  // nearly equal keys, where spherical interpolation would divide by a sine close to zero.
  const struct {
    float to;    // a turn about y from none at all
    float sign;  // of the quaternion that the file writes for it
    float way;   // the turn that the keys make
  } cases[] = {{150, 1, 150}, {150, -1, 150}, {210, 1, -150}, {0.1F, 1, 0.1F}, {0.001F, 1, 0.001F}};
  for (const auto& keys : cases) {
    SCOPED_TRACE(keys.to * keys.sign);
    const float s = keys.sign;
    // The two keys are written as x, y, z, w: no turn at all, then the turn about y. Half the
    // angle goes into the sine and the cosine, as quaternions require.
    SceneObject& flag = SpawnModel(
        FlagFile{.turn = {0, 0, 0, 1, 0, s * std::sin(half(keys.to)), 0, s * std::cos(half(keys.to))}}.bytes());
    const auto& rotation = flag.GetComponent<Animation>()->GetState("turn")->clip()->tracks().at(0).rotation;
    for (const float t : {0.25F, 0.5F, 0.75F}) {
      // Mirrored along x, a turn about y goes the other way.
      const Vector4 expected(0, -std::sin(half(keys.way * t)), 0, std::cos(half(keys.way * t)));
      // The rotation is compared as four plain numbers, so the sign of the quaternion matters here
      // as well as the rotation that it stands for.
      EXPECT_TRUE(Near(Vector4(Sample(rotation, t)), expected, 1e-5F)) << t;
    }
    flag.DestroyImmediate();
  }
}

// Opens the file in binary mode, so that no platform translates line ends inside the model. A file
// that cannot be opened gives an empty string instead of an error, which the importer then has to
// refuse.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Takes the first MeshFilter at or below the model, so it suits models without a skin. The checks
// of skinned models read the mesh from their SkinnedMeshRenderer instead.
const Mesh& MeshOf(SceneObject& model) { return *model.GetComponentInChildren<MeshFilter>()->sharedMesh(); }

using Check = std::function<void(SceneObject&)>;

// Expects an Animation on the model's root and a clip of exactly this name in it. The result
// refers to the clip that the animation plays from, not to a copy.
const AnimationClip& ClipOf(SceneObject& model, const std::string& name) {
  return *model.GetComponent<Animation>()->GetState(name)->clip();
}

/// What the models of whole numbers, several parts, clips and materials draw.
std::map<std::string, Check> MoreChecks() {
  // Mirrored along x: fronts run the other way round.
  const auto squareTriangles = [](SceneObject& model) {
    // Each triangle has its last two corners exchanged: (0, 1, 2) becomes (0, 2, 1), and (2, 3, 0)
    // becomes (2, 0, 3). The same list is expected whatever the width of the file's indices.
    EXPECT_THAT(MeshOf(model).SubMesh(0), testing::ElementsAre(0, 2, 1, 2, 0, 3));
  };
  const auto coordinates = [](SceneObject& model) {
    EXPECT_TRUE(Near(MeshOf(model).uv().at(0), {0, 0}));
    EXPECT_TRUE(Near(MeshOf(model).uv().at(2), {1, 1}));
  };
  // Builds the check for one opacity. Colors of three components carry no alpha and must be filled
  // up with 1, while those of four must keep their 0.6.
  const auto colors = [](float opacity) {
    return [opacity](SceneObject& model) {
      const auto& drawn = MeshOf(model).colors();
      ASSERT_EQ(drawn.size(), 4U);
      EXPECT_TRUE(Near(drawn[0], Color::red()));
      EXPECT_TRUE(Near(drawn[2], Color::blue()));
      EXPECT_TRUE(Near(drawn[3], Color(1, 1, 1, opacity)));
    };
  };
  const auto weights = [](SceneObject& model) {
    const auto& mesh = *model.GetComponentInChildren<SkinnedMeshRenderer>()->sharedMesh;
    const BoneWeight& first = mesh.boneWeights().at(0);
    // The bones stay in the file's order, not sorted by weight: bone 1 with a quarter comes before
    // bone 0 with three quarters.
    EXPECT_EQ(first.bones[0], 1);
    EXPECT_EQ(first.bones[1], 0);
    // The tolerance leaves room for weights stored as bytes. A quarter of 255 is 63.75, so the
    // nearest byte is 64, which reads as about 0.251.
    EXPECT_NEAR(first.weights[0], 0.25F, 0.005F);
    EXPECT_NEAR(first.weights[1], 0.75F, 0.005F);
  };
  const auto moved = [](SceneObject& model) { EXPECT_EQ(MeshOf(model).vertices().at(2), Vector3(-2, 2, 0)); };
  const auto positionAt = [](SceneObject& model, float time) {
    return Sample(ClipOf(model, "slide").tracks().at(0).position, time);
  };
  // A half turn about y; mirrored along x, it turns the other way.
  const auto turn = [](float y) {
    return [y](SceneObject& model) {
      const auto& rotation = ClipOf(model, "turn").tracks().at(0).rotation;
      // Unsigned components cannot be negative, so the unsigned files can only hold y as 1, which
      // mirroring makes -1. The signed files are expected to give the opposite sign, so a signed
      // value read as unsigned would be noticed.
      EXPECT_TRUE(Near(Vector4(Sample(rotation, 1)), {0, y, 0, 0}));
    };
  };
  // The return type is spelled out because a deduced one would drop the reference and copy the
  // material.
  const auto material = [](SceneObject& model) -> Material& {
    return *model.GetComponentInChildren<MeshRenderer>()->sharedMaterial();
  };
  // The keys are the names of model files without their extension.
  // EveryModelOfTheFormatsFeaturesLoadsAndWarnsOfWhatItLeavesOut looks checks up by file name, so
  // an entry whose name matches no file never runs and causes no failure.
  return {{"non_indexed",
           [](SceneObject& model) {
             EXPECT_EQ(MeshOf(model).vertices().at(2), Vector3(-1, 1, 0));
             // Without indices the vertices are taken three by three, so the triangles (0, 1, 2)
             // and (3, 4, 5) appear with their last two corners exchanged.
             EXPECT_THAT(MeshOf(model).SubMesh(0), testing::ElementsAre(0, 2, 1, 3, 5, 4));
           }},
          {"byte_indices", squareTriangles},
          {"short_indices", squareTriangles},
          {"short_buffer", squareTriangles},
          {"byte_coordinates", coordinates},
          {"short_coordinates", coordinates},
          {"interleaved",
           [&](SceneObject& model) {
             coordinates(model);
             EXPECT_EQ(MeshOf(model).vertices().at(2), Vector3(-1, 1, 0));
             EXPECT_EQ(MeshOf(model).normals().at(0), Vector3(0, 0, 1));
           }},
          {"colors_rgb", colors(1)},
          {"byte_colors_rgb", colors(1)},
          {"short_colors_rgb", colors(1)},
          {"colors_rgba", colors(0.6F)},
          {"byte_colors_rgba", colors(0.6F)},
          {"short_colors_rgba", colors(0.6F)},
          {"eight_bones",
           [](SceneObject& model) {
             const BoneWeight& first =
                 model.GetComponentInChildren<SkinnedMeshRenderer>()->sharedMesh->boneWeights().at(0);
             // The importer keeps a vertex's first four bones and warns of the others. The four
             // that stay must again add up to one, hence a quarter each.
             for (const float weight : first.weights) EXPECT_NEAR(weight, 0.25F, 0.005F);
           }},
          {"one_image_two_samplers",
           [](SceneObject& model) {
             const auto textureOf = [&](const char* name) {
               return model.FindChild(name)->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture();
             };
             ASSERT_TRUE(textureOf("Clamped") && textureOf("Repeated"));
             // The wrap mode belongs to the texture here, so one image used with two samplers has
             // to become two textures. Sharing a single texture would let one sampler's setting
             // override the other's.
             EXPECT_EQ(textureOf("Clamped")->wrapMode, TextureWrap::Clamp);
             EXPECT_EQ(textureOf("Repeated")->wrapMode, TextureWrap::Repeat);
             EXPECT_EQ(textureOf("Repeated")->filterMode, FilterMode::Bilinear);
           }},
          {"texture_transform_required",
           [](SceneObject& model) {
             EXPECT_TRUE(Near(MeshOf(model).uv().at(0), {0.5F, 0}));
           }},
          {"short_joints", weights},
          {"byte_weights", weights},
          {"short_weights", weights},
          {"skin_without_binds",
           [&](SceneObject& model) {
             weights(model);
             const auto& mesh = *model.GetComponentInChildren<SkinnedMeshRenderer>()->sharedMesh;
             // The format lets a skin leave out its inverse bind matrices, which then count as
             // identity. The mesh still needs one bind pose for each of its two joints.
             EXPECT_THAT(mesh.bindPoses(), testing::ElementsAre(Matrix4::identity(), Matrix4::identity()));
           }},
          {"two_skins",
           [](SceneObject& model) {
             EXPECT_EQ(model.FindChild("Cloth")->GetComponent<SkinnedMeshRenderer>()->bones.size(), 2U);
             const auto& other = *model.FindChild("Other")->GetComponent<SkinnedMeshRenderer>();
             ASSERT_EQ(other.bones.size(), 1U);
             // The mesh "Other" has a skin of its own, so its bone 0 must be the first joint of
             // that skin and not of the one that "Cloth" uses.
             EXPECT_EQ(other.bones[0]->gameObject().name, "Second");
           }},
          {"node_matrix",
           [](SceneObject& model) {
             // The file's (1, 0, 0) turns to (0, 2, 0) and moves by (1, 2, 3).
             EXPECT_TRUE(Near(model.FindChild("Placed")->transform().TransformPoint({-1, 0, 0}), {-1, 4, 3}));
           }},
          {"shared_mesh",
           [](SceneObject& model) {
             const Mesh* left = model.FindChild("Left")->GetComponent<MeshFilter>()->sharedMesh();
             // The pointers are compared, not the contents: two nodes that name the same mesh must
             // share one Mesh object.
             EXPECT_EQ(left, model.FindChild("Right")->GetComponent<MeshFilter>()->sharedMesh());
             EXPECT_TRUE(Near(model.FindChild("Right")->transform().position(), {-2, 0, 0}));
           }},
          {"mesh_with_children",
           [](SceneObject& model) {
             EXPECT_TRUE(model.FindChild("Parent")->GetComponent<MeshFilter>());
             EXPECT_TRUE(model.FindChild("Parent/Child")->GetComponent<MeshFilter>());
           }},
          {"cameras", [](SceneObject& model) { EXPECT_TRUE(model.FindChild("Near") && model.FindChild("Far")); }},
          {"step_clip",
           [&](SceneObject& model) {
             // A step takes effect exactly at its key: at 0.9 the first value still holds, and at
             // 1 the second one already counts.
             EXPECT_TRUE(Near(positionAt(model, 0.9F), {0, 0, 0}));
             EXPECT_TRUE(Near(positionAt(model, 1), {-1, 0, 0}));
           }},
          {"spline_clip",
           [&](SceneObject& model) {
             // Half way, the tangent out of the first key and into the second each bend the path by an eighth.
             EXPECT_TRUE(Near(positionAt(model, 0.5F), {-0.5F, 0.25F, -0.125F}));
             EXPECT_TRUE(Near(positionAt(model, 1), {-1, 0, 0}));
           }},
          {"byte_turns", turn(1)},
          {"short_turns", turn(1)},
          {"unsigned_byte_turns", turn(-1)},
          {"unsigned_short_turns", turn(-1)},
          {"shared_sampler_input",
           [](SceneObject& model) {
             // Both channels move the same node and must end up in one track, which is why
             // position and scale are read from the same entry.
             const ClipTrack& track = ClipOf(model, "grow").tracks().at(0);
             EXPECT_TRUE(Near(Sample(track.position, 1), {-1, 0, 0}));
             EXPECT_TRUE(Near(Sample(track.scale, 1), {2, 2, 2}));
           }},
          {"scene_without_nodes", [](SceneObject& model) { EXPECT_EQ(model.transform().childCount(), 0); }},
          {"material_without_surface", [&](SceneObject& model) { EXPECT_EQ(material(model).color(), Color::white()); }},
          {"blended_material", [&](SceneObject& model) { EXPECT_FLOAT_EQ(material(model).color().a, 0.5F); }},
          {"double_sided", [](SceneObject& model) { EXPECT_EQ(MeshOf(model).SubMesh(0).size(), 12U); }},
          {"jpeg_image",
           [&](SceneObject& model) {
             const Texture* texture = material(model).mainTexture();
             ASSERT_TRUE(texture);
             EXPECT_EQ(texture->width(), 16);
             EXPECT_EQ(texture->height(), 8);
           }},
          {"texture_with_sampler",
           [&](SceneObject& model) {
             const Texture* texture = material(model).mainTexture();
             ASSERT_TRUE(texture);
             EXPECT_EQ(texture->wrapMode, TextureWrap::Clamp);
             EXPECT_EQ(texture->filterMode, FilterMode::Point);
           }},
          {"light", [](SceneObject& model) { EXPECT_TRUE(model.FindChild("Lamp")); }},
          {"texture_transform",
           [](SceneObject& model) {
             // Scaled, turned and moved, the file's (0, 1) goes to (1.5, 0): from the bottom left, (1.5, 1).
             EXPECT_TRUE(Near(MeshOf(model).uv().at(0), {1.5F, 1}));
             // The flip to the bottom left is v = 1 - v, so the 1.5 here stands for -0.5 in the
             // file's direction. Coordinates outside 0 to 1 are kept rather than clamped, as
             // repeating textures need them.
             EXPECT_TRUE(Near(MeshOf(model).uv().at(2), {0.5F, 1.5F}));
           }},
          {"extras_everywhere", [&](SceneObject& model) { EXPECT_TRUE(material(model).mainTexture()); }},
          {"short_sparse_indices", moved},
          {"int_sparse_indices", moved}};
}

// Loads the model files of one directory and demands three things of each: that it is not refused,
// that it logs exactly the expected warning or nothing, and that its own check passes if there is
// one.
TEST_F(ModelTest, EveryModelOfTheFormatsFeaturesLoadsAndWarnsOfWhatItLeavesOut) {
  // The part of the message that each model must cause. Everything that one model leaves out goes
  // into a single message, so "morph_targets" names two places in one text, separated by a comma.
  // A file that is not listed here must log nothing.
  const std::map<std::string, std::string> warnings = {
      {"primitive_without_positions",
       "leaves out what it does not draw: meshes[0].primitives[1] (it has no positions)"},
      {"points_beside_triangles", "meshes[0].primitives[1] (points)"},
      {"lines_beside_triangles", "meshes[0].primitives[1] (lines)"},
      {"strip_beside_triangles", "meshes[0].primitives[1] (a triangle strip)"},
      {"fan_beside_triangles", "meshes[0].primitives[1] (a triangle fan)"},
      {"texture_without_source", "textures[0] (it has no image)"},
      {"clip_outside_scene", "animations[0].channels[0] (it moves the node 1, which is outside the scene)"},
      {"two_clips_of_one_name", R"(two clips are named "move"; animations[1] is called "move_1")"},
      {"eight_bones", "meshes[0].primitives[0].attributes.JOINTS_1 (bones beyond a vertex's first four)"},
      {"sparse_target", "meshes[0].primitives[0].targets"},
      {"morph_targets", "meshes[0].primitives[0].targets, animations[0].channels[0] (it moves morph targets)"}};
  const auto textured = [](SceneObject& model) {
    const Texture* texture = model.GetComponentInChildren<MeshRenderer>()->sharedMaterial()->mainTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->height(), 2);
  };
  // Mirrored along x into our space, and texture coordinates from the bottom left.
  std::map<std::string, Check> checks = {
      {"accessor_without_view", [](SceneObject& model) { EXPECT_EQ(MeshOf(model).uv().at(2), Vector2(0, 1)); }},
      {"sparse_positions", [](SceneObject& model) { EXPECT_EQ(MeshOf(model).vertices().at(2), Vector3(-2, 2, 0)); }},
      {"data_buffer", [](SceneObject& model) { EXPECT_EQ(MeshOf(model).vertices().at(2), Vector3(-1, 1, 0)); }},
      {"data_image", textured},
      {"embedded_image", textured},
      {"second_coordinates", [](SceneObject& model) { EXPECT_EQ(MeshOf(model).uv().at(2), Vector2(1, 1)); }},
      {"points_beside_triangles", [](SceneObject& model) { EXPECT_EQ(MeshOf(model).subMeshCount(), 1); }},
      {"without_scenes", [](SceneObject& model) { EXPECT_TRUE(model.FindChild("Square")); }},
      {"two_scenes", [](SceneObject& model) { EXPECT_FALSE(model.FindChild("First")); }},
      {"unknown_chunk_alone", [](SceneObject& model) { EXPECT_TRUE(model.FindChild("Empty")); }},
      {"two_clips_of_one_name", [](SceneObject& model) {
         const Ref<Animation> animation = model.GetComponent<Animation>();
         // The second clip is renamed instead of replacing the first, so both must be found in the
         // animation.
         EXPECT_TRUE(animation->GetState("move") && animation->GetState("move_1"));
       }}};
  // For a name that is in both maps, emplace keeps the entry already present, so a check given
  // above wins over one from MoreChecks.
  for (const auto& [file, check] : MoreChecks()) checks.emplace(file, check);
  size_t files = 0;
  // The order of a directory's entries is unspecified, so no model may depend on another having
  // been loaded before it.
  for (const auto& entry : std::filesystem::directory_iterator(VALID_MODELS)) {
    if (entry.path().extension() != ".glb") continue;
    ++files;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    AssetResolver resolver;
    ImportedAssets assets;
    // A refused model arrives as an exception. Catching it here records the failure and goes on,
    // so that one run reports all the refused models instead of ending at the first.
    try {
      assets = PrepareModel({name, name + ".glb", ReadFile(entry.path())})(resolver);
    } catch (const std::exception& error) {
      ADD_FAILURE() << "refused: " << error.what();
      continue;
    }
    // The log is taken after the import and before the model is instantiated, so that this model
    // is judged by what its import said.
    const std::vector<std::string> log = support::TakeLog();
    if (warnings.contains(name)) {
      // ElementsAre with one matcher demands exactly one message. It must start with the file's
      // name, so that a reader of the log knows which model is meant.
      EXPECT_THAT(log, testing::ElementsAre(testing::AllOf(testing::StartsWith(name + ".glb: "),
                                                           testing::HasSubstr(warnings.at(name)))));
    } else {
      EXPECT_THAT(log, testing::IsEmpty());
    }
    SceneObject& model = SceneObject::Instantiate(dynamic_cast<SceneObject&>(*assets.front().object));
    if (checks.contains(name)) checks.at(name)(model);
    model.DestroyImmediate();
  }
  // A directory without models would pass the loop with nothing tested. Whoever adds or removes a
  // model file has to change this count.
  EXPECT_EQ(files, 69U);
}

// The limit on JSON values must act before the expensive work begins, so the test asks for both
// the right message and a short time.
TEST_F(ModelTest, AModelOfAMillionNodesIsRefusedQuickly) {
  std::string nodes;
  for (int i = 0; i < 1'000'000; ++i) nodes += i == 0 ? "{}" : ",{}";
  const std::string bytes =
      FlagFile::Glb(R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [)" + nodes + "]}");
  AssetBundle& bundle = OpenUnchecked("many", {{"flag.glb", bytes}});
  // Declared before the listener that writes to it, because locals are destroyed in reverse order
  // and the text must outlive the listener.
  std::string logged;
  const LogListener listener([&](const LogEntry& entry) { logged += entry.message; });
  // The clock starts after the bundle has been made and opened, so the two seconds cover the load
  // alone and not the building of the long text.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(bundle.LoadAsset<SceneObject>("flag"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  // The 2000008 is one more than the text's 1000003 opening braces, 3 opening brackets and 1000001
  // commas together. A change to the JSON above changes this number too.
  EXPECT_THAT(logged, testing::HasSubstr("its JSON holds 2000008 values, and a model can hold 250000 at most"));
  EXPECT_EQ(support::TakeLogged("flag.glb"), 1);
}

/// A file whose binary chunk claims to reach as far past the file's end as the chunk's header is long.
std::string LongerBinaryChunk() {
  std::string file = FlagFile::Glb(R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 12}]})", "1234");
  // The chunk ends the file with 12 bytes: 4 of length, 4 of kind and 4 of content. A length of 12
  // therefore equals what is left counted from the chunk's start, and only a check that also
  // counts the 8 bytes of header notices the overrun. The buffer's byteLength is 12 as well, so it
  // agrees with the claimed length.
  const uint32_t length = 12;
  // The length field starts 12 bytes before the end. The number is copied as it lies in memory,
  // which matches the format's little-endian order on little-endian machines.
  file.replace(file.size() - 12, sizeof length, reinterpret_cast<const char*>(&length), sizeof length);
  return file;
}

/// A file with further chunks of these kinds, each of four bytes.
std::string WithChunks(std::string file, std::initializer_list<std::string> kinds) {
  for (const std::string& kind : kinds) {
    FlagFile::Append<uint32_t>(file, {4});
    // Each kind must be exactly four bytes, since the content follows it directly. A kind that
    // ends in a zero byte has to be passed with its length, or the zero would be lost.
    file += kind + "abcd";
  }
  const auto length = static_cast<uint32_t>(file.size());
  // The header holds a magic number, a version and the length of the whole file, four bytes each,
  // so the length lies at byte 8. It has to grow with the added chunks, or the file would be wrong
  // in its length before its chunks mattered.
  file.replace(8, sizeof length, reinterpret_cast<const char*>(&length), sizeof length);
  return file;
}

// Loads broken files through a bundle, where a refusal must give an empty asset and a message that
// names both the file and the cause, instead of a crash or half a model.
TEST_F(ModelTest, ACorruptModelIsAnErrorThatNamesIt) {
  // Each file is paired with a part of the expected message, and many differ from the sound flag
  // in a single place. The index 4 fails because four vertices end at 3, joint 1 because the skin
  // has a single joint, numbered 0, and vertex 2 because weights that add up to 0 cannot be scaled
  // to 1. The base64 text "AAA=" holds 2 bytes where 4 are announced.
  const std::pair<std::string, const char*> cases[] = {
      {"a text", "not a binary glTF"},
      {FlagFile().bytes().substr(0, FlagFile().bytes().size() - 4), "cut short"},
      {FlagFile().bytes().substr(0, 200), "cut short"},
      {FlagFile::Glb(R"({"asset":{"version":"2.0"},"bufferViews":[{"byteLength":4}],"buffers":[]})"),
       R"(bufferViews[0] has no "buffer")"},
      {FlagFile::Glb(R"({"asset":{"version":"2.0"},"bufferViews":[{"buffer":0,"byteLength":4}]})"),
       "no buffer 0 for bufferViews[0].buffer"},
      {FlagFile::Glb(R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":4}]})"), "cut short"},
      {LongerBinaryChunk(), "cut short"},
      {FlagFile::Glb(R"({"asset":{}})"), R"(asset has no "version")"},
      {FlagFile{.weights = {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}}.bytes(), "vertex 2 has no skin weight"},
      {FlagFile{.vertices = std::vector<float>(12, NAN)}.bytes(), "holds nan"},
      {FlagFile{.joints = std::vector<uint8_t>(16, 1)}.bytes(), "no joint 1"},
      {FlagFile{.indices = {0, 1, 2, 2, 3, 4}}.bytes(), "index 4 lies outside"},
      {FlagFile().Replace(R"("count": 4)", R"("count": 4000000000000)").bytes(), "accessors[0] leaves its buffer view"},
      {FlagFile().Replace(R"("byteOffset": 280)", R"("byteOffset": 284)").bytes(), "accessors[8] leaves"},
      {FlagFile().Replace(R"("byteLength": 200)", R"("byteLength": 201)").bytes(), "bufferViews[1] leaves its buffer"},
      {FlagFile().Replace(R"("byteOffset": 312)", R"("byteOffset": 600)").bytes(), "bufferViews[1] leaves"},
      {FlagFile().Replace(R"("byteLength": 512)", R"("byteLength": 516)").bytes(), "longer than the binary chunk"},
      {FlagFile().Replace(R"("byteLength": 512}])", R"("byteLength": 512}, {"byteLength": 4}])").bytes(),
       R"(buffers[1] has no "uri")"},
      {FlagFile().Replace(R"("POSITION": 0)", R"("POSITION": 99)").bytes(),
       "no accessor 99 for meshes[0].primitives[0].attributes.POSITION"},
      {FlagFile().Replace(R"("name": "Bone",)", R"("children": [0],)").bytes(), "own ancestor"},
      {FlagFile().Replace(R"("name": "Cloth",)", R"("children": [1],)").bytes(), "node 1 has two parents"},
      {FlagFile().Replace(R"("nodes": [0, 2])", R"("nodes": [0, 1, 2])").bytes(), "node 1 of scenes[0] has a parent"},
      {FlagFile().Replace(R"("nodes": [0, 2])", R"("nodes": [0, 2, 0])").bytes(), "names the node 0 twice"},
      {FlagFile().Replace("[1, 0, 0]", "[1e300, 0, 0]").bytes(), "too large"},
      {FlagFile().Replace(R"("joints": [1])", R"("joints": [7])").bytes(), "no node 7 for skins[0].joints[0]"},
      {FlagFile().Replace(R"("output": 7)", R"("output": 0)").bytes(), "differ in number"},
      {FlagFile().Replace(R"("byteLength": 512)", R"("byteLength": 512, "uri": "/etc/hostname")").bytes(),
       "buffers[0].uri names a file outside the model"},
      {FlagFile().Replace(R"("bufferView": 1, "mimeType": "image/png")", R"("uri": "flag.png")").bytes(),
       "images[0].uri names a file outside the model"},
      {FlagFile()
           .Replace(R"("bufferView": 1, "mimeType": "image/png")", R"("uri": "data:image/png;base64,A===")")
           .bytes(),
       "images[0].uri holds something that is not base64"},
      {FlagFile()
           .Replace(R"("bufferView": 1, "mimeType": "image/png")", R"("uri": "data:text/html;base64,AAAA")")
           .bytes(),
       "images[0].uri is a data: URI of a kind that is not read"},
      {FlagFile::Glb(
           R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 4, "uri": "data:application/octet-stream;base64,AAA="}]})"),
       "buffers[0].uri holds 2 bytes, not the 4 of its byteLength"},
      {FlagFile()
           .Replace(
               R"("count": 4},)",
               R"("count": 4, "sparse": {"count": 1, "indices": {"bufferView": 0, "byteOffset": 15, "componentType": 5121},
         "values": {"bufferView": 0}}},)")
           .bytes(),
       "accessor 0 changes its element 64, but it has 4"},
      {FlagFile()
           .Replace(R"("count": 4},)",
                    R"("count": 4, "sparse": {"count": 2, "indices": {"bufferView": 0, "componentType": 5121},
         "values": {"bufferView": 1, "byteOffset": 190}}},)")
           .bytes(),
       "accessors[0].sparse.values leaves its buffer view"},
      {FlagFile()
           .Replace(R"("count": 4},)",
                    R"("count": 4, "sparse": {"count": 5, "indices": {"bufferView": 0, "componentType": 5121},
         "values": {"bufferView": 0}}},)")
           .bytes(),
       "accessors[0].sparse.count is 5, more than the accessor's 4 elements"},
      {FlagFile().Replace(R"("asset")", R"("extensionsRequired": ["KHR_draco_mesh_compression"], "asset")").bytes(),
       "it needs the extension KHR_draco_mesh_compression, which is not read"},
      {WithChunks(FlagFile::Glb(R"({"asset": {"version": "2.0"}})"), {"XTRA", std::string("BIN\0", 4)}),
       "the binary chunk is not the second one"},
  };
  int number = 0;
  for (const auto& bad : cases) {
    // The bundles stay open during the loop, so each gets a name of its own: "bad1", "bad2" and so
    // on. The number in a failure's output also tells which case it was.
    AssetBundle& bundle = OpenUnchecked(fmt::format("bad{}", ++number), {{"flag.glb", bad.first}});
    std::string logged;
    const LogListener listener([&](const LogEntry& entry) { logged += entry.message; });
    EXPECT_FALSE(bundle.LoadAsset<SceneObject>("flag"));
    EXPECT_THAT(logged, testing::HasSubstr(bad.second));
    EXPECT_TRUE(support::TakeLogged("flag.glb"));
  }
}

using Pointer = nlohmann::json::json_pointer;

// Takes the pointer by value because the loop consumes it from the back, putting each step in
// front of those already found. "/skins/0/joints" gives "skins", "0", "joints", and the pointer to
// the whole document gives an empty list.
std::vector<std::string> StepsOf(Pointer pointer) {
  std::vector<std::string> steps;
  for (; !pointer.empty(); pointer.pop_back()) steps.insert(steps.begin(), pointer.back());
  return steps;
}

/// A JSON pointer as the model's errors write the place, such as "meshes[0].primitives[0].indices".
std::string PlaceOf(const Pointer& pointer) {
  std::string place;
  for (const std::string& step : StepsOf(pointer)) {
    // A pointer does not tell list indices from object keys, so a step of nothing but digits is
    // taken for an index and written in brackets. Other steps get a dot before them, except at the
    // very start.
    const bool number = step.find_first_not_of("0123456789") == std::string::npos;
    place += number ? fmt::format("[{}]", step) : place.empty() ? step : "." + step;
  }
  return place.empty() ? "the model" : place;
}

/// Whether a pointer fits a pattern, in which "*" stands for any one step.
bool Fits(const Pointer& pointer, std::string_view pattern) {
  const std::vector<std::string> steps = StepsOf(pointer);
  const std::vector<std::string> wanted = StepsOf(Pointer(std::string(pattern)));
  return std::ranges::equal(steps, wanted,
                            [](const auto& step, const auto& want) { return want == "*" || want == step; });
}

/// The list that `pattern` names, its "*" steps taken from `pointer`.
Pointer ListOf(const Pointer& pointer, std::string_view pattern) {
  const std::vector<std::string> steps = StepsOf(pointer);
  const std::vector<std::string> wanted = StepsOf(Pointer(std::string(pattern)));
  Pointer list;
  for (size_t i = 0; i < wanted.size(); ++i) list /= wanted[i] == "*" ? steps[i] : wanted[i];
  return list;
}

// Takes a sound document, breaks it in one place at a time and loads the result. Both tables below
// are matched against places found in the document itself, so an entry added to the flag is tested
// without further code.
TEST_F(ModelTest, AMissingKeyOrAStrayIndexIsAnErrorThatSaysWhere) {
  using nlohmann::json;
  // What the format requires of each kind of entry. An image needs a view or a URI; an accessor without a view holds
  // zeros.
  const std::pair<const char*, std::vector<std::string>> required[] = {
      {"", {"asset"}},
      {"/asset", {"version"}},
      {"/buffers/*", {"byteLength"}},
      {"/bufferViews/*", {"buffer", "byteLength"}},
      {"/accessors/*", {"componentType", "count", "type"}},
      {"/images/*", {"bufferView", "mimeType"}},
      {"/materials/*/pbrMetallicRoughness/baseColorTexture", {"index"}},
      {"/meshes/*", {"primitives"}},
      {"/meshes/*/primitives/*", {"attributes"}},
      {"/skins/*", {"joints"}},
      {"/animations/*", {"channels", "samplers"}},
      {"/animations/*/channels/*", {"sampler", "target"}},
      {"/animations/*/channels/*/target", {"path"}},
      {"/animations/*/samplers/*", {"input", "output"}}};
  // Where indices lie, and the list that each points into, whose "*" is the index's own step.
  const std::pair<const char*, const char*> indices[] = {
      {"/scene", "/scenes"},
      {"/scenes/*/nodes/*", "/nodes"},
      {"/nodes/*/children/*", "/nodes"},
      {"/nodes/*/mesh", "/meshes"},
      {"/nodes/*/skin", "/skins"},
      {"/meshes/*/primitives/*/attributes/*", "/accessors"},
      {"/meshes/*/primitives/*/indices", "/accessors"},
      {"/meshes/*/primitives/*/material", "/materials"},
      {"/skins/*/joints/*", "/nodes"},
      {"/skins/*/skeleton", "/nodes"},
      {"/skins/*/inverseBindMatrices", "/accessors"},
      {"/materials/*/pbrMetallicRoughness/baseColorTexture/index", "/textures"},
      {"/textures/*/source", "/images"},
      {"/textures/*/sampler", "/samplers"},
      {"/images/*/bufferView", "/bufferViews"},
      {"/animations/*/channels/*/sampler", "/animations/*/samplers"},
      {"/animations/*/channels/*/target/node", "/nodes"},
      {"/animations/*/samplers/*/input", "/accessors"},
      {"/animations/*/samplers/*/output", "/accessors"},
      {"/accessors/*/bufferView", "/bufferViews"},
      {"/bufferViews/*/buffer", "/buffers"}};

  json sound = json::parse(FlagFile().json);
  sound["scene"] = 0;
  sound["skins"][0]["skeleton"] = 0;
  std::vector<Pointer> keys;
  std::vector<Pointer> values;
  // Walks the document depth first. `values` receives every place including the document itself,
  // and `keys` the members of objects alone, since those can be erased by name. The lambda is
  // handed itself in order to recurse, and needs its return type spelled out because it calls
  // itself before one could be deduced.
  const auto collect = [&](const auto& self, const json& value, const Pointer& at) -> void {
    values.push_back(at);
    if (value.is_object()) {
      for (const auto& [key, entry] : value.items()) {
        keys.push_back(at / key);
        self(self, entry, at / key);
      }
    } else if (value.is_array()) {
      for (size_t i = 0; i < value.size(); ++i) self(self, value[i], at / i);
    }
  };
  collect(collect, sound, Pointer());

  int number = 0;
  // The error that refuses the model, or nothing when it loads.
  const auto error = [&](const json& document) -> std::string {
    const std::string bytes = FlagFile{document.dump()}.bytes();
    AssetBundle& bundle = OpenUnchecked(fmt::format("case{}", ++number), {{"flag.glb", bytes}});
    const bool loaded = bundle.LoadAsset<SceneObject>("flag");
    bundle.Unload(true);
    const std::vector<std::string> log = support::TakeLog();
    if (loaded) return {};
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("flag.glb")));
    // A failed EXPECT_THAT does not end the function, so an empty log can reach this line, where
    // front() would be invalid. The placeholder also keeps a silent refusal apart from the empty
    // text that means success.
    return log.empty() ? "(nothing)" : log.front();
  };
  // The unchanged document has to load first. Otherwise the refusals below could come from
  // something other than the change under test.
  ASSERT_EQ(error(sound), "");

  std::set<std::pair<std::string, std::string>> missing;
  for (const Pointer& key : keys) {
    SCOPED_TRACE(key.to_string());
    json document = sound;
    // Every key is removed in turn, including the optional ones. For those no particular message
    // is expected, but if the model is refused, `error` still demands a single message that names
    // the file.
    document[key.parent_pointer()].erase(key.back());
    const std::string refusal = error(document);
    for (const auto& [owner, names] : required) {
      if (Fits(key.parent_pointer(), owner) && std::ranges::count(names, key.back()) > 0) {
        const std::string place = PlaceOf(key.parent_pointer());
        EXPECT_THAT(refusal, testing::HasSubstr(fmt::format(R"({} has no "{}")", place, key.back())));
        // The set holds the pattern and not the place, so a key required of several accessors
        // counts once. That makes the total comparable with the table.
        missing.emplace(owner, key.back());
      }
    }
  }

  std::set<std::string> stray;
  for (const Pointer& value : values) {
    for (const auto& [at, list] : indices) {
      if (!Fits(value, at)) continue;
      SCOPED_TRACE(value.to_string());
      // -1 lies below the list, its size is the first index past the end, and 4294967296 is 2 to
      // the power of 32, which would turn into a valid 0 if it were cut to 32 bits.
      for (const json& index : {json(-1), json(sound.at(ListOf(value, list)).size()), json(4294967296)}) {
        json document = sound;
        document[value] = index;
        // The space before the number keeps a longer number that ends in the same digits from
        // matching.
        EXPECT_THAT(error(document), testing::HasSubstr(fmt::format(" {} for {}", index.dump(), PlaceOf(value))));
      }
      stray.insert(at);
    }
  }
  // The flag has an instance of every kind of required key and of index.
  EXPECT_EQ(missing.size(), std::accumulate(std::begin(required), std::end(required), size_t{0},
                                            [](size_t sum, const auto& kind) { return sum + kind.second.size(); }));
  // A pattern that fits nothing in the document would be passed over in silence. The patterns are
  // all different, so equal counts mean that each was tried at least once.
  EXPECT_EQ(stray.size(), std::size(indices));
}

// Replaces runs of digits in the JSON text one at a time and imports each result. Either outcome
// is accepted, a loaded model or a std::exception, so what this catches is a crash, a hang or a
// failure of another kind.
TEST_F(ModelTest, NoChangedNumberBringsTheImporterDown) {
  const std::string sound = FlagFile().json;
  int loaded = 0;
  int refused = 0;
  // The search starts at "scenes", so numbers that come before it are left alone. The condition
  // moves `at` to the next digit and ends the loop when there is none.
  for (size_t at = sound.find("scenes"); (at = sound.find_first_of("0123456789", at)) != std::string::npos;) {
    const size_t end = sound.find_first_not_of("0123456789", at);
    for (const char* number : {"-1", "0", "3", "4294967296"}) {
      try {
        // The new number is put in as text, so `"count": 4` becomes `"count": -1` and so on.
        // Digits inside strings are changed as well: "VEC3" becomes "VEC-1", which tests names
        // that the format does not know.
        SpawnModel(FlagFile{sound.substr(0, at) + number + sound.substr(end)}.bytes()).DestroyImmediate();
        ++loaded;
      } catch (const std::exception&) {
        ++refused;
      }
    }
    // Both offsets refer to the unchanged text, so going on from the end of the run visits each
    // number once, however long its replacement was.
    at = end;
  }
  // Both outcomes must occur. An importer that refused everything, or accepted everything, would
  // otherwise pass.
  EXPECT_GT(loaded, 0);
  EXPECT_GT(refused, 0);
}

using ModelDrawingTest = support::DrawingTest;

// Compares pixels instead of data, which ties together what the other tests check apart:
// mirroring, the order of the triangles' corners, the texture's direction and the skinning.
TEST_F(ModelDrawingTest, ItLooksAsAuthoredFromItsFrontAndFollowsItsBones) {
  auto& camera = SceneObject::New().AddComponent<Camera>();
  // Without perspective, the distance to the camera has no effect on where the flag appears, so
  // fixed pixels can be checked.
  camera.orthographic = true;
  camera.transform().setPosition({0, 0, 10});
  // The camera is placed first, because the direction to the origin depends on where it stands.
  camera.transform().LookAt({});
  SceneObject& flag = SpawnModel(FlagFile().bytes());
  Step();
  // Two different colors above each other show that the texture is not upside down.
  EXPECT_TRUE(Shows(60, 65, Color::red()));
  EXPECT_TRUE(Shows(60, 55, Color::green()));

  flag.GetComponent<Animation>()->Play("wave");
  StepSeconds(1.1);
  // The wave has carried the flag from 60 to 20, so the old place must be empty as well as the new
  // one filled. A mesh that ignored its bones would still be red here.
  EXPECT_TRUE(Shows(60, 65, Color::black()));
  EXPECT_TRUE(Shows(20, 65, Color::red()));

  camera.transform().setPosition({0, 0, -10});
  camera.transform().LookAt({});
  Step();
  // Seen from behind, left and right change places, so the flag at 20 would now appear at 80.
  // Black there means that the backs of its triangles are not drawn, which would fail if mirroring
  // had left the corners in the file's order.
  EXPECT_TRUE(Shows(80, 65, Color::black()));
}

}  // namespace
}  // namespace engine
