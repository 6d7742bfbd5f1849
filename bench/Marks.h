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
