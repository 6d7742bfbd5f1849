/*
 * Builds versions of a small game, publishes them through the HTTP server and compares an
 * installed game with the published one. Every version is packed from a temporary source folder;
 * publishing packs into `published_`, serves the content and then announces it.
 */
#include "support/UpdateSite.h"

#include <filesystem>
#include <set>

#include <fmt/core.h>

#include "engine/platform/Files.h"
#include "pack/Pack.h"
#include "support/SmallGame.h"

namespace support {

namespace fs = std::filesystem;
using engine::files::Read;

void UpdateSite::Pack(const std::string& package, int version, Files files) const {
  std::string texts = "id\ttext\n1\tname\n1012\t{0:F2} MiB?\n";
  for (const int id : {1008, 1009, 1010, 1011, 1013, 1014, 1036, 1037, 1039}) texts += fmt::format("{0}\t{0}\n", id);
  // `insert` keeps keys that are already there, so the caller's files win over these, and these
  // over the defaults that `SmallGame` adds below.
  files.insert({
      {"Datas/zh/localize.zqt", texts},
      {"Datas/app.zqt", fmt::format("UPDATE_URL={}\nVERSION={}\n", server.Url(), version)},
      {"Datas/audio.zqt", "id\tchannel\tbundle\tasset\tnote\toverlay\n"},
      {"lua/Main.lua", fmt::format(R"(
         GameApp = {{ ResNeedUpdate = function() print("> news") end }}
         print("> playing {}"))",
                                   version)},
  });
  const TemporaryFolder source;
  for (const auto& [path, bytes] : SmallGame(files)) source.Write(path, bytes);
  pack::Pack(source.path(), package, version);
}

void UpdateSite::Publish(int version, const Files& files) {
  Pack(published_.path(), version, files);
  server.ServeFolder("content/", published_ / "StreamingAssets");
  // Comes last, so that the version file names a version only once its content is served.
  Announce(version);
}

void UpdateSite::Announce(int version, const std::string& lowestApplication) {
  server.Serve(kVersionFile, fmt::format("APP_VERSION={}\nRES_VERSION={}\nUPDATE_URL={}\n", lowestApplication, version,
                                         server.Url("content/")));
}

std::string UpdateSite::Published(const std::string& path) const {
  return Read(published_ / ("StreamingAssets/" + path)).value_or("");
}

std::vector<std::string> UpdateSite::Differences(const std::string& package, const std::string& data) const {
  const std::string local = data + "/vedudir/";
  // Downloaded files lie here and take precedence over those in the package.
  std::set<std::string> paths;
  for (const std::string& root : {published_ / "StreamingAssets/", local}) {
    // A missing folder is reported alone, as the only difference.
    if (!fs::exists(root)) return {root};
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      // Both roots end in a slash, so the rest is a relative path. The set joins both sides, and
      // thus a local file that the published version lacks is compared too.
      if (entry.is_regular_file()) paths.insert(entry.path().string().substr(root.size()));
    }
  }
  for (const char* exempt : {"Datas/app.zqt", "android_files.zqt", "ios_files.zqt", "osx_files.zqt"})
    paths.erase(exempt);

  std::vector<std::string> differing;
  for (const std::string& path : paths) {
    const auto installed = fs::exists(local + path) ? Read(local + path) : Read(package + "/StreamingAssets/" + path);
    // These are optionals: a file that only one side has differs, even if it is empty.
    if (installed != Read(published_ / ("StreamingAssets/" + path))) differing.push_back(path);
  }
  if (Read(data + "/Config/remote_resver.zqt") != Published("resver.zqt")) differing.emplace_back("remote_resver.zqt");
  return differing;
}

}  // namespace support
