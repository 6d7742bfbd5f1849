// Everything that the client reads from outside, damaged or made up, is read and then put to use. The tests check with
// the sanitizers' help that the process survives. To see the input that leads to a crash, set GAME_TEST_LOG=1.
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif
#include <stb_image_write.h>

#include "actions/timeline/ActionManager.h"
#include "actions/timeline/DurationEvent.h"
#include "actions/timeline/TickEvent.h"
#include "app/Client.h"
#include "app/Inventor.h"
#include "core/tables/IniUtil.h"
#include "core/tables/Localization.h"
#include "core/tables/TableUtil.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/ContentNames.h"
#include "engine/assets/SceneLoad.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Text.h"
#include "framework/net/Frame.h"
#include "launch/content/FileList.h"
#include "launch/content/UpdateServer.h"
#include "support/DrawingTest.h"
#include "support/FlagFile.h"
#include "support/Seeds.h"
#include "support/Sounds.h"
#include "world/HeroTest.h"
#include "world/battle/BattleMgr.h"
#include "world/battle/SkillUseContext.h"

namespace game {
namespace {

using engine::AssetBundle;
using support::FlagFile;
using support::SoundFormat;

// The rect stays inside the 8 by 8 pixels of Picture(), and the borders leave a middle to stretch
// when the sprite is drawn sliced.
constexpr const char* kSprite = R"({"texture": {"asset": "stock:picture.png"}, "rect": [1, 1, 6, 6], "pivot": [0.5, 0],
  "pixelsPerUnit": 64, "border": [2, 2, 2, 2]})";

// Names other files of the stock bundle, so that bundle must be open when this is loaded. `_Level`
// is a float that kShader declares.
constexpr const char* kMaterial = R"({"shader": {"asset": "stock:glow"}, "queue": 3001, "floats": {"_Level": 0.5},
  "vectors": {"_Color": [1, 0.8, 0.8, 1], "_MainTex_ST": [4, 4, 0, 0]}, "textures": {"_MainTex": {"asset": "stock:picture"}}})";

// JSON up to the #fragment line, GLSL after it. Damage to the text can hit either part.
constexpr const char* kShader = R"({"queue": 3000, "blend": "Alpha", "cull": "Off", "depthWrite": false,
  "floats": {"_Level": 0}, "vectors": {"_Tint": [1, 1, 0, 1]}}
#fragment
uniform float _Level;
void main() { oColor = BaseColor() * _Level; })";

// The names tie in with kBones: the slot `body` starts with the region `body`, and `idle` switches
// the slot `eye` from `open` to `body`.
constexpr const char* kRegions = R"({"size": [8, 8], "regions": {"body": [0, 0, 4, 4], "open": [4, 0, 2, 2]}})";

// Bones, slots and animations refer to one another by name, so damage to a single name leaves a
// reference to nothing. SkeletonOf() starts the animation `idle`, which therefore has to exist
// here.
constexpr const char* kBones = R"({
  "bones": [{"name": "root", "scale": [1, 2]}, {"name": "head", "parent": "root", "position": [0, 4], "rotation": 9}],
  "slots": [{"name": "body", "bone": "root", "region": "body", "color": [1, 1, 1, 1]}, {"name": "eye", "bone": "head"}],
  "animations": {"idle": {
    "bones": {"head": {"rotation": [[0, 0], [0.1, -15]], "position": [[0, [1, 1]]], "scale": [[0.2, [2, 2]]]}},
    "slots": {"eye": {"region": [[0.1, "open"], [0.2, "body"]], "color": [[0, [1, 0, 0, 1]]]}}}}})";

// The scene also refers to itself: the states Wave and Turn lead to each other, and the ScrollRect
// on Panel names `Panel/List`, a child that comes later in the text.
constexpr const char* kScene = R"({"objects": [
  {"name": "Sun", "layer": 3, "tag": "Sun", "components": [{"type": "Transform", "localEulerAngles": [50, -30, 0]},
    {"type": "Light", "intensity": 0.7}, {"type": "SceneLighting", "settings": {"fog": true, "fogEndDistance": 80}}]},
  {"name": "Flag", "model": {"asset": "stock:flag"}, "components": [{"type": "Animator", "parameters": {"pace": 0},
    "layers": [{"name": "Base", "weight": 1, "states": [
      {"name": "Wave", "clip": {"asset": "stock:flag/wave"}, "speed": 4, "transitions": [{"to": "Turn", "exitTime": 0.1}]},
      {"name": "Turn", "clip": {"asset": "stock:flag/turn"}, "transitions": [{"to": "Wave", "duration": 0.2,
        "conditions": [{"parameter": "pace", "test": "Less", "value": 1}]}]}]}]}]},
  {"name": "Panel", "components": [{"type": "Canvas"}, {"type": "ScrollRect", "content": {"ref": "Panel/List"}}],
   "children": [{"name": "List", "components": [{"type": "RectTransform", "sizeDelta": [40, 300]}, {"type": "GridLayoutGroup"}],
     "children": [{"name": "Row", "model": {"asset": "stock:thing"}}, {"components": [{"type": "Text", "fontSize": 20}]}]}]}]})";

// Holds nested tags, a line break and characters of three and four UTF-8 bytes, so that positions
// counted in bytes and in characters differ.
constexpr const char* kTaggedText = R"(Hi <t=1,1><t=2,31,x> <b>中<color=#ff000080>文 <size=30>big</size></color></b>
<t=3,5><quad size=20 width=1.5> <t=4,7,a link over rows,00ff00,9> 😀)";

// The 256 bytes of RGBA all differ: byte i is i * 37 modulo 256, so byte 7 is 259 - 256 = 3.
std::string Picture(bool asJpeg = false) {
  std::vector<uint8_t> pixels(8 * 8 * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 37);
  if (!asJpeg) return engine::EncodePng(8, 8, pixels);
  std::string file;
  // stb hands the JPEG over in portions, so each call adds to the end of the string.
  const auto append = [](void* to, void* bytes, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), size);
  };
  stbi_write_jpg_to_func(append, &file, 8, 8, 4, pixels.data(), 80);
  return file;
}

/// A template of a canvas with these components on its child.
std::string OnCanvas(std::string_view components) {
  // Doubled braces are fmt's way to write literal ones. The one `{}` takes the components, which
  // may be several with commas between them, as in TaggedText.
  return fmt::format(R"({{"components": [{{"type": "Canvas"}}], "children": [{{"components": [{}]}}]}})", components);
}

// Assets puts the damaged file in one of the two places and a valid stock file in the other, so a
// refusal stems from the input.
std::string SkeletonOf(std::string_view bones, std::string_view regions) {
  return OnCanvas(fmt::format(R"({{"type": "UiSkeleton", "startingAnimation": "idle", "skeletonAsset":
    {{"skeleton": {{"asset": "{}"}}, "atlas": {{"asset": "{}"}}, "material": {{"asset": "stock:paint"}}}}}})",
                              bones, regions));
}

/// Gives one text for every action's name, so an action that plays another plays itself.
struct OneAction : AssetLoader {
  void Init() override {}
  std::optional<CBinaryObject> LoadZub(const std::string&) override { return CBinaryObject{xml}; }

  // Has to be set before the manager loads an action. Play() makes a new loader for each input.
  std::string xml;
};

// Feeds valid input first, which must be accepted, and then damaged or invented input, which may
// be refused but must not end the process. The parameter is the seed of all random choices, so a
// failing run can be repeated. The window is the first base because bases are built in order: it
// exists before HeroTest is constructed and is destroyed after it.
class HostileData : private support::OffscreenWindow, public HeroTest, public testing::WithParamInterface<int> {
 protected:
  // The window and the screen share this size. The points that Live() drags and taps, up to 44,
  // have to stay below it.
  static constexpr int kSide = 48;

  /// Reads the input and puts it to use; tells whether it was accepted. It may also throw.
  using Use = std::function<bool(const std::string&)>;
  using Damage = std::function<std::string(const std::string&)>;

  // One kind of input. `use` has to accept `valid`, and `damage` starts from `valid` in each
  // round, so damage does not pile up. `name` is a bare pointer, so its text must outlive the
  // Format.
  struct Format {
    const char* name;
    std::string valid;
    Damage damage;
    Use use;
  };

  // Layers, screen, rendering and sound are set up before Start() brings in the stock files. These
  // files stay undamaged, and the inputs refer to them as "stock:...". The mixer is opened as a
  // loopback, and Live() asks it for sound by calling Render().
  HostileData() : OffscreenWindow{{engine::Window::Mode::Offscreen, kSide, kSide}} {
    RegisterLayers();
    engine::Screen::Resize(kSide, kSide);
    engine::Rendering::Start();
    engine::Service<engine::Mixer>().OpenLoopback();
    const std::string item = R"({"components": [{"type": "Image"}, {"type": "UIButton"}]})";
    Start({{"assets/stock/picture.png", Picture()},
           {"assets/stock/sliced.sprite", kSprite},
           {"assets/stock/paint.mat", kMaterial},
           {"assets/stock/glow.shader", kShader},
           {"assets/stock/flag.glb", FlagFile().bytes()},
           {"assets/stock/tone.wav", support::ToneFile(0.2)},
           {"assets/stock/bones.json", kBones},
           {"assets/stock/regions.atlas", kRegions},
           {"assets/stock/thing.prefab", item},
           {"assets/effects/spark/spark.prefab", R"({"components": [{"type": "ParticleSystem"}]})"},
           {"assets/emoji/emojiface/Face_1.prefab", item},
           {"assets/emoji/emojiprefab/Image.prefab", item},
           {"assets/emoji/emojiprefab/Button.prefab", item},
           {"assets/emoji/emojiprefab/DummyImage.prefab", item}});
    OpenBundle("stock");
    // Each input that is put on show ends with the active scene closed. The camera and the
    // listener must outlast that, or later inputs would be neither drawn nor heard.
    Spawn(R"({"tag": "MainCamera", "components": [{"type": "Transform", "localPosition": [0, 1, -6]},
              {"type": "Camera"}, {"type": "AudioListener"}]})")
        .KeepAcrossScenes();
  }

  ~HostileData() override {
    // The engine ends first, so that what it logs on the way down is dropped as well.
    EndEngine();
    support::TakeLog();
  }

  /// Runs one input. Its log is dropped, but for `complaints`.
  bool Feed(const std::string& input, const Use& use) {
    // Logged before the input is used, so the line is already out if the process dies. TakeLog()
    // then clears it, which leaves in `complaints` just what `use` caused.
    engine::Log::Info("Input: {}", testing::PrintToString(input));
    support::TakeLog();
    bool accepted = false;
    // If `use` throws, the assignment does not happen and `accepted` stays false, so an exception
    // counts as a refusal.
    engine::Guarded([&] { accepted = use(input); });
    complaints = support::TakeLog();
    return accepted;
  }

  void FeedDamaged(const std::vector<Format>& formats, int rounds) {
    for (const Format& format : formats) {
      // Damage to input that was refused from the start would test little, so the valid form must
      // pass first. The assertion leaves this function but not the test that called it. With 13
      // formats and 8 rounds, as in Assets, there are 13 * (1 + 8) = 117 runs.
      ASSERT_TRUE(Feed(format.valid, format.use)) << format.name << ": " << testing::PrintToString(complaints);
      // The result is ignored on purpose: damage may leave the input acceptable.
      for (int round = 0; round < rounds; ++round) Feed(format.damage(format.valid), format.use);
    }
  }

  /// Lets the scene run and be drawn, heard, dragged and tapped, and then empties it.
  void Live() {
    Drag({20, 20}, {30, 44}, 1);
    Tap({24, 24});
    engine::Service<engine::Mixer>().Render(64);
    engine::Scene::active().Close();
    // The input may have changed the time scale, which would carry over to the next one.
    Time::setTimeScale(1);
  }

  /// Opens the bundle "case" of these files for as long as `use` runs.
  bool WithBundle(const SourceFiles& files, const std::function<bool(AssetBundle&)>& use) {
    const Ref<AssetBundle> bundle = OpenUnchecked("case", files);
    bool accepted = false;
    // Guarded here as well as in Feed(), so that the bundle is unloaded even after an exception
    // and the next input can open its own "case".
    engine::Guarded([&] { accepted = use(*bundle); });
    if (bundle) bundle->Unload(true);
    return accepted;
  }

  /// Shows "user.prefab" of a bundle "case" of these files.
  bool Show(const SourceFiles& files) {
    return WithBundle(files, [&](AssetBundle& bundle) {
      // A template that does not load is a refusal. Otherwise a copy of it goes into the scene,
      // and Live() closes that scene again.
      const auto original = bundle.LoadAsset<SceneObject>("user");
      if (!original) return false;
      SceneObject::Instantiate(*original);
      Live();
      return true;
    });
  }

  /// Shows the template `user`, which finds the input as that file.
  Use ShownAs(const std::string& file, const std::string& user) {
    // Captures both strings by value, because the returned function is called long after the
    // arguments are gone.
    return [=, this](const std::string& input) { return Show({{file, input}, {"user.prefab", user}}); };
  }

  bool Play(const std::string& xml) {
    const auto loader = engine::Make<OneAction>();
    loader->xml = xml;
    // The manager is shared by all inputs, and each of them is called "case". So the new loader is
    // set and the resources are reloaded before that name is loaded again.
    ActionManager& manager = *ActionManager::Ins();
    manager.SetResLoader(loader);
    manager.ReloadActionResource();
    if (!manager.LoadActionResource("case")) return false;

    BattleMgr::Ins()->AttackSide = SceneObject::New().transform();
    BattleMgr::Ins()->DefenseSide = SceneObject::New().transform();
    // Takes two new ids per input: the first run has the heroes 2 and 3, the next 4 and 5, so no
    // hero shares an id with one of an earlier run.
    const std::uint32_t caster = lastActor_ += 2;
    const std::vector<Ref<SceneObject>> heroes = {Hero(caster).gameObject(), Hero(caster + 1, {0, 0, 4}).gameObject()};
    // An action may load and still not start. The skill context is attached when there is an
    // action to hold it, and the rest runs in either case.
    if (Action* action = manager.PlayAction("case", true, false, heroes)) {
      const auto context = std::make_shared<SkillUseContext>(SkillUseContext{caster, "slash", 1});
      action->refParams.AddRefParam(SkillUseContext::kParamName, RefObject(context));
    }
    Step(4);
    // In about half of the runs time leaps by the largest int, which tries the arithmetic on
    // times. In the others StopAllActions() meets whatever is still under way after four steps.
    if (mutator.OneIn(2)) manager.UpdateLogic(INT_MAX);
    manager.StopAllActions();
    Step();
    engine::Scene::active().Close();
    Time::setTimeScale(1);
    return true;
  }

  // Must be declared before `inventor`, which is constructed from it. The same seed gives the same
  // inputs as long as the order of the draws stays the same, so a new draw changes all that
  // follow.
  support::Mutator mutator{static_cast<unsigned>(GetParam())};
  Inventor inventor{mutator};
  // For binary formats such as PNG, WAV or network frames; `text` serves JSON, tables, lists and
  // the like.
  const Damage bytes = [this](const std::string& valid) { return mutator.DamageBytes(valid); };
  const Damage text = [this](const std::string& valid) { return mutator.DamageText(valid); };
  // What the latest Feed() logged. The next Feed() replaces it, so a test has to look at it right
  // away.
  std::vector<std::string> complaints;

 private:
  std::uint32_t lastActor_ = 0;
};

TEST_P(HostileData, TemplatesOfEveryComponent) {
  // Running these would replace the game.
  const std::set<std::string> starters = {"GameFramework", "LauncherStep", "Main", "Setup", "UpdateManager"};
  auto components = Inventor::KindsOf(meta::TypeOf<Component>());
  std::erase_if(components, [&](const meta::Type* type) { return starters.contains(type->name); });
  const Use show = [&](const std::string& json) { return Show({{"user.prefab", json}}); };
  // Each type gets up to 100 invented templates and is done with the first that is accepted and
  // has nothing left blank. That break leaves `tries` at 1 or more, while 100 failures bring it to
  // 0, which is what the check below tells apart.
  for (const meta::Type* type : components) {
    // A class may refuse a value, but not every template.
    int tries = 100;
    for (; tries > 0; --tries) {
      // Half of the templates are offered a second component type, so that components also meet
      // others they were not made for.
      const meta::Type* stranger = mutator.OneIn(2) ? mutator.AnyOf(components) : nullptr;
      if (Feed(inventor.Template(*type, stranger), show) && !inventor.leftBlank()) break;
    }
    EXPECT_GT(tries, 0) << type->name << ": " << testing::PrintToString(complaints);
  }
}

TEST_P(HostileData, EventsThatRaiseOneAnother) {
  const Use show = [&](const std::string& json) { return Show({{"user.prefab", json}}); };
  for (const Inventor::Nest shape : Inventor::kNests) {
    const int firstFrame = Time::frameCount();
    ASSERT_TRUE(Feed(inventor.Nested(shape), show)) << testing::PrintToString(complaints);
    const auto warnings = std::ranges::count_if(
        complaints, [](const std::string& line) { return line.starts_with("The calls bound to "); });
    // Both the first and the last frame count, hence the + 1: with 3 events, from frame 10 to
    // frame 15, up to 3 * 6 = 18 warnings pass. Events that raise one another without end must not
    // flood the log.
    EXPECT_LE(warnings, inventor.nestedEvents() * (Time::frameCount() - firstFrame + 1))
        << "a warning for each event and frame at most";
  }
}

TEST_P(HostileData, ActionsOfEveryEvent) {
  auto events = Inventor::KindsOf(meta::TypeOf<TickEvent>());
  for (const meta::Type* type : Inventor::KindsOf(meta::TypeOf<DurationEvent>())) events.push_back(type);
  const Use play = [this](const std::string& xml) { return Play(xml); };
  for (const meta::Type* type : events) {
    // The first track is of the type under test. Others follow for as long as the draw succeeds,
    // about one on average, so that events also run side by side.
    std::string tracks = inventor.Track(*type);
    while (mutator.OneIn(2)) tracks += inventor.Track(*mutator.AnyOf(events));
    FeedDamaged({{type->name.c_str(), inventor.Action(tracks), text, play}}, 1);
  }
}

TEST_P(HostileData, Assets) {
  // Names "case:it" without an extension, so the same template shows it.png, it.jpg and it.sprite.
  const std::string image = OnCanvas(R"({"type": "Image", "sprite": {"asset": "case:it"}, "drawMode": "Sliced"})");
  const std::string model =
      R"({"model": {"asset": "case:it"}, "components": [{"type": "Animation", "defaultClip": "wave"}]})";
  const std::string sound =
      R"({"components": [{"type": "AudioSource", "clip": {"asset": "case:it"}, "playOnEnable": true}]})";
  // Here the extension is needed: in the shader's case the bundle holds both it.shader and it.mat,
  // and "case:it" could mean either.
  const std::string cube = R"({"components": [{"type": "MeshFilter", "primitive": "Cube"},
                                              {"type": "MeshRenderer", "sharedMaterial": {"asset": "case:it.mat"}}]})";
  const Use shade = [&](const std::string& shader) {
    return Show(
        {{"it.shader", shader}, {"it.mat", R"({"shader": {"asset": "case:it.shader"}})"}, {"user.prefab", cube}});
  };
  const Use hearOgg = [&](const std::string& file) {
#ifdef __SANITIZE_ADDRESS__
    // libsndfile loses a few kilobytes when it refuses a Vorbis header.
    const __lsan::ScopedDisabler notOurs;
#endif
    // The function is called here rather than returned, so that the disabler above is in force
    // while the file is read.
    return ShownAs("it.ogg", sound)(file);
  };
  // Damages the JSON before bytes() builds the file round it. The container stays whole, and the
  // damage gets past it to the code that reads the description.
  const Damage modelText = [&](const std::string&) { return FlagFile{.json = text(FlagFile().json)}.bytes(); };
  const Damage modelStructure = [&](const std::string&) {
    return FlagFile{.json = mutator.DamageJson(FlagFile().json)}.bytes();
  };
  FeedDamaged({{"PNG", Picture(), bytes, ShownAs("it.png", image)},
               {"JPEG", Picture(true), bytes, ShownAs("it.jpg", image)},
               {"sprite", kSprite, text, ShownAs("it.sprite", image)},
               {"material", kMaterial, text, ShownAs("it.mat", cube)},
               {"shader", kShader, text, shade},
               {"model", FlagFile().bytes(), bytes, ShownAs("it.glb", model)},
               {"model's description", FlagFile().bytes(), modelText, ShownAs("it.glb", model)},
               {"model's structure", FlagFile().bytes(), modelStructure, ShownAs("it.glb", model)},
               {"WAV", support::ToneFile(0.01), bytes, ShownAs("it.wav", sound)},
               {"Ogg", support::ToneFile(0.1, 1, SoundFormat::Ogg), bytes, hearOgg},
               {"MP3", support::ToneFile(0.1, 1, SoundFormat::Mp3), bytes, ShownAs("it.mp3", sound)},
               {"skeleton", kBones, text, ShownAs("it.json", SkeletonOf("case:it", "stock:regions"))},
               {"atlas", kRegions, text, ShownAs("it.atlas", SkeletonOf("stock:bones", "case:it"))}},
              8);
}

TEST_P(HostileData, ScenesAndBundles) {
  const Use enter = [&](const std::string& scene) {
    return WithBundle({{"it.scene", scene}}, [&](AssetBundle&) {
      // The scene is found by name in the open bundle, so the whole load has to run inside
      // WithBundle().
      const auto load = engine::SceneLoad::Begin("it");
      StepUntil([&] { return load->isDone(); });
      // A failed load also ends the wait, so failure is asked about before the scene is put to
      // use.
      if (!load->failed()) Live();
      return !load->failed();
    });
  };
  const Use open = [&](const std::string& zip) {
    const Ref<AssetBundle> bundle = AssetBundle::Open(folder().Write("it.bundle", zip));
    if (!bundle) return false;
    // Opening the archive does not show that its entries can be read, so each one is loaded too. A
    // refused entry does not count against the bundle.
    for (const std::string& name : bundle->assetNames()) bundle->LoadAsset<engine::Object>(name);
    bundle->Unload(true);
    return true;
  };
  const Use follow = [&](const std::string& json) {
    const auto graph = engine::BundleGraph::FromJson(json);
    // Damage can turn the graph into a ring, for example when `c` comes to depend on `a`. The
    // search must still end, and no bundle may turn up among its own dependencies.
    for (const auto& [name, node] : graph.nodes()) {
      EXPECT_THAT(graph.AllDependencies(name), testing::Not(testing::Contains(name)));
    }
    return true;
  };
  const SourceFiles files = {{"a.png", Picture()}, {"b.mat", kMaterial}, {"c.txt", std::string(999, 'c')}};
  const engine::BundleGraph graph({{"a", {"1", {"b", "c"}}}, {"b", {"2", {"c"}}}, {"c", {"3", {}}}});
  FeedDamaged({{"scene", kScene, text, enter},
               {"bundle", engine::ZipArchive::Build(files, "it.bundle"), bytes, open},
               {"manifest", graph.ToJson(), text, follow}},
              40);
}

TEST_P(HostileData, TaggedText) {
  Lua("function GameApp.GetIconByItemId(id) return id end");
  const Use say = [&](const std::string& words) {
    // EmojiText stands in the list twice, so it gets about half of the draws.
    const char* kind = mutator.AnyOf({"EmojiText", "EmojiText", "Text", "UIText"});
    const char* effect = mutator.AnyOf({"UIGradient", "BoldTextEffect", "TypeWriter", "VirticalText"});
    // The words are set on the finished component instead of in the JSON, where a quote in damaged
    // text would spoil the template before any text was laid out.
    Spawn(OnCanvas(fmt::format(R"({{"type": "{}"}}, {{"type": "{}"}})", kind, effect)))
        .GetComponentInChildren<engine::Text>()
        ->setText(words);
    Step(2);
    engine::Scene::active().Close();
    return true;
  };
  FeedDamaged({{"tagged text", kTaggedText, text, say}}, 80);
}

TEST_P(HostileData, StreamsListsAndTables) {
  const Use cut = [&](const std::string& stream) {
    FrameCutter cutter;
    std::string again;
    // Cuts the stream into pieces of 1 to 50 bytes. substr() shortens the last one: with 120 bytes
    // and pieces of 50, the third holds 20, `start` becomes 150 and the loop ends.
    for (std::size_t start = 0, size = 0; start < stream.size(); start += size) {
      size = 1 + mutator.Below(50);
      cutter.Append(std::string_view(stream).substr(start, size));
      while (const auto frame = cutter.Next()) again += frame->Encode();
    }
    // Whatever the damage, no byte may be lost or altered: the frames encoded again, plus what the
    // cutter still holds, must give the stream.
    EXPECT_EQ(again.append(cutter.remaining()), stream);
    return true;
  };
  const Use list = [&](const std::string& lines) {
    const FileList files = FileList::Parse(lines, "list");
    for (const DownloadResInfo& entry : files.entries()) {
      // rfind(..., 0) gives 0 when the path begins with "in/", which is what EXPECT_FALSE wants.
      // "a/../b" becomes "in/b" and passes, "../x" becomes "x" and fails, and an absolute path
      // replaces "in" altogether and fails too.
      EXPECT_FALSE((std::filesystem::path("in") / entry.LocalPath).lexically_normal().string().rfind("in/", 0))
          << lines;
      // Compared with the list it comes from, an entry must count as unchanged.
      EXPECT_EQ(files.ChangeTo(entry), FileChange::None) << lines;
    }
    return !files.entries().empty();
  };
  const Use version = [&](const std::string& lines) {
    const VersionFile file = VersionFile::Parse(lines);
    // The answer does not matter here, just that the call survives the damaged values.
    file.IsLatest(1, 2);
    return file.ForcesUpdateOf({1, 1}, 10000);
  };
  const Use table = [&](const std::string& rows) {
    TableUtil cells;
    if (!cells.OpenFromMemory(rows)) return false;
    // Asks each row for the last column of the table, which a damaged row may lack. That must not
    // throw.
    for (int row = 0; row < cells.GetRecordsNum(); ++row)
      EXPECT_NO_THROW(cells.GetValue(row, cells.GetFieldsNum() - 1));
    return true;
  };
  // The valid text has a key given twice and a value with an equals sign in it. SetGlobal() runs
  // even when opening failed, so it has to cope with what is left.
  const Use settings = [&](const std::string& lines) {
    IniUtil pairs;
    const bool opened = pairs.OpenFromMemory(lines);
    pairs.SetGlobal();
    return opened;
  };
  // Damages one file of the small game in its place on the disk. `file` has to be a literal, since
  // the Format and the function keep just the pointer.
  const auto localize = [&](const char* file) {
    const std::string valid = support::SmallGame().at(file);
    return Format{file, valid, text, [=](const std::string& rows) {
                    engine::files::Write(Packed(file), rows);
                    // Clears the choice of an earlier round, so that init() has to settle region
                    // and language from the files again.
                    Localization::currentRegion() = Localization::currentLanguage() = "";
                    const bool loaded = Localization::init() == 0;
                    Localization::regionName(1);
                    Localization::languageName("zh");
                    // Puts the valid file back, so that the next format is tested with one damaged
                    // file and not two.
                    engine::files::Write(Packed(file), valid);
                    return loaded;
                  }};
  };
  FeedDamaged({{"frames", Frame{1, "hello"}.Encode() + Frame{2, ""}.Encode() + Frame{3, std::string(99, 'x')}.Encode(),
                bytes, cut},
               {"file list", "a/b.bundle|0cc175b9c0f1b6a831c399e269772661|12\r\nDatas/c.zqt|92eb5ffee6ae2fec|345\n",
                text, list},
               {"version file", "APP_VERSION=2.3.0\nRES_VERSION=17\nUPDATE_URL=http://127.0.0.1/\n", text, version},
               {"table", "id\tname\tsize\r\n# note\n1\t中文\t2.5\n2\t\t\n3\tlast\n", text, table},
               {"settings", "# note\nA=1\r\nB = two=2\nA=3\n", text, settings}},
              300);
  FeedDamaged({localize("Datas/app.zqt"), localize("Datas/localization_region.zqt"),
               localize("Datas/localization_language.zqt"), localize("Datas/zh/localize.zqt")},
              15);
}

// Each seed, from 0 on, repeats all the tests above with other inputs.
INSTANTIATE_TEST_SUITE_P(Seed, HostileData, testing::Range(0, support::FuzzSeeds(1)));

}  // namespace
}  // namespace game
