/*
 * Builds small scenes, draws them and compares single pixels with colours worked out by hand. The
 * Add helpers of the fixture place cameras, meshes and sprites, Step runs frames, and Shows looks
 * at a pixel; Draws does both for the middle. With the fixture's camera a world coordinate c lands
 * on pixel 50 + 10c, counted from the bottom left, so a thing of size 4 at the origin covers 30 to
 * 70. Many tests change the scene and draw again, so they also check that nothing stale is left
 * from the frame before.
 */
#include "support/DrawingTest.h"

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/scene/SceneObject.h"
#include "support/ExpectedLog.h"
#include "support/Near.h"

namespace engine {
namespace {

using support::Near;
using support::TakeLogged;

constexpr Color kRed = Color::red();
constexpr Color kGreen = Color::green();
constexpr Color kBlue = Color::blue();
constexpr Color kBlack = Color::black();
constexpr Color kWhite = Color::white();

Color Grey(float level) { return {level, level, level}; }

/// One row of pixels, or with `rows` several, from the bottom left.
AssetRef<Texture> Pixels(std::initializer_list<Color> colors, int rows = 1) {
  // The number of colours must be a multiple of rows. Six colours in 2 rows give a width of 3, and
  // index 4 lands at (1, 1). Point filtering keeps the texels from blending, so a test can expect
  // exact colours.
  const int width = static_cast<int>(colors.size()) / rows;
  AssetRef<Texture> texture = Texture::New(width, rows);
  texture->filterMode = FilterMode::Point;
  int index = 0;
  for (const Color color : colors) {
    texture->SetPixel(index % width, index / width, color);
    ++index;
  }
  return texture;
}

// Each shader made here is named Custom, which is the name to look for in logged errors.
AssetRef<Material> MaterialOf(std::string_view shaderText) {
  return Material::New(*Shader::Parse("Custom", shaderText));
}

struct Effect : ImageEffect {
  // Must be set before the next frame is drawn, since calling an empty std::function throws.
  std::function<void(RenderTexture&, RenderTexture*)> run;
  void OnRenderImage(RenderTexture& source, RenderTexture* destination) override { run(source, destination); }
  static void Describe(meta::Class<Effect, ImageEffect>&) {}
};

struct Ruler : GizmoDrawer {
  // A height of 0.05 is 50.5 in pixels, the centre of row 50, which is the row that Draws looks
  // at.
  void OnDrawGizmos() override { DebugLines::Add({-5, 0.05F, 0}, {5, 0.05F, 0}, kGreen); }
  static void Describe(meta::Class<Ruler, GizmoDrawer>&) {}
};

/// The camera stands at z = -10 and shows x and y from -5 to 5, ten pixels to the unit.
class Drawing : public support::DrawingTest {
 protected:
  static Camera& AddCamera() {
    auto& added = SceneObject::New("Camera").AddComponent<Camera>();
    added.orthographic = true;
    added.transform().setPosition({0, 0, -10});
    return added;
  }

  template <class T>
  static T& Add(Vector3 position, float size) {
    // The transform is set up before the component is added, so the component starts out at its
    // final place and size.
    SceneObject& object = SceneObject::New();
    object.transform().setPosition(position);
    object.transform().setLocalScale(Vector3::one() * size);
    return object.AddComponent<T>();
  }

  // Leaves the material unset, so a caller either picks one or tests what the renderer draws by
  // default.
  static MeshRenderer& AddMesh(Primitive primitive, Vector3 position = {}, float size = 4) {
    auto& renderer = Add<MeshRenderer>(position, size);
    renderer.gameObject().AddComponent<MeshFilter>().setSharedMesh(&Mesh::Of(primitive));
    return renderer;
  }

  static MeshRenderer& AddQuad(Color color, Vector3 position = {}, float size = 4) {
    MeshRenderer& renderer = AddMesh(Primitive::Quad, position, size);
    renderer.setSharedMaterial(&Material::Default(shaders::kUnlit));
    // The colour goes to the renderer's own material. The shared default stays white, and tests
    // that put it back on a quad count on that.
    renderer.material()->setColor(color);
    return renderer;
  }

  static SpriteRenderer& AddSprite(Color color, Vector3 position = {}, float size = 4) {
    auto& renderer = Add<SpriteRenderer>(position, size);
    // One texel at one pixel per unit with a central pivot makes the sprite one unit wide, so size
    // is its edge length in the world.
    renderer.sprite = Sprite::New(Texture::White(), {0, 0, 1, 1}, {0.5F, 0.5F}, 1);
    renderer.color = color;
    return renderer;
  }

  /// Draws a frame and looks at its middle.
  testing::AssertionResult Draws(Color color) {
    Step();
    return Shows(50, 50, color);
  }

  Camera& camera = AddCamera();
};

TEST_F(Drawing, NearerMeshesHideFartherOnesAndOnlyFrontsShow) {
  camera.backgroundColor = kBlue;
  // The camera looks along +z, so z = -1 is nearer. The red quad covers pixels 40 to 60 and the
  // green one 30 to 70, which is why 68 is green and 72 is background.
  MeshRenderer& nearer = AddQuad(kRed, {0, 0, -1}, 2);
  AddQuad(kGreen);
  EXPECT_TRUE(Draws(kRed));
  EXPECT_TRUE(Shows(68, 68, kGreen));
  EXPECT_TRUE(Shows(72, 50, kBlue));

  // A negative scale on one axis reverses the winding of the triangles, so culling has to allow
  // for it. The half turn below then shows a true back, which is culled and uncovers the green
  // quad.
  nearer.transform().setLocalScale({-2, 2, 2});
  EXPECT_TRUE(Draws(kRed)) << "a mirrored front is still a front";
  nearer.transform().setEulerAngles({0, 180, 0});
  EXPECT_TRUE(Draws(kGreen));
}

TEST_F(Drawing, TransparentThingsGoBySortingOrderThenDepthAndStayBehindOpaqueOnes) {
  SpriteRenderer& nearer = AddSprite(kRed.WithAlpha(0.5F), {0, 0, -1});
  SpriteRenderer& farther = AddSprite(kBlue);
  // Blue is farther and goes first, then half of red covers it. With sortingOrder 1 blue goes last
  // and hides red although it lies behind.
  EXPECT_TRUE(Draws({0.5F, 0, 0.5F}));
  farther.sortingOrder = 1;
  EXPECT_TRUE(Draws(kBlue));
  farther.setEnabled(false);
  EXPECT_TRUE(Draws({0.5F, 0, 0}));

  AddQuad(kGreen);
  nearer.setSharedMaterial(&Material::Default(shaders::kParticlesAdditive));
  // Half of red is added to the opaque green. Once the sprite moves behind the quad, the depth
  // test hides it.
  EXPECT_TRUE(Draws({0.5F, 1, 0}));
  nearer.transform().setPosition({0, 0, 1});
  EXPECT_TRUE(Draws(kGreen));
}

TEST_F(Drawing, LikeDrawsInARowKeepTheirPlaceAmongOthers) {
  // Red and green look alike and follow each other; blue sorts before them though it comes later.
  AddSprite(kRed.WithAlpha(0.5F));
  AddSprite(kGreen.WithAlpha(0.5F));
  AddSprite(kBlue.WithAlpha(0.5F)).sortingOrder = -1;
  AddSprite(kWhite.WithAlpha(0.5F)).sortingOrder = 1;
  // Each layer halves what is below it and adds half of itself. From black, blue gives (0, 0,
  // 0.5), red (0.5, 0, 0.25), green (0.25, 0.5, 0.125) and white the expected value. Merging red
  // and green out of turn would change it.
  EXPECT_TRUE(Draws({0.625F, 0.75F, 0.5625F}));

  // Like meshes in a row each show.
  AddQuad(kRed, {-3, 0, 1}, 2).setSharedMaterial(&Material::Default(shaders::kUnlit));
  AddQuad(kRed, {3, 0, 1}, 2).setSharedMaterial(&Material::Default(shaders::kUnlit));
  Step();
  EXPECT_TRUE(Shows(20, 50, kWhite));
  EXPECT_TRUE(Shows(80, 50, kWhite));
}

TEST_F(Drawing, ASpriteShowsItsPartOfTheTextureAroundItsPivot) {
  SpriteRenderer& renderer = AddSprite(kWhite, {}, 1);
  const AssetRef<Texture> atlas = Pixels({kWhite, kRed, kGreen, kWhite, kBlue, kWhite}, 2);
  // The rectangle leaves out the first column, and at 0.5 pixels per unit a texel is 2 units, or
  // 20 screen pixels. From the pivot at pixel 50, red covers 50 to 70 and green 70 to 90; 45 lies
  // left of the pivot and stays empty.
  renderer.sprite = Sprite::New(*atlas, {1, 0, 2, 2}, {0, 0}, 0.5F);
  Step();
  EXPECT_TRUE(Shows(60, 60, kRed));
  EXPECT_TRUE(Shows(80, 60, kGreen));
  EXPECT_TRUE(Shows(60, 80, kBlue));
  EXPECT_TRUE(Shows(45, 60, kBlack));

  // The flip mirrors around the pivot, so green moves to 10 to 30. The texel changed after the
  // first draw must reach the screen too.
  renderer.flipX = true;
  atlas->SetPixel(1, 1, Color::yellow());
  Step();
  EXPECT_TRUE(Shows(20, 60, kGreen));
  EXPECT_TRUE(Shows(40, 80, Color::yellow()));

  atlas->Reset(3, 2, TextureFormat::Alpha);
  // An alpha texture counts as white in colour: despite the black written here, half of white over
  // black gives grey.
  atlas->SetPixel(2, 0, kBlack.WithAlpha(0.5F));
  Step();
  EXPECT_TRUE(Shows(20, 60, Grey(0.5F)));

  atlas->Destroy();
  Step();
  EXPECT_TRUE(Shows(20, 60, kBlack));
}

TEST_F(Drawing, MaterialTexturesAreScaledShiftedAndRepeated) {
  Material& material = *AddQuad(kWhite, {}, 10).material();
  material.setMainTexture(Pixels({kRed, kGreen}));
  material.SetTextureScale(kMainTexture, {2, 1});
  material.SetTextureOffset("_MainTex", {0.5F, 0});
  // The quad fills the view, so u is x / 100 and the texture is read at 2u + 0.5. Pixel 10 reads
  // 0.7, which is green; 35 reads 1.2, which wraps to 0.2 and is red. Pixels 60 and 85 repeat
  // this.
  Step();
  for (const int x : {10, 60}) {
    EXPECT_TRUE(Shows(x, 50, kGreen));
    EXPECT_TRUE(Shows(x + 25, 50, kRed));
  }
}

TEST_F(Drawing, CamerasDrawInDepthOrderWithTheirMasksAndClearModes) {
  AddQuad(kRed, {0, 0, -1});
  AddQuad(kGreen, {2, 0, 0}, 5).gameObject().setLayer(5);
  camera.cullingMask = 1;
  Camera& second = AddCamera();
  second.cullingMask = 1 << 5;
  second.backgroundColor = kBlue;
  second.depth = -1;
  // The second camera draws first here, and the clear of the main camera wipes it out, even at 85
  // where only green would be.
  EXPECT_TRUE(Draws(kRed));
  EXPECT_TRUE(Shows(85, 50, kBlack));

  second.depth = 1;
  // Now the second camera draws last. Clearing colour leaves blue around the green quad; clearing
  // depth lets green cover the nearer red; clearing nothing keeps the depth of red, which hides
  // green.
  for (const auto& [mode, overlap, firstOnly] : {std::tuple(ClearMode::Color, kGreen, kBlue),
                                                 {ClearMode::Depth, kGreen, kRed},
                                                 {ClearMode::Nothing, kRed, kRed}}) {
    second.clearMode = mode;
    EXPECT_TRUE(Draws(overlap));
    EXPECT_TRUE(Shows(35, 50, firstOnly));
  }
}

TEST_F(Drawing, DepthLeftUnclearedBySpritesIsClearedForWhatWritesItLaterEvenAfterAnotherTarget) {
  AddSprite(kBlue, {-3, 0, 0}, 2);
  Camera& inner = AddCamera();
  inner.depth = 1;
  inner.cullingMask = 1 << 1;
  inner.targetTexture = Make<RenderTexture>(16, 16, true);
  AddQuad(kWhite).gameObject().setLayer(1);
  Camera& last = AddCamera();
  last.depth = 2;
  last.cullingMask = 1 << 2;
  last.clearMode = ClearMode::Nothing;
  MeshRenderer& nearer = AddQuad(kRed, {0, 0, -1}, 2);
  nearer.gameObject().setLayer(2);
  AddQuad(kGreen, {0, 0, 0}, 2).gameObject().setLayer(2);
  camera.cullingMask = 1;

  EXPECT_TRUE(Draws(kRed));
  EXPECT_TRUE(Shows(20, 50, kBlue));
  // Had the depth of the last frame survived, the red quad at z = -1 would still hide the green
  // one at z = 0. The last camera clears nothing itself, and the inner one has switched targets in
  // between.
  nearer.gameObject().SetActive(false);
  EXPECT_TRUE(Draws(kGreen)) << "the depth of the last frame is gone";
  EXPECT_TRUE(Near(inner.targetTexture->GetPixel(8, 8), kWhite));
}

TEST_F(Drawing, ThingsAppearWhereTheCameraSaysTheyDo) {
  camera.orthographic = false;
  camera.transform().setPosition({3, 6, -8});
  camera.transform().LookAt({});
  const Vector3 place(2, 1, -1);
  AddMesh(Primitive::Sphere, place, 0.8F).setSharedMaterial(&Material::Default(shaders::kUnlit));
  for (const float shift : {0.0F, 0.7F}) {
    Matrix4 projection = camera.projectionMatrix();
    // This entry multiplies the view depth, and the perspective divide turns that into one
    // sideways slide for all depths: 0.7 of the half width is 35 pixels. WorldToScreenPoint has to
    // follow the changed matrix as drawing does.
    projection(0, 2) = shift;
    camera.setProjectionMatrix(projection);
    Step();
    const Vector3 point = camera.WorldToScreenPoint(place);
    EXPECT_TRUE(Shows(RoundToInt(point.x), RoundToInt(point.y), kWhite));
    EXPECT_TRUE(Shows(RoundToInt(point.x) + 8, RoundToInt(point.y), kBlack));
  }
}

TEST_F(Drawing, LikeThingsShareADrawCallAndUnseenOnesTakeNone) {
  for (int i = 0; i < 20; ++i) {
    const float x = static_cast<float>(i) / 2 - 4.75F;
    // Every other sprite is turned to show its back, which must neither hide it nor split the
    // batch.
    AddSprite(i % 2 == 0 ? kRed : kGreen, {x, 2, 0}, 0.5F).transform().Rotate({0, i % 2 * 180.0F, 0});
    AddMesh(i % 2 == 0 ? Primitive::Cube : Primitive::Quad, {x, -2, 0}, 0.5F);
  }
  // Neither quad can be seen: one starts at x = 6, past the edge at 5, and the other lies behind
  // the camera at z = -10.
  AddQuad(kRed, {8, 0, 0});
  AddQuad(kRed, {0, 0, -11});
  Step();
  // One call for the sprites, one for the cubes and one for the quads, although the three kinds
  // were created in turns.
  EXPECT_EQ(Rendering::drawCalls(), 3);
  EXPECT_TRUE(Shows(2, 70, kRed));
  EXPECT_TRUE(Shows(97, 70, kGreen));
  for (const int x : {2, 7, 92, 97}) EXPECT_TRUE(Shows(x, 30, Grey(0.5F)));
}

TEST_F(Drawing, SubMeshesTakeTheirOwnMaterialsAndChangedVerticesShow) {
  MeshRenderer& renderer = AddQuad(kRed);
  Mesh& mesh = *renderer.GetComponent<MeshFilter>()->mesh();
  // Vertices run from bottom left, bottom right and top left to top right, so the first triangle
  // is the upper left half and the second the lower right half.
  mesh.setTriangles({0, 2, 3});
  mesh.AddSubMesh({0, 3, 1});
  renderer.setMaterials({renderer.material(), &Material::Default(shaders::kUnlit)});
  Step();
  EXPECT_TRUE(Shows(35, 65, kRed));
  EXPECT_TRUE(Shows(65, 35, kWhite));

  mesh.setColors({kBlue, kBlue, kBlue, kBlue});
  // At scale 4 the quad now covers 10 to 90. Pixel (85, 15) lies in the half with the white
  // material, so the blue of the vertices shows unchanged.
  mesh.setVertices({{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}});
  Step();
  EXPECT_TRUE(Shows(85, 15, kBlue));
}

TEST_F(Drawing, BonesMoveTheVerticesThatTheyWeigh) {
  const AssetRef<Mesh> mesh = Mesh::Of(Primitive::Quad).Copy();
  const BoneWeight still{{0}, {1}};
  const BoneWeight halfway{{0, 1}, {0.5F, 0.5F}};
  // Vertices 1 and 3 form the right edge and get half of the 6 units, so that edge moves from 0.5
  // to 3.5, pixel 85. The left edge stays at pixel 45.
  mesh->setBoneWeights({still, halfway, still, halfway});
  const std::array bones = {Matrix4(), Matrix4::Translate({6, 0, 0})};
  Rendering::onSubmit().Add([&](DrawQueue& queue) {
    if (queue.camera()) queue.AddMesh({.material = &Material::Default(shaders::kUnlit)}, *mesh, 0, bones);
  });
  Step();
  EXPECT_TRUE(Shows(83, 50, kWhite));
  EXPECT_TRUE(Shows(87, 50, kBlack));
  EXPECT_TRUE(Shows(43, 50, kBlack));
}

TEST_F(Drawing, SubmittedBatchesSortAmongRenderersAndTheOverlayComesLastClipped) {
  SpriteRenderer& sprite = AddSprite(kRed);
  Rendering::onSubmit().Add([](DrawQueue& queue) {
    // The hook runs for a camera and also without one, for the overlay, which is measured in
    // pixels.
    if (queue.camera()) return queue.AddQuads({.sortingOrder = 5}, Quad({-1, -1, 2, 2}, {}, Color32(kGreen)));
    const Matrix4 moved = Matrix4::Translate({10, 0, 5000});
    // The clip moves with the matrix: 0 to 20 becomes 10 to 30 across, and 0 to 10 stays upright.
    // The pixels checked below lie just inside and just outside that box.
    queue.AddQuads({.localToWorld = &moved, .clip = Rect(0, 0, 20, 10)}, Quad({-10, 0, 100, 100}, {}, Color32(kBlue)));
  });
  EXPECT_TRUE(Draws(kGreen));
  sprite.sortingOrder = 6;
  EXPECT_TRUE(Draws(kRed));
  for (const auto& [x, y, color] :
       {std::tuple(10, 0, kBlue), {29, 9, kBlue}, {9, 5, kBlack}, {30, 5, kBlack}, {20, 10, kBlack}}) {
    EXPECT_TRUE(Shows(x, y, color));
  }
}

TEST_F(Drawing, LightShadesSolidsAndLightmapsTakeItsPlace) {
  RenderSettings& settings = RenderSettings::current();
  settings.ambientLight = Grey(0.2F);
  auto& sun = Add<Light>({}, 1);
  sun.color = kRed;
  sun.intensity = 0.8F;
  sun.transform().setEulerAngles({0, 60, 0});
  MeshRenderer& cube = AddMesh(Primitive::Cube);
  // The light meets the front at 60 degrees, whose cosine is 0.5: 0.8 * 0.5 = 0.4 of red, plus 0.2
  // of ambient light.
  EXPECT_TRUE(Draws({0.6F, 0.2F, 0.2F}));

  settings.lightmaps = {{}, {Pixels({kGreen, {0, 0, 0.5F}}), Pixels({{0.5F, 0.5F, 0, 0.5F}})}};
  cube.lightmapIndex = 1;
  // The middle of the face has u = 0.5, which 0.4 scales to 0.2, the green texel. The offset of
  // 0.55 makes it 0.75, the second texel.
  cube.lightmapScaleOffset = {0.4F, 1, 0, 0};
  EXPECT_TRUE(Draws(kGreen));
  cube.lightmapScaleOffset.z = 0.55F;
  EXPECT_TRUE(Draws({0, 0, 0.5F}));
  settings.lightmapsMode = LightmapsMode::Directional;
  EXPECT_TRUE(Draws(kBlue));
  settings.lightmaps[1].shadowMask = Pixels({Grey(0.5F)});
  // The shadow mask brings the sun back at half strength, 0.8 * 0.5 * 0.5 = 0.2 of red on top of
  // the lightmap.
  EXPECT_TRUE(Draws({0.2F, 0, 1}));

  // Entry 0 is empty and 2 is past the end; both fall back to plain light.
  for (const int missing : {0, 2}) {
    cube.lightmapIndex = missing;
    EXPECT_TRUE(Draws({0.6F, 0.2F, 0.2F}));
  }
}

TEST_F(Drawing, TerrainRisesWithItsHeightmapAndTakesALightmap) {
  auto& terrain = Add<Terrain>({-5, -5, 0}, 1);
  terrain.setSize({10, 10, 10});
  // One column of two rows makes a slope from height 0 in front to 0.8 * 10 = 8 at the back. Seen
  // from the front it reaches y = 3, pixel 80, so 75 shows ground and 85 does not.
  terrain.setHeightmap(Pixels({kBlack, Grey(0.8F)}, 2));
  terrain.lightmapIndex = 0;
  RenderSettings::current().lightmaps = {{Pixels({kRed, kGreen})}};
  Step();
  EXPECT_TRUE(Shows(25, 75, kRed));
  EXPECT_TRUE(Shows(75, 75, kGreen));
  EXPECT_TRUE(Shows(75, 85, kBlack));
}

TEST_F(Drawing, FogThickensWithDistance) {
  AddQuad(kRed);
  RenderSettings& settings = RenderSettings::current();
  settings.fog = true;
  settings.fogColor = kBlue;
  settings.fogStartDistance = 5;
  settings.fogEndDistance = 25;
  settings.fogDensity = 0.05F;
  // The quad is 10 units away. Linear fog leaves (25 - 10) / (25 - 5) = 0.75 of it; the others use
  // density times distance, 0.05 * 10 = 0.5, and its square 0.25.
  for (const auto& [mode, seen] : {std::pair(FogMode::Linear, 0.75F),
                                   {FogMode::Exponential, std::exp(-0.5F)},
                                   {FogMode::ExponentialSquared, std::exp(-0.25F)}}) {
    settings.fogMode = mode;
    EXPECT_TRUE(Draws({seen, 0, 1 - seen}));
  }
}

TEST_F(Drawing, AShaderHasItsStateItsDefaultsAndTheMaterialsValues) {
  camera.backgroundColor = Grey(0.5F);
  const AssetRef<Material> material = MaterialOf(R"(
{ "blend": "Multiply", "floats": { "_Mix": 0.5 } }
#vertex
uniform vec2 _Shift;
void main() { Emit(WorldPosition() + vec3(_Shift, 0.0)); }
#fragment
uniform float _Mix;
uniform sampler2D _Second;
uniform vec4 _Second_TexelSize;
void main() { oColor = mix(BaseColor(), texture(_Second, vUv) * _Second_TexelSize.x, _Mix); })");
  material->SetTexture("_Second", Pixels({kRed, kRed}));
  AddMesh(Primitive::Quad).setSharedMaterial(material);
  // The second texture is two texels wide, so its texel size is 0.5 and its red becomes 0.5. Mixed
  // half and half with white that is (0.75, 0.5, 0.5), and multiplying by the grey background
  // halves it.
  EXPECT_TRUE(Draws({0.375F, 0.25F, 0.25F}));

  material->SetFloat("_Mix", 1);
  material->SetVector("_Shift", {3, 0, 0, 0});
  EXPECT_TRUE(Draws(Grey(0.5F)));
  EXPECT_TRUE(Shows(80, 50, {0.25F, 0, 0}));
}

TEST_F(Drawing, ABrokenShaderIsReportedOnceWithItsLineAndDrawsMagenta) {
  const AssetRef<Material> material = MaterialOf("{}\n#fragment\n\nvoid main() { oColor = nonsense; }");
  AddMesh(Primitive::Quad).setSharedMaterial(material);
  AddSprite(kGreen, {4, 0, 0}, 1);
  Step();
  EXPECT_TRUE(Draws(Color::magenta()));
  EXPECT_TRUE(Shows(90, 50, kGreen));
  EXPECT_FALSE(material->shader()->isSupported());
  EXPECT_EQ(TakeLogged("Shader Custom does not compile: 0:4("), 1);

  material->shader()->Destroy();
  EXPECT_TRUE(Draws(Color::magenta()));
}

TEST_F(Drawing, ACameraCanDrawIntoATextureThatAnotherShows) {
  Camera& inner = AddCamera();
  // The lower depth makes this camera draw first, so the outer one shows a picture from the same
  // frame.
  inner.depth = -1;
  inner.cullingMask = 2;
  inner.backgroundColor = kBlue;
  inner.targetTexture = Make<RenderTexture>(16, 16, true);
  AddQuad(kRed, {0, 3, -1}).gameObject().setLayer(1);
  // Green is added after red but lies behind it, so red wins only if the texture has a working
  // depth buffer.
  AddQuad(kGreen, {0, 3, 0}).gameObject().setLayer(1);
  camera.cullingMask = 1;
  AddQuad(kWhite).material()->setMainTexture(inner.targetTexture);
  Step();
  EXPECT_TRUE(Shows(50, 62, kRed));
  EXPECT_TRUE(Shows(50, 38, kBlue));
  EXPECT_TRUE(Shows(50, 80, kBlack));
  EXPECT_TRUE(Near(inner.targetTexture->GetPixel(8, 12), kRed));
}

TEST_F(Drawing, ImageEffectsReworkThePictureInTurnBeforeLaterCameras) {
  AddQuad(kWhite, {-5, 0, 0}, 10);
  AddQuad(kGreen, {-4, 4, 0}, 1).gameObject().setLayer(5);
  camera.cullingMask = 1;
  Camera& later = AddCamera();
  later.cullingMask = 1 << 5;
  later.clearMode = ClearMode::Depth;

  const AssetRef<Material> blur = MaterialOf(R"({}
#fragment
void main() {
  oColor = vec4(0.0);
  for (int i = 0; i < uTapCount; ++i) oColor += texture(_MainTex, vUv + uTaps[i].xy) / float(uTapCount);
})");
  std::set<const void*> temporaries;
  camera.gameObject().AddComponent<Effect>().run = [&](RenderTexture& source, RenderTexture* destination) {
    const AssetRef<RenderTexture> half = RenderTexture::GetTemporary(source.width() / 2, source.height() / 2);
    temporaries.insert({&source, half.get()});
    // Offsets are in pixels of the source. At 35 both taps, 25 and 45, hit white; at 55 one does,
    // which gives half; at 65 neither does.
    Graphics::BlitMultiTap(source, half, *blur, std::array{Vector2(-10, 0), Vector2(10, 0)});
    Graphics::Blit(*half, destination);
    RenderTexture::ReleaseTemporary(*half);
  };
  const AssetRef<Material> redden = Material::Default(shaders::kUnlit).Copy();
  redden->setColor(kRed);
  auto& second = camera.gameObject().AddComponent<Effect>();
  second.run = [&](RenderTexture& source, RenderTexture* destination) { Graphics::Blit(source, destination, redden); };

  Step(3);
  // Three frames saw just two textures, so the source and the temporary one are reused rather than
  // made anew.
  EXPECT_EQ(temporaries.size(), 2U);
  EXPECT_TRUE(Shows(35, 50, kRed));
  EXPECT_TRUE(Shows(55, 50, {0.5F, 0, 0}));
  EXPECT_TRUE(Shows(65, 50, kBlack));
  EXPECT_TRUE(Shows(10, 90, kGreen));

  // An effect that throws, and destroys a camera still waiting for its turn, must not end the
  // frame. The result of the first effect stays, unreddened: at the middle the taps hit white at
  // 40 and black at 60. The green quad goes with its camera.
  second.run = [&](RenderTexture&, RenderTexture*) {
    later.gameObject().DestroyImmediate();
    throw Error("no luck");
  };
  EXPECT_TRUE(Draws(Grey(0.5F)));
  EXPECT_TRUE(Shows(10, 90, kWhite));
  EXPECT_EQ(TakeLogged("no luck"), 1);
}

TEST_F(Drawing, GizmosShowOnlyWhenAskedForAndLastOneFrame) {
  auto& ruler = Add<Ruler>({}, 1);
  EXPECT_TRUE(Draws(kBlack));
  DebugLines::setVisible(true);
  EXPECT_TRUE(Draws(kGreen));
  // Lines are added anew for each frame, so without its drawer the line must vanish.
  ruler.setEnabled(false);
  EXPECT_TRUE(Draws(kBlack));
}

TEST_F(Drawing, NonsenseNumbersDoNotEndTheFrame) {
  const float nan = std::nanf("");
  AddSprite({nan, nan, nan, nan}, {}, 1e30F);
  AddMesh(Primitive::Cube, {1e38F, 0, 1e38F}, 1e38F);
  MeshRenderer& quad = AddQuad(kRed);
  for (const float bad : {nan, kInfinity, -1.0F, 0.0F}) {
    // A NaN depth also upsets the order of cameras, since it compares false with any number.
    camera.fieldOfView = camera.orthographicSize = camera.nearClipPlane = camera.farClipPlane = camera.depth = bad;
    for (const bool orthographic : {true, false}) {
      camera.orthographic = orthographic;
      Step();
      EXPECT_TRUE(camera.ScreenToWorldPoint({10, 10, 1}).IsFinite());
    }
  }
  // The fixture's camera reference must not be used from here on. A new camera then shows that the
  // bad values left no lasting harm.
  camera.gameObject().DestroyImmediate();
  quad.sortingOrder = 1;
  AddCamera();
  EXPECT_TRUE(Draws(kRed));
}

}  // namespace
}  // namespace engine
