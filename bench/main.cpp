// The benchmark binary: platform queries beside the raw engines, on shared scenes.
#include <benchmark/benchmark.h>

#include "bench/support/allocations.hpp"
#include "bench/support/fixture.hpp"

int main(int argc, char** argv) {
  orbitkit::bench::CountBulletAllocations();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  orbitkit::bench::ReleaseShared();
  benchmark::Shutdown();
  return 0;
}
