#pragma once
// Heap allocation counting for the benchmarks: the benchmark binary replaces the global operator
// new and gives Bullet a counting allocator, so every allocation made by the platform, the
// standard library or Bullet is counted. Box2D allocates through plain malloc and is not counted
// (its queries allocate nothing; its world allocates from its own block pools).

#include <benchmark/benchmark.h>

#include <cstdint>

namespace orbitkit::bench {

// Allocations made in the process so far.
std::int64_t AllocationCount();

// Routes Bullet's allocations through the counter. Call first thing in main.
void CountBulletAllocations();

// Allocations per iteration of a benchmark loop, reported as the counter "allocs".
class AllocationCounter {
 public:
  AllocationCounter() : start_(AllocationCount()) {}
  void Report(benchmark::State& state) const;

 private:
  std::int64_t start_;
};

}  // namespace orbitkit::bench
