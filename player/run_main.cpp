// orbitkit-run: loads a scene, steps it headless and prints a summary of what happened.
//
//   orbitkit-run <scene name | file.json> [--frames N] [--dt S] [--seed K] [--scenes DIR]
//
// A scene name is looked up as DIR/<name>.json (DIR: "scenes" in the working directory unless
// --scenes says otherwise); an argument ending in ".json" is a file path. Exit status: 0 after a
// run, 1 when the scene has problems (each printed on standard error), 2 for a bad command line,
// 3 for an unexpected failure.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/io/registry.hpp"
#include "platform/scene/engine.hpp"
#include "player/launch.hpp"
#include "player/summary.hpp"

namespace {

constexpr std::string_view kUsage =
    "usage: orbitkit-run <scene name | file.json> [--frames N] [--dt S] [--seed K] "
    "[--scenes DIR]\n";

using Options = orbitkit::player::RunOptions;

// Nullopt (after printing why) for a bad command line.
std::optional<Options> Parse(int argc, char** argv) {
  Options o;
  bool haveScene = false;
  auto fail = [](const std::string& why) -> std::optional<Options> {
    fmt::print(stderr, "orbitkit-run: {}\n{}", why, kUsage);
    return std::nullopt;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      fmt::print(stdout, "{}", kUsage);
      std::exit(0);
    }
    std::string error;
    const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
    const auto use = orbitkit::player::ReadRunArgument(arg, next, o, haveScene, error);
    if (use == orbitkit::player::ArgumentUse::Bad) return fail(error);
    if (use == orbitkit::player::ArgumentUse::TakenWithValue) ++i;
  }
  if (!haveScene) return fail("which scene?");
  return o;
}

int Run(const Options& options) {
  using namespace orbitkit;
  RegisterAllTypes();
  EngineOptions engineOptions;
  engineOptions.manualClock = true;
  engineOptions.seed = options.seed;
  Engine engine(engineOptions);
  if (!player::LoadStartScene(engine, options.scene, options.scenesFolder, "orbitkit-run", stderr))
    return 1;
  const std::int64_t before = engine.GetTime().FrameCount();
  const RunSummary sections;
  engine.RunFrames(options.frames.value_or(100), options.dt);
  player::RunInfo run{static_cast<long long>(engine.GetTime().FrameCount() - before), options.dt};
  player::Summarize(engine.ActiveScene(), run, sections, stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) return 2;
    return Run(*options);
  } catch (const std::exception& e) {
    std::fflush(stdout);
    fmt::print(stderr, "orbitkit-run: failed: {}\n", e.what());
  } catch (...) {
    std::fflush(stdout);
    fmt::print(stderr, "orbitkit-run: failed with an unknown error\n");
  }
  return 3;
}
