// 3D queries on a world of 2,000 bodies, the load of a gravity field's step.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/physics.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/engine.hpp"

// Counts heap allocations, so that the buffer-filling queries can show they make none.
// (GCC takes the replaced pair for a mismatch once it inlines them.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> gAllocations{0};
}  // namespace
void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* p = std::malloc(size != 0 ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace orbitkit {
namespace {

// Allocations per iteration of a benchmark loop, as a counter.
struct AllocationCounter {
  long start = gAllocations.load();
  void Report(benchmark::State& state) const {
    state.counters["allocs_per_call"] =
        static_cast<double>(gAllocations.load() - start) / static_cast<double>(state.iterations());
  }
};

// 2,000 resting spheres on a 20 x 10 x 10 grid, 2 m apart.
struct World2000 {
  Engine engine;
  World2000() {
    Scene& scene = engine.ActiveScene();
    for (int x = 0; x < 20; ++x)
      for (int y = 0; y < 10; ++y)
        for (int z = 0; z < 10; ++z) {
          GameObject& o = scene.CreateGameObject("ball");
          o.GetTransform().Position(Vec3f(x * 2.0f, y * 2.0f, z * 2.0f));
          o.AddComponent<SphereCollider>();
          o.AddComponent<Rigidbody>().UseGravity(false);
        }
    engine.RunFrames(100, 0.02);
  }
};

void BM_OverlapSphereNonAlloc(benchmark::State& state) {
  World2000 world;
  std::array<Ref<Collider>, 2048> buffer;
  const float radius = static_cast<float>(state.range(0));
  int found = 0;
  AllocationCounter allocations;
  for (auto _ : state) {
    found = Physics::OverlapSphereNonAlloc(Vec3f(19, 9, 9), radius, buffer, kAllLayers,
                                           QueryTriggerInteraction::Ignore);
    benchmark::DoNotOptimize(found);
  }
  allocations.Report(state);
  state.counters["found"] = found;
  state.counters["per_found"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * found,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OverlapSphereNonAlloc)->Arg(3)->Arg(6)->Arg(10);

void BM_OverlapSphereAlloc(benchmark::State& state) {
  World2000 world;
  std::size_t found = 0;
  for (auto _ : state) {
    auto result =
        Physics::OverlapSphere(Vec3f(19, 9, 9), 6.0f, kAllLayers, QueryTriggerInteraction::Ignore);
    found = result.size();
    benchmark::DoNotOptimize(result.data());
  }
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_OverlapSphereAlloc);

void BM_OverlapBoxNonAlloc(benchmark::State& state) {
  World2000 world;
  std::array<Ref<Collider>, 2048> buffer;
  int found = 0;
  AllocationCounter allocations;
  for (auto _ : state) {
    found = Physics::OverlapBoxNonAlloc(Vec3f(19, 9, 9), Vec3f(5), buffer,
                                        AngleAxis(30, Vec3f(1, 1, 0)), kAllLayers,
                                        QueryTriggerInteraction::Ignore);
    benchmark::DoNotOptimize(found);
  }
  allocations.Report(state);
  state.counters["found"] = found;
}
BENCHMARK(BM_OverlapBoxNonAlloc);

void BM_RaycastNonAlloc(benchmark::State& state) {
  World2000 world;
  std::array<RayHit3D, 64> buffer;
  int found = 0;
  AllocationCounter allocations;
  for (auto _ : state) {
    found = Physics::RaycastNonAlloc(Vec3f(-5, 8, 8), Vec3f(1, 0, 0), buffer, 50.0f);
    benchmark::DoNotOptimize(found);
  }
  allocations.Report(state);
  state.counters["found"] = found;
}
BENCHMARK(BM_RaycastNonAlloc);

void BM_CapsuleCastNonAlloc(benchmark::State& state) {
  World2000 world;
  std::array<RayHit3D, 64> buffer;
  int found = 0;
  AllocationCounter allocations;
  for (auto _ : state) {
    found = Physics::CapsuleCastNonAlloc(Vec3f(-5, 9, 9), Vec3f(-6, 9, 9), 1.0f, Vec3f(1, 0, 0),
                                         buffer, 10.0f);
    benchmark::DoNotOptimize(found);
  }
  allocations.Report(state);
  state.counters["found"] = found;
}
BENCHMARK(BM_CapsuleCastNonAlloc);

void BM_Step(benchmark::State& state) {
  World2000 world;
  for (auto _ : state)
    world.engine.RunFrames(1, 0.02);
}
BENCHMARK(BM_Step);

}  // namespace
}  // namespace orbitkit
