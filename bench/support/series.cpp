/*
 * Gathers the benchmark cases in three lists and hands them to Google Benchmark. The Add functions
 * fill the lists, possibly during static initialisation; RegisterSeries reads them later and
 * registers the series first, then the joint cases, then the scene cases.
 */
#include "bench/support/series.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace orbitkit::bench {
namespace {

struct Case {
  Group group;
  std::string name;
  CaseFunction run;
  std::string argName = {};
  long arg = 0;
  long iterations = 0;
};

// The list is made at the first call, so a case added by another file's static initialiser finds
// it ready whatever the order of initialisation.
std::vector<Case>& Cases() {
  static std::vector<Case> cases;
  return cases;
}

std::vector<Case>& JointCases() {
  static std::vector<Case> cases;
  return cases;
}

std::vector<Case>& SceneCases() {
  static std::vector<Case> cases;
  return cases;
}

// Cases added in one file keep their order; the files' order is the link order: sort by name so
// that the 3D cases (the raw engine's beside the platform's) come before the 2D ones.
std::vector<Case> ThreeDimensionalFirst(std::vector<Case> cases) {
  // Only a name without "2D" before one with it counts as less, so A2D, B3D, C2D becomes B3D, A2D,
  // C2D.
  std::stable_sort(cases.begin(), cases.end(), [](const Case& a, const Case& b) {
    return a.name.find("2D") == std::string::npos && b.name.find("2D") != std::string::npos;
  });
  return cases;
}

struct Scene {
  long inside, outside;
};
constexpr Scene kScenes[] = {{10, 0}, {100, 0}, {1000, 0}, {10000, 0}, {100, 9900}};

}  // namespace

bool AddCase(Group group, const char* name, CaseFunction run) {
  Cases().push_back(Case{group, name, run});
  return true;
}

bool AddJointCase(const char* name, CaseFunction run) {
  // The group is a filler here and in AddSceneCase: these lists are ordered by name alone.
  JointCases().push_back(Case{kBullet, name, run});
  return true;
}

bool AddSceneCase(const char* name, CaseFunction run, const char* argName, long arg,
                  long iterations) {
  SceneCases().push_back(Case{kBullet, name, run, argName, arg, iterations});
  return true;
}

void RegisterSeries() {
  std::vector<Case> cases = Cases();
  // The sort must be stable to keep the added order within a group.
  std::stable_sort(cases.begin(), cases.end(),
                   [](const Case& a, const Case& b) { return a.group < b.group; });
  for (const Scene& scene : kScenes)
    for (const Case& c : cases)
      benchmark::RegisterBenchmark(c.name.c_str(), c.run)
          ->ArgNames({"inside", "outside"})
          ->Args({scene.inside, scene.outside});
  for (const Case& c : ThreeDimensionalFirst(JointCases()))
    benchmark::RegisterBenchmark(c.name.c_str(), c.run)->ArgName("joints")->Arg(kBenchJoints);
  for (const Case& c : ThreeDimensionalFirst(SceneCases())) {
    auto* b = benchmark::RegisterBenchmark(c.name.c_str(), c.run)->ArgName(c.argName)->Arg(c.arg);
    // At 0 the library chooses the count itself.
    if (c.iterations > 0) b->Iterations(c.iterations);
  }
}

}  // namespace orbitkit::bench
