// The benchmark binary: platform queries beside the raw engines, on shared scenes.
#include <benchmark/benchmark.h>

#include <iostream>

#include "bench/support/allocations.hpp"
#include "bench/support/fixture.hpp"
#include "bench/support/series.hpp"
#include "bench/support/summary.hpp"

int main(int argc, char** argv) {
  orbitkit::bench::CountBulletAllocations();
  orbitkit::bench::RegisterSeries();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  orbitkit::bench::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  orbitkit::bench::ReleaseShared();
  reporter.PrintSummary(std::cout);
  benchmark::Shutdown();
  return 0;
}
