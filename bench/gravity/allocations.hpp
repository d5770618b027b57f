#pragma once
// Heap allocations made so far by the gravity benchmark executable (its operator new counts
// them; see vrell_bench.cpp).

namespace gravity_bench {

long CountedAllocations();

}  // namespace gravity_bench
