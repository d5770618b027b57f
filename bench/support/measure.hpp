#pragma once
// The loop shared by the query cases, and the per-item counters.

#include <benchmark/benchmark.h>
#ifdef BENCH_CALLGRIND
#include <valgrind/callgrind.h>

#include <cstdio>
#endif

#include "bench/support/allocations.hpp"
#include "bench/support/baselines.hpp"

namespace orbitkit::bench {

// Runs `work` (returning the number of results) in the benchmark loop and reports "allocs",
// "found" and "per_found". A first call warms scratch buffers up; with `expected` given, a
// first count other than it fails the case (the scene is not what the case measures).
template <class F>
void MeasureQuery(benchmark::State& state, F&& work, int expected = -1) {
  int found = work();
  if (expected >= 0 && found != expected) {
    state.SkipWithError("the query did not find exactly the bodies inside it");
    return;
  }
  AllocationCounter allocations;
#ifdef BENCH_CALLGRIND
  CALLGRIND_TOGGLE_COLLECT;
#endif
  for (auto _ : state) {
    found = work();
    benchmark::DoNotOptimize(found);
  }
#ifdef BENCH_CALLGRIND
  CALLGRIND_TOGGLE_COLLECT;
  std::fprintf(stderr, "callgrind-iterations %ld\n", static_cast<long>(state.iterations()));
#endif
  allocations.Report(state);
  FoundCounters(state, found);
}

// Counter `name`: time per item, `items` items per iteration.
inline void PerItemCounter(benchmark::State& state, const char* name, double items) {
  state.counters[name] =
      benchmark::Counter(static_cast<double>(state.iterations()) * items,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace orbitkit::bench
