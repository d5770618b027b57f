/*
 * Builds a scene from the input text, steps it and summarises it with the output discarded. An
 * engine is made per call, while the type registration and the sink are made once per process and
 * shared by later calls.
 */
#include "fuzz/harness.hpp"

#include <cstdio>
#include <memory>

#include "platform/io/registry.hpp"
#include "platform/io/scene_file.hpp"
#include "platform/scene/log.hpp"
#include "player/launch.hpp"
#include "player/summary.hpp"

namespace orbitkit::fuzz {
namespace {

constexpr int kFrames = 5;
constexpr double kDelta = 0.02;

std::FILE* Nowhere() {
  static std::FILE* const sink = std::fopen("/dev/null", "w");
  return sink;
}

}  // namespace

Outcome LoadAndRun(std::string_view text) {
  static const bool registered = (RegisterAllTypes(), true);
  (void)registered;
  // Declared before the engine, so it is destroyed after it and is still in place during the
  // engine's teardown.
  LogCapture quiet;
  Outcome outcome;
  EngineOptions options;
  options.manualClock = true;
  Engine engine(options);
  SceneBuild build = BuildScene(engine, text, "fuzz.json", "fuzz");
  outcome.problems = static_cast<int>(build.problems.size());
  // The problem count is stored before this return so that a refused scene still reports it.
  if (!build.Ok()) return outcome;
  engine.ReplaceScene(std::move(build.scene));
  const RunSummary sections;
  // 5 frames of 0.02 step the scene by 0.1 in all.
  engine.RunFrames(kFrames, kDelta);
  player::RunInfo run{kFrames, kDelta};
  player::Summarize(engine.ActiveScene(), run, sections, Nowhere());
  outcome.loaded = true;
  return outcome;
}

}  // namespace orbitkit::fuzz
