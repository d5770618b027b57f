/*
 * Collects finished runs and prints the tables that compare them. ReportRuns splits a run's name
 * into case and scene: "inside:" runs go through NoteSeriesRun into the per-scene counters,
 * "joints:" and "bodies:" runs into two lists, and the whole batch then goes on to the console
 * table. PrintSummary only reads this state, so it has to come after the runs; a table without
 * data is left out. Values that were not reported show as a dash.
 */
#include "bench/support/summary.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace orbitkit::bench {
namespace {

// A case's time per body found (ns), as a column of the first table.
struct Timing {
  // Has to equal the benchmark's name up to its first slash, because it is the key looked up in
  // perFound_.
  const char* kase;
  const char* label;
};
// The order here is the order of the rows; cases that did not run are dropped from the table.
constexpr Timing kTimings[] = {
    {"BM_Bullet_BroadphaseBound", "bound"},
    {"BM_Bullet_ContactTest", "contactTest"},
    {"BM_Platform3D_SphereQuery", "query"},
    {"BM_Platform3D_Sphere", "query+push"},
    {"BM_Vrell_Sphere", "field"},
    {"BM_Box2D_Query", "Box2D"},
    {"BM_Platform2D_Circle", "circle+push"},
    {"BM_Vrell2D_Circle", "field 2D"},
};

// "inside:100/outside:9900" as "100 of 10000", "inside:10/outside:0" as "10".
std::string SceneLabel(const std::string& scene) {
  long inside = 0;
  long outside = 0;
  // Both numbers must be read; any other text is shown as it stands.
  if (std::sscanf(scene.c_str(), "inside:%ld/outside:%ld", &inside, &outside) != 2) return scene;
  if (outside == 0) return fmt::format("{}", inside);
  return fmt::format("{} of {}", inside, inside + outside);
}

// A ratio of two cases' times per body found, as a column of the second table, with its aim
// (at most `aim`, or at most `smallAim` on the scenes of 10 and 100 bodies inside; 0: none).
struct Ratio {
  // The cell is this case's time divided by the reference's, so a value below 1 means this case is
  // the faster one.
  const char* kase;
  const char* reference;
  const char* label;
  double aim;
  double smallAim;
};
constexpr Ratio kRatios[] = {
    {"BM_Platform3D_SphereQuery", "BM_Bullet_BroadphaseBound", "query/bound", 0.0, 0.0},
    {"BM_Platform3D_Sphere", "BM_Bullet_BroadphaseBound", "query+push/bound", 1.5, 1.5},
    {"BM_Vrell_Sphere", "BM_Bullet_BroadphaseBound", "field/bound", 2.5, 2.0},
    // At least 1.5 times faster than Bullet's own contactTest path.
    {"BM_Vrell_Sphere", "BM_Bullet_ContactTest", "field/contactTest", 1.0 / 1.5, 1.0 / 1.5},
    {"BM_Platform2D_Circle", "BM_Box2D_Query", "circle+push/Box2D", 0.0, 0.0},
};

// The field-step cases held to a ratio of at most kAim.
constexpr const char* kAimCases[] = {"BM_Vrell_Sphere", "BM_Vrell_Box"};
// Other cases in that table show their ratio without being held to an aim.
constexpr double kAim = 1.3;
// Over the bare field step: notifying steps, and companion steps.
constexpr double kNotifyingAim = 1.6;
// PrintOverField picks this aim for cases with "Companions" in their name and the notifying aim
// for the rest.
constexpr double kCompanionsAim = 2.0;
// The world steps of drifting bodies, and the piles, against the raw engines.
constexpr double kStepAim = 1.1;
// The joint steps against the same constraints on the raw engines.
constexpr double kJointAim = 1.15;
// The sticky components' cases (1,000 sticks in one step) are held against making the same
// joints directly, to this aim.
constexpr double kStickAim = 1.5;
// The aim hangs on the case's name: with "Quib" anywhere in it a ratio of 1.3 passes, without it
// the same ratio is marked.
double AimOf(const std::string& kase) {
  return kase.find("Quib") != std::string::npos ? kStickAim : kJointAim;
}
// A scene's fields over its world step alone.
constexpr double kFieldsSceneAim = 1.25;
// Seconds to tear a scene of 100,000 bodies down.
constexpr double kTeardownAim = 1.0;

bool Contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// anyMissed is set but not cleared here, so one flag can gather the misses of a whole table for
// its closing line. Callers pad the result afterwards, which keeps the columns aligned with the
// star included.
std::string Marked(std::string cell, bool missed, bool& anyMissed) {
  if (!missed) return cell;
  anyMissed = true;
  return cell + '*';
}

// The text continues the aims line, so it brings its own punctuation.
const char* AimNote(bool missed) {
  return missed ? "; * marks a number that misses its aim" : ", met";
}

}  // namespace

// The map sorts by name, so the separate list keeps the order in which cases first ran. A second
// value for the same case and scene replaces the first; this is how a median, arriving last, takes
// the place of the single runs.
void SummaryReporter::Counter::Note(const std::string& kase, const std::string& scene,
                                    double value) {
  if (values.count(kase) == 0) cases.push_back(kase);
  values[kase][scene] = value;
}

// Colour codes are used only when stdout is a terminal, so output sent to a file or a pipe stays
// plain text. Both settings print the counters as columns.
SummaryReporter::SummaryReporter()
    : benchmark::ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  // With repetitions, the median stands for the case (it comes after the single runs).
  for (const Run& run : runs) {
    // A failed run is kept out of the summary but still appears in the console table, which gets
    // the full list below.
    if (run.error_occurred) continue;
    // Single runs pass this test as well; other aggregates, such as the mean and the standard
    // deviation, do not.
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
    // "BM_Vrell_Sphere/inside:10/outside:0" splits into "BM_Vrell_Sphere" and
    // "inside:10/outside:0". The run name carries no aggregate suffix, so a median gets the same
    // key as its single runs.
    const std::string name = run.run_name.str();
    const auto slash = name.find('/');
    // Without a slash there is no argument to sort the run by.
    if (slash == std::string::npos) continue;
    const std::string kase = name.substr(0, slash);
    const std::string scene = name.substr(slash + 1);
    if (scene.rfind("inside:", 0) == 0) {
      NoteSeriesRun(run, kase, scene);
      continue;
    }
    OnceRun once;
    once.name = kase;
    // "bodies:2000/iterations:1" becomes "bodies:2000"; with no further slash the whole text is
    // kept.
    once.arg = scene.substr(0, scene.find('/'));  // without "/iterations:1"
    // The library reports the time summed over the iterations: 0.5 s over 1,000 iterations is
    // 0.0005 s each. The test avoids a division by zero.
    once.seconds =
        run.iterations > 0 ? run.real_accumulated_time / static_cast<double>(run.iterations) : 0.0;
    // A counter the run lacks leaves its field at -1, which the tables show as a dash.
    const auto counter = [&](const char* key, double& out) {
      if (const auto c = run.counters.find(key); c != run.counters.end()) out = c->second.value;
    };
    counter("ratio", once.ratio);
    counter("allocs", once.allocs);
    counter("found", once.found);
    // Runs with any other argument name stay out of the summary.
    if (scene.rfind("joints:", 0) == 0)
      joints_.push_back(std::move(once));
    else if (scene.rfind("bodies:", 0) == 0)
      sceneCases_.push_back(std::move(once));
  }
  ConsoleReporter::ReportRuns(runs);
}

void SummaryReporter::NoteSeriesRun(const Run& run, const std::string& kase,
                                    const std::string& scene) {
  // The scenes become the columns of the series tables, in the order they first ran. This comes
  // before any value is noted, so a counter with data implies at least one scene.
  if (std::find(scenes_.begin(), scenes_.end(), scene) == scenes_.end()) scenes_.push_back(scene);
  const auto found = run.counters.find("per_found");
  const auto ratio = run.counters.find("ratio");
  const auto over = run.counters.find("over_field");
  const auto allocs = run.counters.find("allocs");
  // The counters are independent, so one run can feed several tables.
  if (found != run.counters.end()) perFound_.Note(kase, scene, found->second.value);
  if (over != run.counters.end()) overField_.Note(kase, scene, over->second.value);
  if (ratio == run.counters.end()) return;
  // World steps report "ratio" too, but against the raw engine and with an aim of their own, so a
  // name such as BM_Platform3D_Step is sent to its own table. Their allocations are not kept.
  if (Contains(kase, "_Step")) {
    steps_.Note(kase, scene, ratio->second.value);
    return;
  }
  ratio_.Note(kase, scene, ratio->second.value);
  if (allocs != run.counters.end()) allocs_.Note(kase, scene, allocs->second.value);
}

void SummaryReporter::PrintSummary(std::ostream& out) const {
  PrintPerFound(out);
  PrintRatios(out);
  PrintOverField(out);
  PrintSteps(out);
  PrintJoints(out);
  PrintScenes(out);
}

void SummaryReporter::PrintPerFound(std::ostream& out) const {
  std::vector<const Timing*> timings;
  for (const Timing& t : kTimings)
    if (perFound_.values.count(t.kase) != 0) timings.push_back(&t);
  if (timings.empty()) return;
  // Gives -1 when either the case or the scene is absent; a measured time is not negative, so the
  // two cannot be confused.
  const auto at = [&](const char* kase, const std::string& scene) {
    const auto c = perFound_.values.find(kase);
    if (c == perFound_.values.end()) return -1.0;
    const auto s = c->second.find(scene);
    return s == c->second.end() ? -1.0 : s->second;
  };
  out << "\nPer body found, the raw engines, the platform's query (and push) and the field's step "
         "(ns); columns: bodies inside the query (of the bodies in the world):\n";
  out << fmt::format("{:<14}", "case");
  for (const std::string& scene : scenes_)
    out << fmt::format("  {:>12}", SceneLabel(scene));
  out << '\n';
  for (const Timing* t : timings) {
    out << fmt::format("{:<14}", t->label);
    for (const std::string& scene : scenes_) {
      const double v = at(t->kase, scene);
      // Seconds to nanoseconds: 2.5e-8 prints as 25.0.
      out << fmt::format("  {:>12}", v < 0.0 ? "-" : fmt::format("{:.1f}", v * 1e9));
    }
    out << '\n';
  }
  out << "Their ratios (each case's time per body over the reference's, from separate runs):\n";
  bool missed = false;
  for (const Ratio& r : kRatios) {
    // Leaves out a row when neither case has a value in the first scene. front() is valid here
    // because timings is not empty, and a noted time means that its scene was stored first.
    if (at(r.kase, scenes_.front()) < 0.0 && at(r.reference, scenes_.front()) < 0.0) continue;
    out << fmt::format("{:<18}", r.label);
    for (const std::string& scene : scenes_) {
      const double a = at(r.kase, scene);
      const double b = at(r.reference, scene);
      // A reference time of 0 also gives a dash, so the division below is defined.
      if (a < 0.0 || b <= 0.0) {
        out << fmt::format("  {:>8}", "-");
        continue;
      }
      // The text must match the registered arguments exactly. The scene with 100 bodies inside and
      // 9,900 outside does not count as small: a field/bound ratio of 2.2 is marked at
      // "inside:100/outside:0" but passes there.
      const bool small = scene == "inside:10/outside:0" || scene == "inside:100/outside:0";
      const double aim = small ? r.smallAim : r.aim;
      // The unrounded ratio is compared, so 2.504 against an aim of 2.5 prints as 2.50 with a
      // star. An aim of 0 turns the mark off.
      out << fmt::format("  {:>8}",
                         Marked(fmt::format("{:.2f}", a / b), aim > 0.0 && a / b > aim, missed));
    }
    out << '\n';
  }
  out << fmt::format(
      "Aims: query+push/bound at most 1.5; field/bound at most 2.0 at 10 and 100 inside, 2.5 "
      "elsewhere; field/contactTest at most {:.2f} (1.5 times faster){}\n",
      1.0 / 1.5, AimNote(missed));
}

void SummaryReporter::PrintRatios(std::ostream& out) const {
  if (ratio_.cases.empty()) return;
  out << "\nField steps against the query and push they cannot avoid: time ratio (b)/(a), and "
         "heap allocations per step in brackets; columns: bodies inside the field (of the "
         "bodies in the world):\n";
  out << fmt::format("{:<28}", "case");
  for (const std::string& scene : scenes_)
    out << fmt::format("  {:>14}", SceneLabel(scene));
  out << '\n';
  bool missed = false;
  for (const std::string& kase : ratio_.cases) {
    // Compares the text of the whole name, so a case whose name merely begins like an aimed one
    // has no aim.
    const bool aimed = std::find_if(std::begin(kAimCases), std::end(kAimCases), [&](const char* c) {
                         return kase == c;
                       }) != std::end(kAimCases);
    out << fmt::format("{:<28}", kase);
    // The key is sure to exist, since Note adds to the list and the map together.
    const auto& ratios = ratio_.values.at(kase);
    const auto allocs = allocs_.values.find(kase);
    for (const std::string& scene : scenes_) {
      const auto r = ratios.find(scene);
      if (r == ratios.end()) {
        out << fmt::format("  {:>14}", "-");
        continue;
      }
      std::string cell = fmt::format("{:.2f}", r->second);
      if (allocs != allocs_.values.end()) {
        const auto a = allocs->second.find(scene);
        // A ratio of 1.25 with 3 allocations reads "1.25 (3)"; without a count the brackets are
        // left out.
        if (a != allocs->second.end()) cell += fmt::format(" ({:.3g})", a->second);
      }
      // The star follows the brackets, as in "1.42 (3)*", though it concerns the ratio alone.
      out << fmt::format("  {:>14}", Marked(cell, aimed && r->second > kAim, missed));
    }
    out << '\n';
  }
  out << fmt::format("Aim: at most {:.1f} for {} and {}{}\n", kAim, kAimCases[0], kAimCases[1],
                     AimNote(missed));
}

void SummaryReporter::PrintOverField(std::ostream& out) const {
  if (overField_.cases.empty()) return;
  out << "\nNotifying and companion steps over the bare field step (the same field with events "
         "off, timed in alternating batches):\n";
  out << fmt::format("{:<28}", "case");
  for (const std::string& scene : scenes_)
    out << fmt::format("  {:>12}", SceneLabel(scene));
  out << '\n';
  bool missed = false;
  for (const std::string& kase : overField_.cases) {
    // A ratio of 1.8 passes for a companion case and is marked for a notifying one.
    const double aim = Contains(kase, "Companions") ? kCompanionsAim : kNotifyingAim;
    out << fmt::format("{:<28}", kase);
    const auto& values = overField_.values.at(kase);
    for (const std::string& scene : scenes_) {
      const auto v = values.find(scene);
      // The conditional evaluates one arm only, so v is not dereferenced when the scene has no
      // value.
      out << fmt::format("  {:>12}", v == values.end() ? std::string("-")
                                                       : Marked(fmt::format("{:.2f}", v->second),
                                                                v->second > aim, missed));
    }
    out << '\n';
  }
  out << fmt::format("Aims: notifying at most {:.1f}, companions at most {:.1f}{}\n", kNotifyingAim,
                     kCompanionsAim, AimNote(missed));
}

void SummaryReporter::PrintSteps(std::ostream& out) const {
  if (steps_.cases.empty()) return;
  out << "\nWorld steps of drifting bodies, the platform's over the raw engine's (timed in "
         "alternating batches); columns: the bodies of the scene as above:\n";
  out << fmt::format("{:<28}", "case");
  for (const std::string& scene : scenes_)
    out << fmt::format("  {:>12}", SceneLabel(scene));
  out << '\n';
  bool missed = false;
  for (const std::string& kase : steps_.cases) {
    out << fmt::format("{:<28}", kase);
    const auto& values = steps_.values.at(kase);
    for (const std::string& scene : scenes_) {
      const auto v = values.find(scene);
      // The aim is for the scene of 10,000 bodies.
      const bool aimed = scene == "inside:10000/outside:0";
      // Ratios of the other scenes are printed but cannot be marked or change the closing line.
      out << fmt::format("  {:>12}", v == values.end()
                                         ? std::string("-")
                                         : Marked(fmt::format("{:.2f}", v->second),
                                                  aimed && v->second > kStepAim, missed));
    }
    out << '\n';
  }
  out << fmt::format("Aim: at most {:.2f} with 10,000 bodies{}\n", kStepAim, AimNote(missed));
}

void SummaryReporter::PrintJoints(std::ostream& out) const {
  if (joints_.empty()) return;
  out << "\nJoint steps, 1,000 joints: time per step (for the sticks and the direct joints, per "
         "1,000 made), the platform's time over the raw engine's (the sticks' over the direct "
         "joints'; timed in alternating batches), heap allocations per step:\n";
  out << fmt::format("{:<36}  {:>12}  {:>6}  {:>6}\n", "case", "us/step", "ratio", "allocs");
  bool missed = false;
  for (const OnceRun& j : joints_) {
    const std::string ratio = j.ratio >= 0.0 ? fmt::format("{:.3f}", j.ratio) : "-";
    // A missing ratio is -1, which lies below both aims, so the dash gets no star. Seconds are
    // shown as microseconds: 0.0005 prints as 500.0.
    out << fmt::format("{:<36}  {:>12.1f}  {:>6}  {:>6}\n", j.name, j.seconds * 1e6,
                       Marked(ratio, j.ratio > AimOf(j.name), missed),
                       j.allocs >= 0.0 ? fmt::format("{:.3g}", j.allocs) : "-");
  }
  out << fmt::format("Aim: at most {:.2f}, {:.2f} for the sticks{}\n", kJointAim, kStickAim,
                     AimNote(missed));
}

void SummaryReporter::PrintScenes(std::ostream& out) const {
  if (sceneCases_.empty()) return;
  out << "\nScenes: piles of 2,000 bodies, the platform's step over the raw engine's; 20 fields "
         "in a scene of 2,000 bodies, the engine step over the world step alone; teardown of "
         "100,000 bodies (ratios timed in alternating batches):\n";
  out << fmt::format("{:<30}  {:<14}  {:>12}  {:>6}  {:>6}  {:>6}\n", "case", "", "ms", "ratio",
                     "allocs", "found");
  bool missed = false;
  for (const OnceRun& s : sceneCases_) {
    std::string ratio = s.ratio >= 0.0 ? fmt::format("{:.3f}", s.ratio) : "-";
    // Stays false for a case whose name matches neither test below, so its ratio is shown without
    // an aim.
    bool over = false;
    if (Contains(s.name, "Pile")) over = s.ratio > kStepAim;
    if (Contains(s.name, "FieldsScene")) over = s.ratio > kFieldsSceneAim;
    std::string ms = fmt::format("{:.2f}", s.seconds * 1e3);
    // Teardown is judged by its absolute time instead of a ratio: 1.2 s prints as 1200.00 with a
    // star.
    if (Contains(s.name, "Teardown")) ms = Marked(ms, s.seconds > kTeardownAim, missed);
    out << fmt::format("{:<30}  {:<14}  {:>12}  {:>6}  {:>6}  {:>6}\n", s.name, s.arg, ms,
                       Marked(ratio, over, missed),
                       s.allocs >= 0.0 ? fmt::format("{:.3g}", s.allocs) : "-",
                       s.found >= 0.0 ? fmt::format("{:.0f}", s.found) : "-");
  }
  out << fmt::format(
      "Aims: piles at most {:.2f}; fields at most {:.2f}; teardown under {:.0f} s{}\n", kStepAim,
      kFieldsSceneAim, kTeardownAim, AimNote(missed));
}

}  // namespace orbitkit::bench
