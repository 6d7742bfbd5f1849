#include "Marks.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace {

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
  if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}

// Not inlined, or GCC takes the pairing of new and free for a mistake.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace bench {

void AtMost(benchmark::State& state, std::string_view what, double figure, double mark) {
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
  return bestWork / bestBaseline;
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
