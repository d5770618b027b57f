// The benchmark binary: platform queries beside the raw engines, on shared scenes.
#include <benchmark/benchmark.h>

#include <iostream>
#include <string_view>

#include "bench/support/allocations.hpp"
#include "bench/support/fixture.hpp"
#include "bench/support/series.hpp"
#include "bench/support/summary.hpp"

int main(int argc, char** argv) {
  // The console table ends with the summary; other formats (--benchmark_format) are left as
  // Google Benchmark writes them.
  bool console = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--benchmark_format=") && arg != "--benchmark_format=console")
      console = false;
  }
  orbitkit::bench::CountBulletAllocations();
  orbitkit::bench::RegisterSeries();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  orbitkit::bench::SummaryReporter reporter;
  if (console)
    benchmark::RunSpecifiedBenchmarks(&reporter);
  else
    benchmark::RunSpecifiedBenchmarks();
  orbitkit::bench::ReleaseShared();
  if (console) reporter.PrintSummary(std::cout);
  benchmark::Shutdown();
  return 0;
}
