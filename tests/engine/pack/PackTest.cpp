/*
 * Packs a small source tree and checks the package that comes out. The fixture writes the tree
 * into a temporary folder, runs the packer and reads the result back as a map from path to bytes,
 * so whole packages can be compared at once. On that base the tests check the layout and contents,
 * that equal sources give equal bytes, and that bad sources are reported without touching an
 * earlier package.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/assets/BundleGraph.h"
#include "engine/assets/ContentNames.h"
#include "engine/assets/ScriptChunk.h"
#include "engine/base/Error.h"
#include "engine/platform/Files.h"
#include "engine/platform/Md5.h"
#include "engine/platform/ZipArchive.h"
#include "pack/Pack.h"
#include "support/Environment.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using Files = std::map<std::string, std::string>;

class Packing : public Test {
 protected:
  Packing() {
    // The sources hold cases the packer has to sort out: a byte order mark, a file that is no
    // script among the scripts, a hidden file, names in mixed case, and references that lead from
    // the shop to the common bundle and on to the models.
    Write({{"lua/Main.lua", "\xEF\xBB\xBFprint('secret')"},
           {"lua/Game/UI/shop.lua", "return {}"},
           {"lua/notes.txt", "not a script"},
           {"Datas/tables/app.zqt", "A=1"},
           {"assets/UI/Shop/Shop.prefab", R"({"a": [{"asset": "UI/Common:FRAME"}, {"asset": "builtin:Fonts/x"}]})"},
           {"assets/UI/Shop/.swap", ""},
           {"assets/UI/Common/frame.mat",
            R"({"a": {"asset": "models:hero.glb/skin"}, "b": {"asset": "ui/common:frame"}})"},
           {"assets/models/hero.glb", "model"}});
  }

  void Write(const Files& files) {
    for (const auto& [path, bytes] : files) folder_.Write("source/" + path, bytes);
  }

  // Packs into the same folder on each call, so a later call in a test works on top of the earlier
  // package.
  Files Pack(int version = 3) {
    pack::Pack(folder_ / "source", folder_ / "package", version);
    return Packed();
  }

  Files Packed() {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder_ / "package")) {
      if (entry.is_directory()) continue;
      // Keys are relative to StreamingAssets, which makes them the same paths that the package's
      // own file lists use.
      files[entry.path().lexically_relative(folder_ / "package/StreamingAssets")] = *files::Read(entry.path());
    }
    return files;
  }

  support::TemporaryFolder folder_;
};

TEST_F(Packing, LaysOutThePackage) {
  Files files = Pack();
  std::string list;
  // The list is in byte order, so capitals come first and "lua.bundle" stands before
  // "lua_files.zqt".
  for (const char* path :
       {"Datas/tables/app.zqt", "StreamingAssets", "lua/lua.bundle", "lua/lua_files.zqt", "lua/lua_game_ui.bundle",
        "models.bundle", "resver.zqt", "ui/common.bundle", "ui/shop.bundle"}) {
    list += fmt::format("{}|{}|{}\n", path, Md5Hex(files.at(path)), files.at(path).size());
  }
  // The nine listed files and one list for each of the four platforms, which do not list
  // themselves.
  EXPECT_EQ(files.size(), 9 + 4);
  for (const std::string platform : {"android", "ios", "windows", "osx"})
    EXPECT_EQ(files[platform + "_files.zqt"], list);
  EXPECT_EQ(files["resver.zqt"], "RESOURCE_VERSION=3\n");
  EXPECT_EQ(files["lua/lua_files.zqt"], "lua/lua.bundle\nlua/lua_game_ui.bundle\n");
  // The hidden .swap file is left out.
  EXPECT_THAT(ZipArchive::FromBytes(files["ui/shop.bundle"], "").EntryNames(), ElementsAre("Shop.prefab"));

  // The packed script must not show its text, and restoring it gives the source without the byte
  // order mark. Text that was never packed passes through unchanged.
  const std::string chunk = ZipArchive::FromBytes(files["lua/lua.bundle"], "").Read("Main.lua.bytes").value();
  EXPECT_THAT(chunk, Not(HasSubstr("secret")));
  EXPECT_EQ(RestoreChunk(chunk), "print('secret')");
  EXPECT_EQ(RestoreChunk("plain()"), "plain()");

  const auto manifest = ZipArchive::FromBytes(files["StreamingAssets"], "").Read(std::string(kManifestFile));
  const BundleGraph graph = BundleGraph::FromJson(manifest.value());
  // The builtin reference adds no dependency, and the models are reached only through the common
  // bundle.
  EXPECT_THAT(graph.nodes().at("ui/shop.bundle").dependencies, ElementsAre("ui/common.bundle"));
  EXPECT_THAT(graph.AllDependencies("ui/shop.bundle"), ElementsAre("ui/common.bundle", "models.bundle"));
  EXPECT_EQ(graph.nodes().at("models.bundle").hash, Md5Hex(files["models.bundle"]));
}

TEST_F(Packing, GivesTheSameBytesAtAnyTimeAndPlaceAndChangesOnlyWhatChanged) {
  const Files first = Pack();
  // Neither a file's age nor the time zone may reach the output. Zip entries can carry local
  // times, so either could change the bytes.
  fs::last_write_time(folder_ / "source/assets/models/hero.glb",
                      fs::file_time_type::clock::now() - std::chrono::years(1));
  const Files second = [&] {
    const support::Environment zone("TZ", "FAR-11");
    return Pack();
  }();
  EXPECT_EQ(second, first);

  // Packing again must drop the bundle whose sources are gone. The common bundle refers to the
  // model by name, so its bytes stay the same when the model's content changes.
  fs::remove_all(folder_ / "source/lua/Game");
  Write({{"assets/models/hero.glb", "better model"}});
  const Files third = Pack();
  EXPECT_FALSE(third.contains("lua/lua_game_ui.bundle"));
  EXPECT_NE(third.at("models.bundle"), first.at("models.bundle"));
  EXPECT_EQ(third.at("ui/common.bundle"), first.at("ui/common.bundle"));
}

TEST_F(Packing, NamesBadSourceAndLeavesThePackageAlone) {
  const Files good = Pack();
  const std::string deep = "{\"a\":" + std::string(100'000, '[');
  // Each case is a path, its bytes and a part of the expected message. In the third,
  // game_ui/SHOP.lua falls together with Game/UI/shop.lua once case and folders are folded into a
  // bundle name. The cycle runs from models to the shop, to common and back to models. The last
  // name holds the "|" that separates the fields of the file lists.
  const std::string cases[][3] = {
      {"lua/a.lua", "x = 1\nif then", "lua/a.lua:2: unexpected symbol"},
      {"lua/a.lua", "\x1bLua", "lua/a.lua:1: expected source"},
      {"lua/game_ui/SHOP.lua", "", "cannot tell it from"},
      {"assets/x/a.prefab", "{\n\"a\": 1,\n}\n", "x/a.prefab:3: syntax error"},
      {"assets/x/a.prefab", "", "x/a.prefab:1: "},
      {"assets/x/a.mat", "{\"a\": 1e999}", "x/a.mat:1: number overflow"},
      {"assets/x/a.scene", deep, "x/a.scene:1: nested too deeply"},
      {"assets/x/a.prefab", "{\n\"asset\": \"hero\"\n}", "x/a.prefab:2: the asset reference"},
      {"assets/x/a.prefab", "{\n\n\"asset\": \"nowhere:a\"}", "x/a.prefab:3: there is no bundle nowhere.bundle"},
      {"assets/x/a.prefab", R"({"asset": "models:her"})", "x/a.prefab:1: there is no asset \"her\""},
      {"assets/models/a.prefab", R"({"asset": "ui/shop:shop"})", ":1: dependency cycle"},
      {"assets/lua/lua/a.txt", "", "lua/lua.bundle: two parts"},
      {"Datas/a|b", "", "Datas/a|b: "},
  };
  // The bad file is removed after its case, so the next one meets only its own fault. A failed run
  // must leave the old package as it was and must not create a new one.
  for (const auto& [path, bytes, message] : cases) {
    Write({{path, bytes}});
    EXPECT_THAT([&] { Pack(4); }, ThrowsMessage<Error>(HasSubstr(message)));
    EXPECT_EQ(Packed(), good) << message;
    EXPECT_THROW(pack::Pack(folder_ / "source", folder_ / "fresh"), Error);
    EXPECT_FALSE(fs::exists(folder_ / "fresh"));
    fs::remove(folder_ / ("source/" + path));
  }
}

}  // namespace
}  // namespace engine
