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
};

std::vector<Case>& Cases() {
  static std::vector<Case> cases;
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

void RegisterSeries() {
  std::vector<Case> cases = Cases();
  std::stable_sort(cases.begin(), cases.end(),
                   [](const Case& a, const Case& b) { return a.group < b.group; });
  for (const Scene& scene : kScenes)
    for (const Case& c : cases)
      benchmark::RegisterBenchmark(c.name.c_str(), c.run)
          ->ArgNames({"inside", "outside"})
          ->Args({scene.inside, scene.outside});
}

}  // namespace orbitkit::bench
