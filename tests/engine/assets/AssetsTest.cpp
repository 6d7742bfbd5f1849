/*
 * Packs a few prefabs, texts and scenes into bundles and follows them through loading, use,
 * unloading and failure. Tests open bundles by name, load assets at once or over frames, and watch
 * them through two kinds of reference: AssetRef keeps an asset in use, while Ref merely shows
 * whether it still exists. Dependencies are opened first, because a prefab that refers to another
 * bundle fails to load without it. Failures are read from the log, where a bad file must leave
 * exactly one message.
 */
#include <future>
#include <thread>

#include "engine/assets/BuiltIn.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/ContentNames.h"
#include "engine/assets/SceneLoad.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "support/ContentTest.h"

namespace engine {
namespace {

using namespace testing;

// A component with references to other assets, through which the tests see whether a prefab's
// links were resolved. One field points at plain data and the other at a further prefab, so that
// chains and cycles can be built.
struct Sign : Component {
  AssetRef<TextAsset> text;
  AssetRef<SceneObject> spawns;

  static void Describe(meta::Class<Sign, Component>& c) {
    c.Publish("Test");
    c.Field<&Sign::text>("text", Saved | Script);
    c.Field<&Sign::spawns>("spawns", Saved | Script);
  }
};

std::string SignWith(std::string_view key, std::string_view address) {
  // The key picks the field to fill, and the address has the form bundle:asset, as in
  // texts:welcome.
  return fmt::format(R"({{"components": [{{"type": "Sign", "{}": {{"asset": "{}"}}}}]}})", key, address);
}

class Assets : public support::ContentTest {
 protected:
  Assets() {
    meta::Register<Sign>();
    // The shop and the city both refer to texts:welcome, so their bundles depend on the texts
    // bundle, while the fog stands alone. A prefab and a text share the name shop, which leaves
    // the type to tell them apart. The welcome text begins with a UTF-8 byte order mark that must
    // not show up in its text.
    Pack(
        {{"assets/UI/Shop/Shop.prefab", R"({"name": "Shop", "children": [)" + SignWith("text", "texts:welcome") + "]}"},
         {"assets/UI/Shop/shop.txt", "a text of the same name"},
         {"assets/texts/Welcome.txt", "\xEF\xBB\xBFhello"},
         {"assets/scenes/city/city.scene",
          R"({"objects": [{"name": "Wall"}, )" + SignWith("text", "texts:welcome") + "]}"},
         {"assets/scenes/fog/fog.scene", R"({"objects": [{"name": "Fog"}]})"}});
  }
};

TEST_F(Assets, AScriptDrivesAPackedTemplateFromItsBundleToItsDestruction) {
  // The script opens the dependencies listed in the manifest before it loads the template, or the
  // sign's text could not be resolved. The sign is a child without a position of its own, so its y
  // of 2 comes from the shop.
  Lua(R"(
    local root = Engine.Application.streamingAssetsPath .. '/'
    local manifest = Engine.AssetBundle.Open(root .. 'StreamingAssets'):LoadAsset('AssetBundleManifest')
    for _, name in ipairs(manifest:AllDependencies('ui/shop.bundle')) do Engine.AssetBundle.Open(root .. name) end
    local template = Engine.AssetBundle.Open(root .. 'ui/shop.bundle'):LoadAsset('shop', Engine.SceneObject)

    shop = Engine.SceneObject.Instantiate(template)
    shop.name = 'Open shop'
    shop.transform.localPosition = Engine.Vector3.New(1, 2, 3)
    sign = shop:GetComponentInChildren(Test.Sign)
    assert(sign.text.text == 'hello' and sign.transform.position.y == 2))");
  const Ref<SceneObject> shop = SceneObject::Find("Open shop");
  Lua("Engine.SceneObject.Destroy(shop)");
  // Destroy takes effect in the course of the frame, so the object is still there until the Step.
  // Afterwards Lua keeps its variables, which then equal nil and raise an error when used.
  EXPECT_TRUE(shop);
  Step();
  EXPECT_FALSE(shop);
  EXPECT_TRUE(Lua<bool>("return shop:Equals(nil) and sign:Equals(nil)"));
  EXPECT_THAT(LuaError("return sign.text"), HasSubstr("destroyed"));
}

TEST_F(Assets, AreFoundByNameAndType) {
  OpenBundle("texts");
  AssetBundle& bundle = OpenBundle("ui/shop");
  const AssetRef<SceneObject> shop = bundle.LoadAsset<SceneObject>("shop");
  ASSERT_TRUE(shop);
  // Case does not matter and the extension may be given or left out, but both spellings must yield
  // the same object, not a second copy.
  EXPECT_EQ(bundle.LoadAsset<Object>("SHOP.Prefab").get(), shop.get());
  EXPECT_EQ(bundle.LoadAsset<TextAsset>("Shop")->bytes(), "a text of the same name");
  // The first name exists but is a prefab and not a text; the others are a mere prefix, a part
  // that the file lacks, and names without content.
  for (const char* name : {"shop.prefab", "sho", "shop/part", "", "/"}) EXPECT_FALSE(bundle.LoadAsset<TextAsset>(name));
}

TEST_F(Assets, AFileMayHoldSeveralNamedParts) {
  Importers::Add<TextAsset>({".parts"}, [](const AssetFile&) -> BuildAssets {
    return [](meta::Resolver&) { return ImportedAssets{{Make<TextAsset>("1"), "One"}, {Make<TextAsset>("2"), "Two"}}; };
  });
  AssetBundle& bundle = OpenUnchecked("models", {{"hero.parts", ""}});
  // The bare file name yields the first part, and a slash selects one by its name.
  const AssetRef<TextAsset> first = bundle.LoadAsset<TextAsset>("hero");
  EXPECT_EQ(first->bytes(), "1");
  // The reference to the first part keeps it through this call, while nothing holds the second.
  // Afterwards both must be found, and the first must still be the same object.
  AssetBundle::UnloadUnusedAssets();
  EXPECT_EQ(bundle.LoadAsset<TextAsset>("hero/two")->bytes(), "2");
  EXPECT_EQ(bundle.LoadAsset<TextAsset>("hero.parts/ONE").get(), first.get());
}

TEST_F(Assets, UnloadingKeepsOrDestroysWhatIsInUse) {
  // The second round opens the same bundles again, which also shows that the first one let go of
  // them.
  for (const bool withAssets : {false, true}) {
    const Ref<AssetBundle> texts = OpenBundle("texts");
    const Ref<AssetBundle> shop = OpenBundle("ui/shop");
    const AssetRef<SceneObject> original = shop->LoadAsset<SceneObject>("shop");
    // Held by a plain Ref, this text counts as unused and goes with its bundle in both rounds.
    const Ref<TextAsset> unused = shop->LoadAsset<TextAsset>("shop");
    const Ref<Sign> sign = SceneObject::Instantiate(*original).GetComponentInChildren<Sign>();

    texts->Unload(withAssets);
    shop->Unload(withAssets);
    Step();
    EXPECT_FALSE(shop || unused || AssetBundle::Find("texts.bundle"));
    // An asset in use outlives its bundle unless Unload is told to take the assets along; then
    // even an AssetRef turns null. The instantiated sign itself survives in both cases and just
    // loses its text.
    EXPECT_EQ(!original, withAssets);
    EXPECT_EQ(!sign->text, withAssets);
  }
}

TEST_F(Assets, UnusedOnesAreFreedAndLoadAgain) {
  AssetBundle& texts = OpenBundle("texts");
  // The template is watched and not held. Its copy does not keep it alive, but the sign in the
  // copy holds the welcome text, so the first collection frees the template alone.
  const Ref<SceneObject> original = OpenBundle("ui/shop").LoadAsset<SceneObject>("shop");
  SceneObject& copy = SceneObject::Instantiate(*original);
  const Ref<TextAsset> text = texts.LoadAsset<TextAsset>("welcome");

  AssetBundle::UnloadUnusedAssets();
  Step();
  EXPECT_FALSE(original);
  EXPECT_EQ(texts.LoadAsset<TextAsset>("welcome").get(), text.get());

  copy.Destroy();
  // The copy is only marked for destruction at this point, yet the text it held must be gone after
  // the Step. Loading it again then decodes it anew from the bundle, which is still open.
  AssetBundle::UnloadUnusedAssets();
  Step();
  EXPECT_FALSE(text);
  EXPECT_EQ(texts.LoadAsset<TextAsset>("welcome")->text(), "hello");
}

TEST_F(Assets, LoadOverFramesFromTheAndroidPackage) {
  // The bundle lies in the archive under assets/, where an Android package keeps such files.
  const std::string zip = ZipArchive::Build({{"assets/texts.bundle", *files::Read(Packed("texts.bundle"))}});
  Application::Configure({.platform = Platform::Android, .package = folder().Write("game.zip", zip)});
  const AssetRef<BundleRequest> opening = AssetBundle::OpenAsync(Packed("texts.bundle"));
  const AssetRef<BundleRequest> missing = AssetBundle::OpenAsync(Packed("missing.bundle"));
  EXPECT_FALSE(opening->isDone());
  Step();
  // A bundle that cannot be found still completes its request, with a null bundle, so a waiting
  // caller is not left hanging.
  EXPECT_TRUE(missing->isDone() && !missing->bundle());

  const AssetRef<AssetRequest> loading = opening->bundle()->LoadAssetAsync("welcome", meta::TypeOf<TextAsset>());
  Step();
  // Loading over frames and loading at once share one object.
  EXPECT_EQ(loading->asset().get(), opening->bundle()->LoadAsset<TextAsset>("welcome").get());
  EXPECT_TRUE(loading->asset());

  const AssetRef<AssetRequest> late = opening->bundle()->LoadAssetAsync("welcome", meta::TypeOf<TextAsset>());
  // The request is still pending when its bundle goes away, and it must finish empty on the next
  // frame.
  opening->bundle()->Unload(true);
  Step();
  EXPECT_TRUE(late->isDone() && !late->asset());
}

TEST_F(Assets, FramesGoOnWhileAReferencedFileIsDecoded) {
  // The fixture's engine has to end before a second one is made.
  EndEngine();
  Engine realTime;
  std::promise<void> started;
  std::promise<void> mayFinish;
  Importers::Add<TextAsset>({".slow"}, [&](const AssetFile&) -> BuildAssets {
    // A promise can be fulfilled once, so a second decoding of the file would throw here.
    started.set_value();
    // The main thread is the one that lets the decoder finish, so waiting on it would hang the
    // test. Without the wait, a decoder run there makes the check of isDone below fail instead.
    if (!OnMainThread()) mayFinish.get_future().wait();
    return [](meta::Resolver&) { return ImportedAssets{Make<TextAsset>("decoded")}; };
  });
  const AssetRef<AssetRequest> request = OpenUnchecked("a", {{"a.prefab", SignWith("text", "a:big")}, {"big.slow", ""}})
                                             .LoadAssetAsync("a", meta::TypeOf<SceneObject>());

  // The future may be taken after the promise was fulfilled, so it does not matter how early the
  // decoder starts. Frames have to go on meanwhile, because the reference to the slow file is
  // found only as the prefab loads.
  const std::future<void> decoding = started.get_future();
  while (decoding.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) realTime.Step();
  realTime.Step();
  EXPECT_FALSE(request->isDone());
  mayFinish.set_value();
  while (!request->isDone()) realTime.Step();
  EXPECT_EQ(static_cast<SceneObject&>(*request->asset()).GetComponent<Sign>()->text->bytes(), "decoded");
}

TEST_F(Assets, BadContentGivesOneErrorThatNamesTheFile) {
  SourceFiles chain;
  // Each prefab spawns the next. The last one points at a 500 that does not exist, but the limit
  // on depth must be met long before that.
  for (int i = 0; i < 500; ++i) chain[fmt::format("{}.prefab", i)] = SignWith("spawns", fmt::format("chain:{}", i + 1));
  OpenUnchecked("chain", chain);
  const auto manifest = [](std::string_view dependency) {
    return fmt::format(R"({{"bundles": {{"a": {{"hash": "", "dependencies": ["{}"]}}}}}})", dependency);
  };
  // Each row holds a file name, its content, and words that the message must contain. The content
  // is in the bundle named bad, so bad:a is a reference of a.prefab to itself, and the row of
  // 100,000 brackets must be refused without exhausting the stack.
  const std::string cases[][3] = {
      {"a.prefab", "{\n\"name\": }", "line 2"},
      {"a.prefab", R"({"components": [{"type": "Sing"}]})", "Sing"},
      {"a.prefab", R"({"components": [{"type": "Sign", "txt": 1}]})", "txt"},
      {"a.prefab", R"({"layer": "five"})", "layer"},
      {"a.prefab", R"({"components": [{"type": "Sign", "spawns": {"ref": "No/Child"}}]})", "No/Child"},
      {"a.prefab", SignWith("text", "bad:nothing"), "bad:nothing"},
      {"a.prefab", SignWith("text", "closed:a"), "closed.bundle"},
      {"a.prefab", SignWith("spawns", "bad:a"), "cycle"},
      {"a.prefab", SignWith("spawns", "chain:0"), "too deeply"},
      {"a.scene", std::string(100'000, '['), "too deeply"},
      {std::string(kManifestFile), manifest("a"), "cycle"},
      {std::string(kManifestFile), manifest("b"), "unknown bundle"},
      {std::string(kManifestFile), "[]", ""},
  };
  for (const auto& [file, bytes, reason] : cases) {
    AssetBundle& bundle = OpenUnchecked("bad", {{file, bytes}});
    // ElementsAre allows a single message, and it must begin with the file that was asked for,
    // even when the trouble lies deeper, as in the chain. The request over frames has to report
    // the same.
    const auto oneError = ElementsAre(AllOf(StartsWith("bad.bundle/" + file), HasSubstr(reason)));
    EXPECT_FALSE(bundle.LoadAsset<Object>(file));
    EXPECT_THAT(support::TakeLog(), oneError);

    const AssetRef<AssetRequest> request = bundle.LoadAssetAsync(file, meta::TypeOf<Object>());
    Step();
    EXPECT_TRUE(request->isDone() && !request->asset());
    EXPECT_THAT(support::TakeLog(), oneError);
    // The next case opens a bundle of the same name.
    bundle.Unload(true);
  }
}

TEST_F(Assets, ADamagedBundleGivesOneErrorThatNamesIt) {
  std::string bytes = *files::Read(Packed("texts.bundle"));
  // An empty file, one cut in half and one that lacks its last 20 bytes. Opening at once and over
  // frames each log one message, hence two in the list.
  for (const size_t size : {size_t{0}, bytes.size() / 2, bytes.size() - 20}) {
    const std::string path = folder().Write("cut.bundle", bytes.substr(0, size));
    EXPECT_FALSE(AssetBundle::Open(path));
    const AssetRef<BundleRequest> request = AssetBundle::OpenAsync(path);
    Step();
    EXPECT_TRUE(request->isDone() && !request->bundle());
    EXPECT_THAT(support::TakeLog(), ElementsAre(HasSubstr(path), HasSubstr(path)));
  }

  // The name has 11 characters, so this flips the lowest bit of the third byte after it. The
  // bundle still opens, and the damage is noticed when the asset is loaded.
  bytes[bytes.find("Welcome.txt") + 13] ^= 1;
  EXPECT_FALSE(AssetBundle::Open(folder().Write("flipped.bundle", bytes))->LoadAsset<TextAsset>("welcome"));
  EXPECT_THAT(support::TakeLog(), ElementsAre(HasSubstr("flipped.bundle")));
}

TEST_F(Assets, ASceneWaitsAtNineTenthsUntilItMayReplaceTheOthers) {
  OpenBundle("texts");
  OpenBundle("scenes/city");
  const Ref<SceneObject> old = SceneObject::New("Old");
  const AssetRef<SceneLoad> load = SceneLoad::Begin("City");
  // This has to be set before the first Step, or the scene might take over as soon as it is
  // loaded.
  load->allowActivation = false;
  EXPECT_EQ(load->progress(), 0);
  Step(5);
  // The suffix matters: 0.9 as a double differs from the nearest float, and this comparison is
  // exact.
  EXPECT_EQ(load->progress(), 0.9F);
  EXPECT_TRUE(old && !load->isDone() && !SceneObject::Find("Wall"));

  load->allowActivation = true;
  Step();
  // Old objects go and new ones arrive within the same frame. An additive scene leaves what is
  // there, and closing it removes its own objects alone.
  EXPECT_TRUE(!old && load->isDone() && SceneObject::Find("Wall"));
  EXPECT_EQ(load->progress(), 1);

  OpenBundle("scenes/fog");
  Lua("fog = Engine.SceneLoad.Now('fog', Engine.SceneMode.Additive)");
  EXPECT_TRUE(SceneObject::Find("Wall") && SceneObject::Find("Fog"));
  Lua("fog:Close()");
  EXPECT_TRUE(SceneObject::Find("Wall") && !SceneObject::Find("Fog"));
}

TEST_F(Assets, ASceneThatCannotOpenLeavesTheOthersAlone) {
  const Ref<SceneObject> old = SceneObject::New("Old");
  // With its bundle closed the scene is unknown, and there is no load object to wait for.
  EXPECT_FALSE(SceneLoad::Begin("city"));
  EXPECT_EQ(support::TakeLogged("no scene \"city\""), 1);

  OpenBundle("scenes/city");
  // The texts bundle was left closed, so the sign in this scene cannot resolve its text. The other
  // load fails because its bundle is unloaded on the way. Both still end as done, without a scene,
  // and the old objects stay.
  const AssetRef<SceneLoad> dangling = SceneLoad::Begin("city");
  AssetBundle& fog = OpenBundle("scenes/fog");
  const AssetRef<SceneLoad> unloaded = SceneLoad::Begin("fog");
  Step();
  fog.Unload(true);
  Step();
  EXPECT_TRUE(dangling->isDone() && !dangling->scene() && unloaded->isDone() && !unloaded->scene());
  EXPECT_THAT(support::TakeLog(), ElementsAre(HasSubstr("city.scene"), HasSubstr("was unloaded")));
  EXPECT_TRUE(old);
}

TEST_F(Assets, BuiltInResourcesAreFoundByPathAndByReference) {
  folder().Write("builtin/Texts/Motto.txt", "onward");
  folder().Write("builtin/Update/Window.prefab", SignWith("text", "builtin:texts/motto"));
  folder().Write("builtin/scenes/start.scene", R"({"objects": [{"name": "Starter"}]})");
  BuiltIn::UseFolder(folder() / "builtin");

  const AssetRef<SceneObject> window = BuiltIn::Load<SceneObject>("update/window");
  EXPECT_EQ(window->name, "Window");
  EXPECT_EQ(window->GetComponent<Sign>()->text->bytes(), "onward");
  // Resources go by their whole path below the folder, so the bare name is not enough, and a path
  // that climbs out of the folder yields nothing. Scenes are the exception and open by name.
  EXPECT_FALSE(BuiltIn::Load<Object>("Window"));
  EXPECT_FALSE(BuiltIn::ReadFile("../source/assets/texts/Welcome.txt"));
  EXPECT_TRUE(SceneLoad::Now("start") && SceneObject::Find("Starter"));
}

}  // namespace
}  // namespace engine
