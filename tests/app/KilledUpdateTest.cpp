#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "support/Environment.h"
#include "support/Program.h"
#include "support/UpdateSite.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace testing;
using Clock = std::chrono::steady_clock;
using engine::files::Read;
using support::Program;
using support::UpdateSite;

/// Runs the real client; the parameter is its start scene.
class KilledUpdate : public TestWithParam<std::string> {
 protected:
  KilledUpdate() {
    UpdateSite::Files before, after;
    for (int i = 0; i < 12; ++i) {
      const std::string path = fmt::format("Datas/part{}/file{}", i % 3, i);
      if (i % 2 == 0) before[path] = "old";
      after[path] = std::string(80'000, static_cast<char>('a' + i));
    }
    site.Pack(folder / "package", 1, before);
    site.Publish(2, after);
  }

  std::vector<std::string> Arguments(const std::string& data) const {
    return {"--package",  folder / "package", "--data", data,       "--scene", GetParam(),
            "--headless", "--step",           "0.03",   "--frames", "5000"};
  }

  /// Every file that has its real name is whole: the package's or the server's.
  void ExpectNoPartialFile(const std::string& data) const {
    for (const char* place : {"/vedudir/", "/cache/Patch/", "/Config/"}) {
      const std::string root = data + place;
      if (!fs::exists(root)) continue;
      for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::string name = entry.path().string().substr(root.size());
        if (name.starts_with("remote_")) name.erase(0, std::string_view("remote_").size());
        const std::string published = site.Published(name);
        if (published.empty()) continue;
        const auto bytes = Read(entry.path());
        EXPECT_TRUE(bytes == published || bytes == Read(folder / ("package/StreamingAssets/" + name))) << entry.path();
      }
    }
  }

  /// Starts the client and kills it that long into its update. Tells whether the update was still going on.
  bool KillAfter(Clock::duration delay, const std::string& data) const {
    Program client("gameclient", Arguments(data));
    EXPECT_TRUE(client.AwaitOutput(kFirstLine));
    std::this_thread::sleep_for(delay);
    client.Signal(SIGKILL);
    const support::Finished run = client.Wait();
    EXPECT_EQ(run.err, "");
    return run.out.find(GetParam() == "launch" ? "GameInitState" : "Update OnInited") == std::string::npos;
  }

  static constexpr const char* kFirstLine = "m_remote_resource_version";
  support::TemporaryFolder folder;
  UpdateSite site;
};
INSTANTIATE_TEST_SUITE_P(Update, KilledUpdate, Values("launch", "update"), [](const auto& test) { return test.param; });

TEST_P(KilledUpdate, EndsWithExactlyTheServersFiles) {
  constexpr int kKills = 100;
  constexpr int kLanes = 8;
  // A client that is killed gains nothing from the checks that slow its start most.
  const char* const given = std::getenv("ASAN_OPTIONS");
  const support::Environment options("ASAN_OPTIONS",
                                     fmt::format("{}:report_globals=0:detect_leaks=0", given ? given : "").c_str());

  std::atomic<int> kills = 0;
  const auto updateOften = [&](int lane) {
    const std::string data = folder / fmt::format("data{}", lane);
    std::mt19937 random(lane);
    // It settles a little above the length of an update, whatever the machine's pace.
    Clock::duration span = 100ms;
    while (kills < kKills && !HasFailure()) {
      fs::remove_all(data);
      for (; KillAfter(span * (random() % 100) / 100, data) && !HasFailure(); ++kills, span += span / 8) {
        ExpectNoPartialFile(data);
        ASSERT_LT(span, 1min) << "The update never ends";
      }
      EXPECT_THAT(site.Differences(folder / "package", data), IsEmpty());
      span -= span / 3;
    }
  };
  std::vector<std::jthread> lanes;
  for (int lane = 0; lane < kLanes; ++lane) lanes.emplace_back(updateOften, lane);
  lanes.clear();
}

TEST_P(KilledUpdate, QuitsInGoodOrderDuringATransfer) {
  site.server.Fail("content/resver.zqt", support::Fault::Silence);
  Program client("gameclient", Arguments(folder / "data"));
  const Clock::time_point deadline = Clock::now() + 1min;
  while (site.server.Requests("content/resver.zqt").empty() && Clock::now() < deadline) {
    std::this_thread::sleep_for(5ms);
  }
  client.Signal(SIGTERM);
  // Waiting for the server would outlast the time that a signal leaves the client.
  EXPECT_THAT(client.Wait(), FieldsAre(0, _, ""));
}

}  // namespace
