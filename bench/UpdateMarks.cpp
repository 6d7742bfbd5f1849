/*
 * Holds the game client's content update to fixed limits of time and memory. One mark lets the
 * client fetch 30 files from a test site and sets its best time against that of a shell command
 * that fetches, hashes and syncs the same files; its peak memory is set against a run made before
 * those files were published. The other mark times the reading and comparing of two generated file
 * lists, with no client involved.
 */
#include <cstdlib>
#include <filesystem>
#include <random>

#include <fmt/core.h>

#include "Marks.h"
#include "engine/base/Error.h"
#include "launch/content/FileList.h"
#include "launch/download/DownloadUtility.h"
#include "support/Program.h"
#include "support/UpdateSite.h"

namespace {

constexpr int kFiles = 30;
constexpr int kFileMebibytes = 8;

/// Prints the process's peak memory, and quits.
constexpr const char* kScript = R"lua(
  print("peak " .. io.open("/proc/self/status"):read("*a"):match("VmHWM:%s*(%d+)"))
  GameApp = {}
  Engine.Application.Quit())lua";

/// Clicks on the size question's consent in every one of the first frames.
std::string Consent() {
  // Presses fall on the odd frames from 1 to 99 and releases on the even ones from 2 to 100, which
  // makes 50 clicks at one point.
  std::string input;
  for (int frame = 1; frame < 100; frame += 2)
    input += fmt::format("{} down 0 792 303\n{} up 0 792 303\n", frame, frame + 1);
  return input;
}

// An entry whose index is a multiple of `changeEvery` gets a hash one above its index. Among
// 50,000 entries, a `changeEvery` of 50,000 raises entry 0 alone, and 10 raises entries 0, 10, 20
// and so on. Entry 0 is the same in both lists, so they differ in 4,999 entries.
std::string List(int entries, int changeEvery) {
  std::string list;
  for (int i = 0; i < entries; ++i) {
    list += fmt::format("ui/part{}/file{}.bundle|{:032x}|{}\n", i % 97, i, i + (i % changeEvery == 0), i);
  }
  return list;
}

}  // namespace

MARK(DownloadingAnUpdate) {
  const support::TemporaryFolder folder;
  support::UpdateSite site;
  support::UpdateSite::Files files{{"lua/Main.lua", kScript}};
  site.Pack(folder / "package", 1, files);
  site.Announce(1);

  double peakMebibytes = 0;
  const auto update = [&] {
    const support::Finished run =
        support::RunProgram("gameclient", {"--package", folder / "package", "--data", folder / "data", "--headless",
                                           "--step", "0.033", "--input", folder.Write("input", Consent())});
    // Linux gives VmHWM in kB, hence the division. Each run overwrites the figure of the one
    // before.
    peakMebibytes = std::stod(run.out.substr(run.out.find("peak ") + 5)) / 1024;
  };
  site.Publish(2, files);
  update();
  // Must be read before the big files are published, since the next `update` replaces the figure.
  const double idlePeak = peakMebibytes;

  // The default seed gives the same bytes in each run of the mark.
  std::mt19937 random;
  for (int i = 0; i < kFiles; ++i) {
    std::string& bytes = files[fmt::format("Datas/file{}", i)];
    bytes.resize(kFileMebibytes << 20);
    for (char& byte : bytes) byte = static_cast<char>(random());
  }
  site.Publish(2, files);
  // The range in the URL, 0 to 29, has to match the names `Datas/file0` to `Datas/file29` made
  // above. The commands are joined by `&&`, so a failure of any of them shows in the exit status.
  const std::string byHand = fmt::format(
      "mkdir '{0}' && cd '{0}' && curl -sf --no-progress-meter --noproxy '*' -Z --parallel-immediate --parallel-max 3 "
      "-O '{1}[0-{2}]' && md5sum * >/dev/null && sync *",
      folder / "data", site.server.Url("content/Datas/file"), kFiles - 1);

  double own = 1e9;
  double baseline = 1e9;
  for (int round = 0; round < 5; ++round) {
    // `mkdir` fails on a folder that exists, and the client must not find files that are already
    // there. Both removals stay outside the timed calls.
    std::filesystem::remove_all(folder / "data");
    baseline = std::min(baseline, bench::Seconds(
                                      [&] {
                                        if (std::system(byHand.c_str()) != 0) throw engine::Error("curl failed");
                                      },
                                      1));
    std::filesystem::remove_all(folder / "data");
    own = std::min(own, bench::Seconds(update, 1));
  }
  // The client runs last in a round, so the folder holds its files here and not those of curl.
  if (!site.Differences(folder / "package", folder / "data").empty()) throw engine::Error("The update failed");
  bench::AtMost(state, "a start with 30 files of 8 MiB to fetch, over curl, md5sum and sync", own / baseline, 1.5);
  // The three bodies alone fill three files' room to the byte. Their transfers' buffers and stacks come on top.
  bench::AtMost(state, "MiB of peak memory beyond the three files in flight (1 allowed for buffers and stacks)",
                peakMebibytes - idlePeak - game::DownloadUtility::MaxThreadCount * kFileMebibytes, 1);
}

MARK(ComparingFileLists) {
  constexpr int kEntries = 50'000;
  const std::string before = List(kEntries, kEntries);
  const std::string after = List(kEntries, 10);
  const double seconds = bench::Seconds([&] {
    const game::FileList local = game::FileList::Parse(before, "local");
    const game::FileList fetched = game::FileList::Parse(after, "fetched");
    // Keeps the compiler from dropping comparisons whose results nobody reads.
    for (const game::DownloadResInfo& entry : fetched.entries()) benchmark::DoNotOptimize(local.ChangeTo(entry));
  });
  bench::AtMost(state, "seconds to read and compare two lists of 50,000 files", seconds, 1);
}
