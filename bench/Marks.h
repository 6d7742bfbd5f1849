#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include <benchmark/benchmark.h>

/// A benchmark here measures one figure, mostly a ratio within one run, and reports it beside its mark.
/// `gamebench` prints them all as one table.
namespace bench {

/// Reports a figure that should not exceed `mark`.
void AtMost(benchmark::State& state, std::string_view what, double figure, double mark);

/// Reports a figure that should reach `mark`.
void AtLeast(benchmark::State& state, std::string_view what, double figure, double mark);

/// The seconds that the quickest of `rounds` runs of `work` took.
double Seconds(const std::function<void()>& work, int rounds = 7);

/// The time of `work` over the time of `baseline`, run in turns so that both meet the same machine.
double Ratio(const std::function<void()>& work, const std::function<void()>& baseline, int rounds = 7);

/// The median, over `pairs` pairs of runs, of the time of `work` over that of `baseline` in the same pair. The two
/// take turns at going first, so that neither always meets the other's memory in cache.
double MedianRatio(const std::function<void()>& work, const std::function<void()>& baseline, int pairs);

/// The resident memory of this process, in MiB.
double ResidentMebibytes();

/// Runs `work` in a child process, so that it starts from what this one holds and leaves nothing behind, and gives
/// its result.
double InOwnProcess(const std::function<double()>& work);

/// How often `work` calls operator new on this thread.
double Allocations(const std::function<void()>& work);

}  // namespace bench

/// Defines a benchmark that runs once and reports its own figures through `state`.
#define MARK(name)                              \
  static void name##Figures(benchmark::State&); \
  static void name(benchmark::State& state) {   \
    for (auto _ : state) name##Figures(state);  \
  }                                             \
  BENCHMARK(name)->Iterations(1);               \
  static void name##Figures(benchmark::State& state)
