#pragma once
// The loops shared by the cases, and the per-item counters.
//
// Built with ORBITKIT_BENCH_CALLGRIND (CMake option of the same name), callgrind counts
// instructions only inside these loops, and each loop prints how many iterations it ran, so that
// bench/callgrind.sh can give instructions per iteration: a count that, unlike time, repeats
// exactly from run to run.

#include <benchmark/benchmark.h>
#ifdef ORBITKIT_BENCH_CALLGRIND
#include <valgrind/callgrind.h>

#include <cstdio>
#endif

#include "bench/support/allocations.hpp"
#include "bench/support/baselines.hpp"
#include "bench/support/fixture.hpp"

namespace orbitkit::bench {

// Runs `work` in the benchmark loop and reports "allocs".
template <class F>
void MeasureLoop(benchmark::State& state, F&& work) {
  AllocationCounter allocations;
#ifdef ORBITKIT_BENCH_CALLGRIND
  CALLGRIND_TOGGLE_COLLECT;
#endif
  for (auto _ : state)
    work();
#ifdef ORBITKIT_BENCH_CALLGRIND
  CALLGRIND_TOGGLE_COLLECT;
  std::fprintf(stderr, "callgrind-iterations %ld\n", static_cast<long>(state.iterations()));
#endif
  allocations.Report(state);
}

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
  MeasureLoop(state, [&] {
    found = work();
    benchmark::DoNotOptimize(found);
  });
  FoundCounters(state, found);
}

// Runs one world step per iteration and reports "allocs" and "per_body".
template <class F>
void MeasureStep(benchmark::State& state, F&& step, std::size_t bodies) {
  MeasureLoop(state, step);
  state.counters["per_body"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(bodies),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Destroys, once per iteration, what `make()` returns (building it is not timed; the fixture held
// for other cases goes first: one engine at a time), and reports "per_body" over `bodies`.
template <class Make>
void MeasureTeardown(benchmark::State& state, Make&& make, long bodies) {
  ReleaseShared();
  for (auto _ : state) {
    state.PauseTiming();
    auto made = make();
    state.ResumeTiming();
    made.reset();
  }
  state.counters["per_body"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(bodies),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace orbitkit::bench
