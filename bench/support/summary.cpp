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

// "inside:100/outside:9900" as "100 of 10000", "inside:10/outside:0" as "10".
std::string SceneLabel(const std::string& scene) {
  long inside = 0;
  long outside = 0;
  if (std::sscanf(scene.c_str(), "inside:%ld/outside:%ld", &inside, &outside) != 2) return scene;
  if (outside == 0) return fmt::format("{}", inside);
  return fmt::format("{} of {}", inside, inside + outside);
}

// The cases held to the aim of a ratio of at most kAim.
constexpr const char* kAimCases[] = {"BM_Vrell_Sphere", "BM_Vrell_Box"};
constexpr double kAim = 1.3;
// The joint steps against the same constraints on the raw engines.
constexpr double kJointAim = 1.15;
// The sticky components' cases (1,000 sticks in one step) are held against making the same
// joints directly, to this aim.
constexpr double kStickAim = 1.5;
double AimOf(const std::string& kase) {
  return kase.find("Quib") != std::string::npos ? kStickAim : kJointAim;
}

}  // namespace

SummaryReporter::SummaryReporter()
    : benchmark::ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  // With repetitions, the median stands for the case (it comes after the single runs).
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
    const std::string name = run.run_name.str();
    const auto slash = name.find('/');
    if (slash == std::string::npos) continue;
    const std::string kase = name.substr(0, slash);
    const std::string scene = name.substr(slash + 1);
    const auto found = run.counters.find("per_found");
    const auto ratio = run.counters.find("ratio");
    if (scene.rfind("joints:", 0) == 0) {
      NoteJointRun(run, kase);
      continue;
    }
    if (found == run.counters.end() && ratio == run.counters.end()) continue;
    if (std::find(scenes_.begin(), scenes_.end(), scene) == scenes_.end()) scenes_.push_back(scene);
    if (found != run.counters.end()) perFound_[kase][scene] = found->second.value;
    if (ratio != run.counters.end()) {
      if (std::find(ratioCases_.begin(), ratioCases_.end(), kase) == ratioCases_.end())
        ratioCases_.push_back(kase);
      ratio_[kase][scene] = ratio->second.value;
      const auto allocs = run.counters.find("allocs");
      if (allocs != run.counters.end()) allocs_[kase][scene] = allocs->second.value;
    }
  }
  ConsoleReporter::ReportRuns(runs);
}

void SummaryReporter::NoteJointRun(const Run& run, const std::string& kase) {
  JointRun j;
  j.name = kase;
  j.seconds =
      run.iterations > 0 ? run.real_accumulated_time / static_cast<double>(run.iterations) : 0.0;
  if (const auto r = run.counters.find("ratio"); r != run.counters.end()) j.ratio = r->second.value;
  if (const auto a = run.counters.find("allocs"); a != run.counters.end())
    j.allocs = a->second.value;
  joints_.push_back(std::move(j));
}

void SummaryReporter::PrintSummary(std::ostream& out) const {
  PrintPerFound(out);
  PrintRatios(out);
  PrintJoints(out);
}

void SummaryReporter::PrintJoints(std::ostream& out) const {
  if (joints_.empty()) return;
  out << "\nJoint steps, 1,000 joints: time per step (for the sticks and the direct joints, per "
         "1,000 made), the platform's time over the raw engine's (the sticks' over the direct "
         "joints'; timed in alternating batches), heap allocations per step:\n";
  out << fmt::format("{:<36}  {:>12}  {:>6}  {:>6}\n", "case", "us/step", "ratio", "allocs");
  bool missed = false;
  for (const JointRun& j : joints_) {
    std::string ratio = j.ratio >= 0.0 ? fmt::format("{:.3f}", j.ratio) : "-";
    if (j.ratio > AimOf(j.name)) {
      ratio += '*';
      missed = true;
    }
    out << fmt::format("{:<36}  {:>12.1f}  {:>6}  {:>6}\n", j.name, j.seconds * 1e6, ratio,
                       j.allocs >= 0.0 ? fmt::format("{:.3g}", j.allocs) : "-");
  }
  out << fmt::format("Aim: at most {:.2f}, {:.2f} for the sticks{}\n", kJointAim, kStickAim,
                     missed ? "; * marks a ratio above it" : ", met");
}

void SummaryReporter::PrintPerFound(std::ostream& out) const {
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

void SummaryReporter::PrintRatios(std::ostream& out) const {
  if (ratioCases_.empty()) return;
  out << "\nField steps against the query and push they cannot avoid: time ratio (b)/(a), and "
         "heap allocations per step in brackets; columns: bodies inside the field (of the "
         "bodies in the world):\n";
  out << fmt::format("{:<28}", "case");
  for (const std::string& scene : scenes_)
    out << fmt::format("  {:>14}", SceneLabel(scene));
  out << '\n';
  bool missed = false;
  for (const std::string& kase : ratioCases_) {
    const bool aimed = std::find_if(std::begin(kAimCases), std::end(kAimCases), [&](const char* c) {
                         return kase == c;
                       }) != std::end(kAimCases);
    out << fmt::format("{:<28}", kase);
    const auto& ratios = ratio_.at(kase);
    const auto allocs = allocs_.find(kase);
    for (const std::string& scene : scenes_) {
      const auto r = ratios.find(scene);
      if (r == ratios.end()) {
        out << fmt::format("  {:>14}", "-");
        continue;
      }
      std::string cell = fmt::format("{:.2f}", r->second);
      if (allocs != allocs_.end()) {
        const auto a = allocs->second.find(scene);
        if (a != allocs->second.end()) cell += fmt::format(" ({:.3g})", a->second);
      }
      if (aimed && r->second > kAim) {
        cell += '*';
        missed = true;
      }
      out << fmt::format("  {:>14}", cell);
    }
    out << '\n';
  }
  out << fmt::format("Aim: at most {:.1f} for {} and {}{}\n", kAim, kAimCases[0], kAimCases[1],
                     missed ? "; * marks a ratio above it" : ", met");
}

}  // namespace orbitkit::bench
