#pragma once
// The console table of Google Benchmark, followed by a summary of the comparisons the benchmarks
// exist for: per scene, the platform's time per body found beside the raw engines' and the
// ratios between them; then, per case that reports a "ratio" (the field steps), that ratio and
// the heap allocations per call, scene by scene; then the joint steps against the raw engines.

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
  // Seconds per body found, by case ("BM_Platform3D_Sphere") and scene ("inside:10/outside:0").
  std::map<std::string, std::map<std::string, double>> perFound_;
  // Counters "ratio" and "allocs" of the cases that report a ratio, by case and scene.
  std::map<std::string, std::map<std::string, double>> ratio_;
  std::map<std::string, std::map<std::string, double>> allocs_;
  std::vector<std::string> ratioCases_;  // in the order they first ran
  std::vector<std::string> scenes_;      // in the order they first ran
  // The joint cases: seconds per step, and "ratio" and "allocs" where reported, by case.
  struct JointRun {
    std::string name;
    double seconds = 0.0;
    double ratio = -1.0;
    double allocs = -1.0;
  };
  std::vector<JointRun> joints_;

  void PrintPerFound(std::ostream& out) const;
  void PrintRatios(std::ostream& out) const;
  void PrintJoints(std::ostream& out) const;
  void NoteJointRun(const Run& run, const std::string& kase);
};

}  // namespace orbitkit::bench
