/*
 * Takes the figures of the benchmarks and prints them as a table. Work is timed by its quickest
 * runs or in pairs, its allocations are counted by a replaced operator new, and it can run in a
 * forked child. The marks queue their rows in one shared list, which the reporter prints and
 * empties when the library hands it the runs of a benchmark.
 */
#include "Marks.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each thread counts for itself, so `Allocations` sees nothing of what other threads allocate, and
// operator new needs no lock.
thread_local std::uint64_t allocations = 0;

struct Row {
  std::string what;
  double figure;
  std::string mark;
  bool met;
};

std::vector<Row> rows;

void Report(benchmark::State& state, Row row) {
  state.counters[row.what] = row.figure;
  rows.push_back(std::move(row));
}

/// Prints each figure beside its mark in place of the library's table of times.
class MarkReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override {
    fmt::print("{:<84}{:>12}  {}\n", "benchmark", "figure", "mark");
    return true;
  }

  void ReportRuns(const std::vector<Run>&) override {
    for (const Row& row : rows) {
      fmt::print("{:<84}{:>12.3f}  {:<12}{}\n", row.what, row.figure, row.mark, row.met ? "" : "MISSED");
    }
    rows.clear();
    std::fflush(stdout);
  }
};

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  // malloc may answer a request for no bytes with null, which would pass for a lack of memory
  // here, so at least one byte is asked for.
  if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}

// Not inlined, or GCC takes the pairing of new and free for a mistake.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace bench {

void AtMost(benchmark::State& state, std::string_view what, double figure, double mark) {
  // A NaN figure compares false with any mark and so counts as missed, here and in `AtLeast`.
  Report(state, {std::string(what), figure, fmt::format("<= {}", mark), figure <= mark});
}

void AtLeast(benchmark::State& state, std::string_view what, double figure, double mark) {
  Report(state, {std::string(what), figure, fmt::format(">= {}", mark), figure >= mark});
}

double Seconds(const std::function<void()>& work, int rounds) {
  double best = std::numeric_limits<double>::infinity();
  for (int round = 0; round < rounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    work();
    // Other load on the machine can only lengthen a run, so the minimum comes closest to the cost
    // of the work itself. Without any rounds the result stays infinite.
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

double Ratio(const std::function<void()>& work, const std::function<void()>& baseline, int rounds) {
  double bestWork = std::numeric_limits<double>::infinity();
  double bestBaseline = bestWork;
  for (int round = 0; round < rounds; ++round) {
    bestBaseline = std::min(bestBaseline, Seconds(baseline, 1));
    bestWork = std::min(bestWork, Seconds(work, 1));
  }
  // The two best times may come from different rounds: baselines of 10 and 12 ms with works of 15
  // and 11 ms give 11 / 10 = 1.1.
  return bestWork / bestBaseline;
}

double MedianRatio(const std::function<void()>& work, const std::function<void()>& baseline, int pairs) {
  std::vector<double> ratios;
  for (int pair = 0; pair < pairs; ++pair) {
    const bool workFirst = pair % 2 == 1;
    const double first = Seconds(workFirst ? work : baseline, 1);
    const double second = Seconds(workFirst ? baseline : work, 1);
    // Whichever went first, the time of `work` is the numerator.
    ratios.push_back(workFirst ? first / second : second / first);
  }
  // Only the middle element has to be in its place, so a full sort is not needed. Of 31 ratios it
  // is the one at index 15; `pairs` must be at least 1.
  std::nth_element(ratios.begin(), ratios.begin() + pairs / 2, ratios.end());
  return ratios[pairs / 2];
}

double ResidentMebibytes() {
  double size = 0;
  double resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  // The second field of statm counts resident pages: 25,600 pages of 4,096 bytes are 100 MiB.
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double InOwnProcess(const std::function<double()>& work) {
  int ends[2];
  if (pipe(ends) != 0) std::abort();
  const pid_t child = fork();
  if (child < 0) std::abort();
  if (child == 0) {
    close(ends[0]);
    const double result = work();
    const bool written = write(ends[1], &result, sizeof result) == sizeof result;
    // Unlike `exit`, this neither runs the destructors of static objects nor flushes output that
    // the parent had buffered before the fork, which would then appear twice.
    _exit(written ? 0 : 1);
  }
  // While the parent held a writing end itself, a child that died without a result would leave the
  // read below waiting forever.
  close(ends[1]);
  double result = std::numeric_limits<double>::quiet_NaN();
  const bool read = ::read(ends[0], &result, sizeof result) == sizeof result;
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
  return result;
}

double Allocations(const std::function<void()>& work) {
  const std::uint64_t before = allocations;
  work();
  return static_cast<double>(allocations - before);
}

}  // namespace bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  MarkReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
