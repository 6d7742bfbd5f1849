/*
 * Checks how cameras, renderers, materials, meshes, textures and built-in assets behave, through
 * C++ calls and through Lua scripts. The tests build most of their objects from JSON templates and
 * compare them with results that can be worked out by hand. The last two tests use a second
 * fixture that points the built-in asset lookup at a temporary folder, so they write their asset
 * files first and then load them by name. Failed loads are read back from the engine's log, not
 * caught as exceptions.
 */
#include <gmock/gmock.h>

#include "engine/assets/BuiltIn.h"
#include "engine/platform/Png.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "support/Near.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

using support::Near;
using testing::HasSubstr;

/// All of this works without a GL context.
class Render : public support::EngineTest {};

TEST_F(Render, CamerasConvertBetweenScreenAndWorld) {
  Screen::Resize(200, 100);
  Camera& camera = *Spawn(R"({"tag": "MainCamera", "components": [
      {"type": "Transform", "localPosition": [0, 10, 0], "localEulerAngles": [90, 0, 0], "localScale": [3, 3, 3]},
      {"type": "Camera", "fieldOfView": 90, "nearClipPlane": 1, "orthographicSize": 2}]})")
                        .GetComponent<Camera>();
  EXPECT_EQ(Camera::main(), &camera);
  // The screen is twice as wide as high and the field of view is 90 degrees, so at depth 10 the
  // view reaches 20 sideways and 10 up. The camera looks straight down with +z as its up, so x =
  // 10 and z = 5 both lie halfway to an edge, at 0.75 of the screen: (150, 75). The local scale of
  // 3 must not enter into it.
  EXPECT_TRUE(Near(camera.WorldToScreenPoint({10, 0, 5}), {150, 75, 10}));
  EXPECT_TRUE(Near(camera.ScreenToWorldPoint({150, 75, 10}), {10, 0, 5}));
  EXPECT_TRUE(Near(camera.ScreenToWorldPoint({150, 75, 0}), {0, 10, 0}));
  EXPECT_LT(camera.WorldToViewportPoint({0, 12, 0}).z, 0);
  // Rays start on the near plane, not at the camera: one unit down from y = 10, where the right
  // edge is 2 units out.
  const Ray slanted = camera.ViewportPointToRay({1, 0.5F, 0});
  EXPECT_TRUE(Near(slanted.origin, {2, 9, 0}));
  EXPECT_TRUE(Near(slanted.direction, Vector3(2, -1, 0).normalized()));

  Matrix4 offCentre = camera.projectionMatrix();
  EXPECT_EQ(offCentre(3, 2), -1) << "view space looks down -z";
  // This entry shifts the image by a full half-width, so the left edge of the viewport now looks
  // straight ahead and meets (0, 0, 0) at depth 10.
  offCentre(0, 2) = 1;
  camera.setProjectionMatrix(offCentre);
  EXPECT_TRUE(Near(camera.ViewportToWorldPoint({0, 0.5F, 10}), {0, 0, 0}));
  camera.ResetProjectionMatrix();

  camera.orthographic = true;
  // An orthographic size of 2 is half the height, so half the width is 4 and the bottom right
  // corner lies at x = 4, z = -2 at every depth.
  EXPECT_TRUE(Near(camera.ScreenToWorldPoint({200, 0, 0}), {4, 10, -2}));
  EXPECT_TRUE(Near(camera.ScreenPointToRay({200, 0, 0}).GetPoint(9), {4, 0, -2}));
  camera.setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(Render, RenderersAndFiltersCopyWhatTheyShareOnlyOnce) {
  SceneObject& first =
      Spawn(R"({"components": [{"type": "MeshFilter", "primitive": "Cube"}, {"type": "MeshRenderer"}]})");
  auto& renderer = *first.GetComponent<MeshRenderer>();
  const AssetRef<Material> shared = Material::New(*Shader::Find(shaders::kUnlit));
  renderer.setSharedMaterials({shared, shared});
  // Both slots share one material, yet each gets a copy of its own: colouring the first leaves the
  // second and the shared one white.
  const std::vector<AssetRef<Material>> own = renderer.materials();
  own[0]->setColor(Color::red());
  EXPECT_EQ(shared->color(), Color::white());
  EXPECT_EQ(own[1]->color(), Color::white());

  renderer.setMaterials({shared});
  // The renderer still knows these copies as its own after they were swapped out, so asking for
  // its material hands back the same object and makes no further copy.
  renderer.setMaterials(own);
  EXPECT_EQ(renderer.material(), own[0].get());

  Mesh* mesh = first.GetComponent<MeshFilter>()->mesh();
  EXPECT_NE(mesh, &Mesh::Of(Primitive::Cube));
  EXPECT_EQ(first.GetComponent<MeshFilter>()->mesh(), mesh);

  // Instantiating shares the first object's mesh and materials again. The second object makes its
  // own copies when mesh() or material() is called, so its blue never reaches the first.
  SceneObject& second = SceneObject::Instantiate(first);
  EXPECT_EQ(second.GetComponent<MeshFilter>()->sharedMesh(), mesh);
  EXPECT_NE(second.GetComponent<MeshFilter>()->mesh(), mesh);
  EXPECT_EQ(second.GetComponent<Renderer>()->sharedMaterials().size(), 2U);
  second.GetComponent<Renderer>()->material()->setColor(Color::blue());
  EXPECT_EQ(own[0]->color(), Color::red());
}

TEST_F(Render, ARememberedDefaultMaterialIsLookedUpAgainOnceItIsGone) {
  Material::Remembered sprite(shaders::kSprite);
  Material& first = sprite.get();
  EXPECT_EQ(&first, &Material::Default(shaders::kSprite));
  // The handle is kept for the comparison because a new material could be created at the old
  // address, which would make a comparison of pointers meaningless.
  const Handle gone = first.handle();
  first.Destroy();
  Material& second = sprite.get();
  EXPECT_EQ(&second, &Material::Default(shaders::kSprite));
  EXPECT_NE(second.handle(), gone);
}

TEST_F(Render, PrimitivesFaceOutwards) {
  for (const Primitive solid : {Primitive::Cube, Primitive::Sphere}) {
    const AssetRef<Mesh> mesh = Mesh::Of(solid).Copy();
    // The normals are computed anew from the triangles, so they show the winding. Both solids have
    // size 1, which puts their surface about 0.5 from the centre along an outward normal; a
    // triangle wound the wrong way would give about -0.5.
    mesh->RecalculateNormals();
    EXPECT_TRUE(Near(mesh->bounds().size(), Vector3::one()));
    for (int i = 0; i < mesh->vertexCount(); ++i) {
      if (std::abs(mesh->vertices()[i].normalized().y) > 0.999F) continue;  // The poles have triangles without area.
      EXPECT_GT(Vector3::Dot(mesh->normals()[i], mesh->vertices()[i]), 0.45F) << mesh->name << ' ' << i;
    }
  }
  EXPECT_TRUE(Near(Mesh::Of(Primitive::Plane).normals()[0], Vector3::up()));
  EXPECT_TRUE(Near(Mesh::Of(Primitive::Quad).normals()[0], Vector3::back()));
}

TEST_F(Render, AScenesSettingsEndWithIt) {
  const auto foggy = ReadTemplate(R"({"components": [{"type": "SceneLighting",
      "settings": {"fog": true, "fogMode": "Exponential", "lightmaps": [{}, {}]}}]})");
  Scene::Open("city", *foggy);
  EXPECT_EQ(Lua<int>("return Engine.RenderSettings.current.fogMode"), 2);
  EXPECT_EQ(RenderSettings::current().lightmaps.size(), 2U);
  Scene::Open("battle", *ReadTemplate("{}"));
  EXPECT_FALSE(RenderSettings::current().fog);
}

TEST_F(Render, ScriptsNamePropertiesByTextOrNumberAndHearOfTheirMistakes) {
  // The property is written by number and read by text. The sum is 0.25, plus 2 for the texture
  // offset that _MainTex_ST holds in z, plus 1 for the untouched scale. The mesh and the texture
  // are Lua globals because the scripts below go on using them.
  EXPECT_EQ(Lua<double>(R"(
      local material = Engine.SceneObject.New("a"):AddComponent(Engine.MeshRenderer).material
      material:SetFloat(Engine.Shader.PropertyToID("_DtoN"), 0.25)
      material:SetTextureOffset("_MainTex", Engine.Vector2.New(2, 0))
      mesh = Engine.Mesh.Of(Engine.Primitive.Quad):Copy()
      texture = Engine.Texture.New(4, 4)
      texture.name = "noise"
      return material:GetFloat("_DtoN") + material:GetVector("_MainTex_ST").z + material:GetTextureScale("_MainTex").x)"),
            3.25);

  // The quad has 4 vertices, so 4 is the first index out of range. The expression 0 / 0 makes a
  // NaN.
  for (const auto& [script, message] : std::initializer_list<std::pair<const char*, const char*>>{
           {"mesh.triangles = {0, 1, 4}", "Mesh Quad: the triangle index 4"},
           {"mesh.triangles = {0, 1, -1}", "Mesh Quad: the triangle index -1"},
           {"mesh.triangles = {0, 1}", "no whole triangles"},
           {"mesh.uv = {Engine.Vector2.New(0, 0)}", "do not match its 4 vertices"},
           {"mesh.vertices = {Engine.Vector3.New(0 / 0, 0, 0)}", "Mesh Quad: a vertex is not finite"},
           {"Engine.Texture.New(1e9, 1e9)", "cannot be 1000000000 by"},
           {"Engine.RenderTexture.New(0, 4)", "cannot be 0 by 4"},
           {"Engine.RenderTexture.New(4, 4):SetPixel(0, 0, Engine.Color.New(1, 1, 1, 1))", "only be drawn into"},
           {"Engine.RenderTexture.ReleaseTemporary(Engine.RenderTexture.New(4, 4))", "Only a lent"},
           {"texture:GetPixel(2147483647, 0)", "Texture noise"},
           {"Engine.Sprite.New(texture, Engine.Rect.New(0, 0, 0 / 0, 1), Engine.Vector2.New(0, 0))", "Sprite noise"},
           {"Engine.Sprite.New(texture, Engine.Rect.New(0, 0, 1, 1), Engine.Vector2.New(0, 0), 0)", "pixels per unit"},
       }) {
    EXPECT_THAT(LuaError(script), HasSubstr(message)) << script;
  }
  // The rejected assignments above have left the mesh as it was, with two triangles of three
  // indices.
  EXPECT_EQ(Lua<int>("return #mesh.triangles"), 6);
  // Going from four vertices to one drops the triangles and texture coordinates that belonged to
  // the old vertices.
  EXPECT_EQ(Lua<int>("mesh.vertices = {Engine.Vector3.New(0, 0, 0)} return #mesh.triangles + #mesh.uv"), 0);
}

class RenderContent : public Render {
 protected:
  // The lit shader is requested before the lookup moves to the temporary folder, into which no
  // test writes it, although wall.mat names it.
  RenderContent() {
    Shader::BuiltIn(shaders::kLit);
    BuiltIn::UseFolder(folder.path());
  }

  /// Two pixels by two, of which the bottom left one is red.
  static std::string Png() { return EncodePng(2, 2, std::array<uint8_t, 16>{255}); }

  support::TemporaryFolder folder;
};

TEST_F(RenderContent, ImagesSpritesShadersAndMaterialsLoad) {
  folder.Write("plain.png", Png());
  folder.Write("button.png", Png());
  // This shares its name with button.png and wins when a sprite is asked for, while its own
  // texture key still reaches the image. At 2 pixels per unit, its 1 by 2 pixels become 0.5 by 1
  // units.
  folder.Write("button.sprite", R"({"texture": {"asset": "builtin:button"}, "rect": [1, 0, 1, 2], "pivot": [0, 0],
                                    "pixelsPerUnit": 2, "border": [0, 1, 0, 1]})");
  folder.Write("Glow.shader", "{\"queue\": 3100, \"floats\": {\"_A\": 1, \"_B\": 2}}\r\n#fragment\r\nvoid main() {}");
  folder.Write("lamp.mat", R"({"shader": {"asset": "builtin:glow"}, "floats": {"_B": 3},
      "vectors": {"_MainTex_ST": [4, 4, 0.5, 0]}, "textures": {"_MainTex": {"asset": "builtin:plain"}}})");
  folder.Write("wall.mat", R"({"shader": "Lit", "queue": 2001})");

  const auto plain = BuiltIn::Load<Sprite>("plain");
  EXPECT_EQ(plain->texture()->GetPixel(0, 0), Color::red());
  EXPECT_EQ(plain->rect(), Rect(0, 0, 2, 2));
  const auto button = BuiltIn::Load<Sprite>("button");
  EXPECT_EQ(button->name, "button");
  EXPECT_EQ(button->localRect(), Rect(0, 0, 0.5F, 1));
  EXPECT_EQ(button->border(), Vector4(0, 1, 0, 1));

  const auto lamp = BuiltIn::Load<Material>("lamp");
  EXPECT_EQ(lamp->shader(), Shader::Find("Glow"));
  EXPECT_EQ(lamp->renderQueue(), 3100);
  // _A keeps the shader's default of 1 and _B is overridden with 3. The queue above also comes
  // from the shader, whereas wall.mat sets its own.
  EXPECT_EQ(lamp->GetFloat("_A") + lamp->GetFloat("_B"), 4);
  EXPECT_EQ(lamp->mainTexture(), plain->texture());
  EXPECT_EQ(lamp->GetTextureOffset(kMainTexture), Vector2(0.5F, 0));
  EXPECT_EQ(BuiltIn::Load<Material>("wall")->renderQueue(), 2001);
  EXPECT_EQ(Shader::Find("../nothing"), nullptr);
}

TEST_F(RenderContent, BadFilesAreNamed) {
  std::string enormous = Png();
  // Width and height are big-endian and start at bytes 16 and 20, so this adds 0x4000 to each and
  // makes 16386. The header's checksum no longer matches, but the message must still be about the
  // size.
  enormous[18] = enormous[22] = 0x40;  // Into the width and the height of the header.
  // The greedy image gets 0x7F as the top byte of its IDAT length, which claims about two billion
  // bytes. The sprite's rectangle reaches 3 in a texture of 2.
  const std::tuple<const char*, std::string, const char*> cases[] = {
      {"text.png", "hello", "no PNG or JPEG"},
      {"cut.png", Png().substr(0, 50), "corrupt"},
      {"greedy.png", Png().replace(Png().find("IDAT") - 4, 1, "\x7F"), "longer than the file"},
      {"enormous.png", enormous, "a side may have 8192"},
      {"outside.sprite", R"({"texture": {"asset": "builtin:good"}, "rect": [1, 1, 2, 2]})", "leaves the texture"},
      {"bare.shader", "void main() {}", "#fragment is missing"},
      {"typo.shader", "{\"blend\": \"Alfa\"}\n#fragment\n", "blend"},
      {"empty.mat", "{}", "\"shader\" is missing"},
      {"unknown.mat", R"({"shader": "Shiny"})", "no built-in shader Shiny"},
  };
  folder.Write("good.png", Png());
  for (const auto& [file, bytes, message] : cases) folder.Write(file, bytes);
  for (const auto& [file, bytes, message] : cases) {
    EXPECT_FALSE(BuiltIn::Load<Object>(file));
    // Exactly one message per load, naming both the file and the cause. Taking the log empties it
    // for the next case.
    EXPECT_THAT(support::TakeLog(), testing::ElementsAre(testing::AllOf(HasSubstr(file), HasSubstr(message))));
  }
}

}  // namespace
}  // namespace engine
