#pragma once
// The console table of Google Benchmark, followed by a summary of the comparisons the benchmarks
// exist for, each with its aims (a * marks a number that misses its aim):
//   - per scene of the series, the time per body found of the raw engines' queries, the
//     platform's query and push and the field's step, and the ratios between them;
//   - per case that reports a "ratio" (the field steps, against the query and push they cannot
//     avoid), that ratio and the heap allocations per call, scene by scene;
//   - the notifying and companion steps over the bare field step ("over_field");
//   - the world steps of drifting bodies over the raw engines' ("ratio" of BM_Platform*_Step);
//   - the joint steps against the raw engines;
//   - the scene cases: piles against the raw engines, fields in a scene against its world step
//     alone, scene teardown.

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace orbitkit::bench {

class SummaryReporter final : public benchmark::ConsoleReporter {
 public:
  SummaryReporter();
  void ReportRuns(const std::vector<Run>& runs) override;
  // Prints nothing when none of the compared cases ran.
  void PrintSummary(std::ostream& out) const;

 private:
  using ByScene = std::map<std::string, double>;
  // Values by case ("BM_Platform3D_Sphere") and scene ("inside:10/outside:0").
  using ByCase = std::map<std::string, ByScene>;
  struct Counter {
    ByCase values;
    std::vector<std::string> cases;  // in the order they first ran
    void Note(const std::string& kase, const std::string& scene, double value);
  };
  Counter perFound_;                 // seconds per body found
  Counter ratio_;                    // field steps: "ratio"
  Counter allocs_;                   // field steps: "allocs"
  Counter overField_;                // "over_field"
  Counter steps_;                    // world steps: "ratio"
  std::vector<std::string> scenes_;  // in the order they first ran
  // The cases run once (joints, scenes): seconds per iteration, and "ratio", "allocs" and
  // "found" where reported.
  struct OnceRun {
    std::string name;
    std::string arg;  // "joints:1000", "bodies:2000"
    double seconds = 0.0;
    double ratio = -1.0;
    double allocs = -1.0;
    double found = -1.0;
  };
  std::vector<OnceRun> joints_;
  std::vector<OnceRun> sceneCases_;

  void NoteSeriesRun(const Run& run, const std::string& kase, const std::string& scene);
  void PrintPerFound(std::ostream& out) const;
  void PrintRatios(std::ostream& out) const;
  void PrintOverField(std::ostream& out) const;
  void PrintSteps(std::ostream& out) const;
  void PrintJoints(std::ostream& out) const;
  void PrintScenes(std::ostream& out) const;
};

}  // namespace orbitkit::bench
