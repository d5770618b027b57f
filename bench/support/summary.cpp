#include "bench/support/summary.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace orbitkit::bench {
namespace {

// A platform case and the reference it is held against.
struct Comparison {
  const char* platform;
  const char* reference;
  const char* label;
};
constexpr Comparison kComparisons[] = {
    {"BM_Platform3D_Sphere", "BM_Bullet_BroadphaseBound", "sphere+push / bound"},
    {"BM_Platform3D_Sphere", "BM_Bullet_ContactTest", "sphere+push / contactTest"},
    {"BM_Platform3D_SphereQuery", "BM_Bullet_BroadphaseBound", "sphere query / bound"},
    {"BM_Platform2D_Circle", "BM_Box2D_Query", "circle+push / Box2D"},
};

std::string Nanoseconds(double seconds) {
  return fmt::format("{:.1f}", seconds * 1e9);
}

}  // namespace

SummaryReporter::SummaryReporter()
    : benchmark::ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  // With repetitions, the median stands for the case (it comes after the single runs).
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
    const auto found = run.counters.find("per_found");
    if (found == run.counters.end()) continue;
    const std::string name = run.run_name.str();
    const auto slash = name.find('/');
    if (slash == std::string::npos) continue;
    const std::string scene = name.substr(slash + 1);
    if (std::find(scenes_.begin(), scenes_.end(), scene) == scenes_.end()) scenes_.push_back(scene);
    perFound_[name.substr(0, slash)][scene] = found->second.value;
  }
  ConsoleReporter::ReportRuns(runs);
}

void SummaryReporter::PrintSummary(std::ostream& out) const {
  std::vector<const Comparison*> shown;
  for (const Comparison& c : kComparisons)
    if (perFound_.count(c.platform) != 0 && perFound_.count(c.reference) != 0) shown.push_back(&c);
  if (shown.empty()) return;
  out << "\nPer body found, platform against the raw engines (ns, and the ratio):\n";
  out << fmt::format("{:<24}", "scene");
  for (const Comparison* c : shown)
    out << fmt::format("  {:>30}", c->label);
  out << '\n';
  for (const std::string& scene : scenes_) {
    out << fmt::format("{:<24}", scene);
    for (const Comparison* c : shown) {
      const auto& own = perFound_.at(c->platform);
      const auto& reference = perFound_.at(c->reference);
      const auto a = own.find(scene);
      const auto b = reference.find(scene);
      if (a == own.end() || b == reference.end() || b->second <= 0.0) {
        out << fmt::format("  {:>30}", "-");
        continue;
      }
      const std::string cell = fmt::format("{} / {} = {:.2f}", Nanoseconds(a->second),
                                           Nanoseconds(b->second), a->second / b->second);
      out << fmt::format("  {:>30}", cell);
    }
    out << '\n';
  }
}

}  // namespace orbitkit::bench
