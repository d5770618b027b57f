#pragma once
// The cases of the benchmark and the scenes they run on.
//
// Every case runs on each scene of the series, as (inside, outside) arguments: 10, 100, 1,000
// and 10,000 bodies in the query shape, and 10,000 in the world with 100 of them inside. Cases
// run scene by scene, and within a scene by group: the cases compared with each other run close
// together in time (on a shared machine, times drift), and each scene is built once per kind of
// world.

#include <benchmark/benchmark.h>

namespace orbitkit::bench {

// Groups in their running order within a scene; the cases of a group share one fixture.
enum Group : int {
  kBullet,
  kPlatform3D,
  kBox2D,
  kPlatform2D,
  kBulletStep,
  kPlatform3DStep,
  kBox2DStep,
  kPlatform2DStep,
};

using CaseFunction = void (*)(benchmark::State&);

// Adds a case (cases of a group keep the order they were added in). Returns true, so that a
// file can add its cases at static initialisation (ORBITKIT_BENCH_CASE).
bool AddCase(Group group, const char* name, CaseFunction run);

// Adds a joint case: it runs once, after the series, on 1,000 joints (its name ends in
// "/joints:1000"; state.range(0) is the count), beside the other joint cases in the order added.
bool AddJointCase(const char* name, CaseFunction run);
inline constexpr int kBenchJoints = 1000;

// Adds a scene case: it runs once, after the joint cases, with the one argument `arg` named
// `argName` (its name ends in "/<argName>:<arg>"; state.range(0) is `arg`), beside the other
// scene cases in the order added (3D before 2D, as the joint cases). With `iterations` above 0
// it runs exactly that many iterations.
bool AddSceneCase(const char* name, CaseFunction run, const char* argName, long arg,
                  long iterations = 0);

// Registers every case with Google Benchmark for every scene. Call once, before running.
void RegisterSeries();

}  // namespace orbitkit::bench

#define ORBITKIT_BENCH_CASE(group, function)    \
  [[maybe_unused]] const bool function##Added = \
      ::orbitkit::bench::AddCase(group, #function, function)
#define ORBITKIT_BENCH_JOINT_CASE(function) \
  [[maybe_unused]] const bool function##Added = ::orbitkit::bench::AddJointCase(#function, function)
#define ORBITKIT_BENCH_SCENE_CASE(function, ...) \
  [[maybe_unused]] const bool function##Added =  \
      ::orbitkit::bench::AddSceneCase(#function, function, __VA_ARGS__)
