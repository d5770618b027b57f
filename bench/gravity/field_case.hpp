#pragma once
// What the field-step cases share: a field on its own object in a shared scene, and the loop
// that measures one physics step of it against the platform work the step cannot avoid.
//
// A field's object is made inactive, configured, then activated (so that it wakes with its
// settings: buffers as large as the scene in the buffer-filling form), at the origin, unturned
// unless the case turns it. It holds no collider, so the queries of other cases never see it; it
// is destroyed when the case ends, since the scene goes on to the next cases.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/support/allocations.hpp"
#include "bench/support/baselines.hpp"
#include "bench/support/measure.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

namespace orbitkit::bench {

template <class Field>
class FieldObject {
 public:
  // `configure(field, object)` runs while the object is inactive.
  template <class Configure>
  FieldObject(Scene& scene, std::size_t sceneBodies, bool nonAlloc, Configure&& configure)
      : scene_(scene), object_(scene.CreateGameObject("field")) {
    object_.SetActive(false);
    field_ = &object_.AddComponent<Field>();
    const auto buffer = static_cast<std::int32_t>(sceneBodies);
    field_->_memoryProperties().NonAllocPhysics(nonAlloc);
    field_->_memoryProperties().ColliderBuffer(buffer);
    field_->_memoryProperties().RaycastHitBuffer(buffer);
    configure(*field_, object_);
    object_.SetActive(true);
  }
  ~FieldObject() {
    scene_.Destroy(object_);
    scene_.FlushDestroys();
  }
  FieldObject(const FieldObject&) = delete;
  FieldObject& operator=(const FieldObject&) = delete;

  Field& Get() { return *field_; }
  GameObject& Object() { return object_; }

 private:
  Scene& scene_;
  GameObject& object_;
  Field* field_ = nullptr;
};

// Measures `step` (one field step, returning the results its query found) in the benchmark loop
// and reports "allocs", "found", "per_found" and "ratio": its time over `baseline`'s, the query
// and push over the same bodies (TimeRatio). Two steps first: the marks of every body found
// exist from then on, as in a running game. With `expected` given, a step that finds another
// number of results fails the case.
template <class Step, class Baseline>
void MeasureFieldStep(benchmark::State& state, Step&& step, Baseline&& baseline,
                      int expected = -1) {
  step();
  int found = step();
  if (expected >= 0 && found != expected) {
    state.SkipWithError("the field did not find exactly the bodies inside it");
    return;
  }
  MeasureLoop(state, [&] {
    found = step();
    benchmark::DoNotOptimize(found);
  });
  FoundCounters(state, found);
  state.counters["ratio"] = TimeRatio(baseline, [&] { benchmark::DoNotOptimize(step()); });
}

// For a step that does more than the bare one (notifications, companions): the counter
// "over_field", its time over that of `bare` (the same field's step with events and the message
// off, on a second field object of the same scene), timed in alternating batches.
template <class Step, class Bare>
void CompareWithBareStep(benchmark::State& state, Step&& step, Bare&& bare) {
  bare();
  state.counters["over_field"] = TimeRatio([&] { benchmark::DoNotOptimize(bare()); },
                                           [&] { benchmark::DoNotOptimize(step()); });
}

}  // namespace orbitkit::bench
