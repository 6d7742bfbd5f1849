/*
 * Runs a Python script that plays the client for many frames and writes a line of figures for each
 * lap, then checks that memory, open files and threads have stopped growing.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include <fmt/core.h>

#include "Marks.h"
#include "engine/base/Error.h"
#include "support/TemporaryFolder.h"

namespace {

/// What the client held soon after a battle.
struct Lap {
  double kibibytes = 0;
  double files = 0;
  double threads = 0;
};

std::vector<Lap> Soak(std::string_view options) {
  const support::TemporaryFolder folder;
  // The script is told the folder of the running executable, whatever the working directory is.
  const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::string command =
      fmt::format("python3 -B '{}' '{}' {} > '{}'", SOAK_SCRIPT, programs, options, folder / "laps");
  if (std::system(command.c_str()) != 0) throw engine::Error("The soak failed");

  std::vector<Lap> laps;
  std::ifstream lines(folder / "laps");
  // Reading ends at the first lap that does not give all three numbers.
  for (Lap lap; lines >> lap.kibibytes >> lap.files >> lap.threads;) laps.push_back(lap);
  return laps;
}

// The span must not be empty, as there would be no largest lap to take the figure from.
double Peak(std::span<const Lap> laps, double Lap::*figure) { return std::ranges::max(laps, {}, figure).*figure; }

/// Compares the last fifth of the laps with the second; the first fills the pools and caches.
void ReportGrowth(benchmark::State& state, std::string_view soak, std::span<const Lap> laps) {
  constexpr double kFewestLaps = 50;
  bench::AtLeast(state, fmt::format("{}: laps, each of six scenes, a battle and a reconnect", soak),
                 static_cast<double>(laps.size()), kFewestLaps);
  // Of 53 laps a fifth is 10, so laps 10 to 19 are compared with laps 43 to 52, counted from 0.
  // With fewer than five laps the spans would be empty, and only the count of laps is reported.
  const size_t fifth = laps.size() / 5;
  if (fifth == 0) return;
  const auto growth = [&](double Lap::*figure) {
    return Peak(laps.last(fifth), figure) / Peak(laps.subspan(fifth, fifth), figure);
  };
  // Memory may grow by 2 %, from 100 MiB to 102 MiB for instance, while the peaks of files and
  // threads may not rise at all.
  bench::AtMost(state, "  resident memory at its end, over that after the warm-up", growth(&Lap::kibibytes), 1.02);
  bench::AtMost(state, "  open files, likewise", growth(&Lap::files), 1);
  bench::AtMost(state, "  threads, likewise", growth(&Lap::threads), 1);
}

}  // namespace

MARK(Soaking) { ReportGrowth(state, "100,000 frames", Soak("--frames 100000")); }

MARK(SoakingWithRestarts) { ReportGrowth(state, "the same with restarts", Soak("--frames 100000 --restart")); }
