#pragma once
// The scenes every case of the benchmark runs on, as (inside, outside) argument pairs: 10, 100,
// 1,000 and 10,000 bodies in the query shape, and 10,000 in the world with 100 of them inside.

#include <benchmark/benchmark.h>

namespace orbitkit::bench {

inline void Series(benchmark::internal::Benchmark* b) {
  b->ArgNames({"inside", "outside"});
  for (long inside : {10L, 100L, 1000L, 10000L})
    b->Args({inside, 0});
  b->Args({100, 9900});
}

}  // namespace orbitkit::bench
