// One frame's pass of many state machines (the runner's work after the frame moments), each
// ticking a countdown that sends its event every frame, a sign-of-position action sending two
// events and a real-time countdown, with the heap allocations per pass.
#include <benchmark/benchmark.h>

#include "behaviours/actions/placement_actions.hpp"
#include "behaviours/actions/real_time_actions.hpp"
#include "behaviours/actions/unscaled_time_actions.hpp"
#include "bench/support/allocations.hpp"
#include "platform/machine/state_machine.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit::bench {
namespace {

void AddMachine(Scene& scene, int i) {
  GameObject& o = scene.CreateGameObject("Walker");
  o.GetTransform().Position(Vec3f(static_cast<float>(i % 7) - 3.0f, 1.0f, 0.0f));
  MachineDefinition& d = o.AddComponent<StateMachine>().Definition();
  for (const char* e : {"done", "-x", "+x", "0x", "-y", "+y", "0y"})
    d.AddEvent(e);
  MachineState& s = d.AddState("Walk");
  d.startState = "Walk";
  auto& countdown = s.AddAction<UnscaledTimeCountdown>();
  countdown.startTime.Constant(0.0f);
  countdown.completeEvent = "done";
  auto& sign = s.AddAction<GetPositionAndSendEvent>();
  sign.gameObject.Owner();
  sign.minusXEvent = "-x";
  sign.plusXEvent = "+x";
  sign.neutralXEvent = "0x";
  sign.minusYEvent = "-y";
  sign.plusYEvent = "+y";
  sign.neutralYEvent = "0y";
  s.AddAction<RealTimeCountdown>().countdownDuration.Constant(1e9f);
}

void BM_Machine_Pass(benchmark::State& state) {
  Engine engine;
  Scene& scene = engine.ActiveScene();
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i)
    AddMachine(scene, i);
  engine.RunFrames(2, 0.02);  // started and entered
  MachineRunner& runner = scene.System<MachineRunner>();
  const AllocationCounter allocations;
  for (auto _ : state)
    runner.AfterFrameMoments();
  allocations.Report(state);
  state.counters["per_machine"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Machine_Pass)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orbitkit::bench
