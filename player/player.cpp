#include "player/player.hpp"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "platform/io/registry.hpp"
#include "platform/render/screen.hpp"
#include "platform/scene/engine.hpp"
#include "player/launch.hpp"
#include "player/offscreen_context.hpp"
#include "player/painter.hpp"
#include "player/png.hpp"
#include "player/summary.hpp"

namespace orbitkit::player {

namespace {

constexpr std::string_view kUsage =
    "usage: orbitkit-player <scene name | file.json> [--frames N] [--headless] "
    "[--screenshot out.png]\n"
    "                       [--width W --height H] [--scenes DIR] [--dt S] [--seed K]\n";

constexpr int kMaxImageSide = 8192;

bool Named(const char* variable) {
  return variable != nullptr && variable[0] != '\0';
}

}  // namespace

std::string_view Usage() {
  return kUsage;
}

ParseResult ParseOptions(int argc, const char* const* argv, PlayerOptions& o, std::string& error) {
  bool haveScene = false;
  auto fail = [&](std::string why) {
    error = std::move(why);
    return ParseResult::Error;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      return ParseResult::Help;
    } else if (arg == "--screenshot" || arg == "--width" || arg == "--height") {
      if (next == nullptr) return fail(fmt::format("{} needs a value", arg));
      const std::string_view value = argv[++i];
      if (arg == "--screenshot") {
        if (value.empty()) return fail("--screenshot wants a file");
        o.screenshot = std::string(value);
      } else {
        const auto n = ParseNumber<int>(value);
        if (!n || *n < 1 || *n > kMaxImageSide)
          return fail(
              fmt::format("{} wants pixels in 1..{}, not \"{}\"", arg, kMaxImageSide, value));
        (arg == "--width" ? o.width : o.height) = *n;
      }
    } else {
      switch (ReadRunArgument(arg, next, o, haveScene, error)) {
        case ArgumentUse::Bad:
          return ParseResult::Error;
        case ArgumentUse::TakenWithValue:
          ++i;
          break;
        default:
          break;
      }
    }
  }
  if (!haveScene) return fail("which scene?");
  return ParseResult::Run;
}

bool WantsHeadless(const PlayerOptions& options, const char* display, const char* waylandDisplay) {
  return options.headless || (!Named(display) && !Named(waylandDisplay));
}

int RunHeadless(const PlayerOptions& o, std::FILE* out, std::FILE* err) {
  RegisterAllTypes();
  EngineOptions engineOptions;
  engineOptions.manualClock = true;
  engineOptions.seed = o.seed;
  Engine engine(engineOptions);
  engine.Service<Screen>().Size(o.width, o.height);
  if (!LoadStartScene(engine, o.scene, o.scenesFolder, "orbitkit-player", err))
    return kExitSceneProblems;

  // Drawing only when a picture is asked for; the context outlives what draws with it.
  std::unique_ptr<OffscreenContext> context;
  std::optional<OffscreenTarget> target;
  std::optional<Painter> painter;
  auto noPicture = [&](std::string_view why) {
    fmt::print(err, "orbitkit-player: no screenshot: {}\n", why);
    return kExitNoPicture;
  };
  if (!o.screenshot.empty()) {
    std::string error;
    context = OffscreenContext::Create(error);
    if (context == nullptr) return noPicture(error);
    try {
      target.emplace(o.width, o.height);
      target->Bind();
      painter.emplace(nullptr);
      painter->ViewOf(engine.ActiveScene(), o.width, o.height);  // framed as loaded
    } catch (const std::exception& e) {
      painter.reset();
      target.reset();
      return noPicture(e.what());
    }
  }

  std::optional<Image> picture;
  std::string paintError;
  auto paint = [&] {
    try {
      painter->Paint(engine, o.width, o.height);
      picture = target->Read();
    } catch (const std::exception& e) {
      paintError = e.what();
    }
  };
  const int frames = o.frames.value_or(100);
  const std::int64_t before = engine.GetTime().FrameCount();
  const RunSummary sections;
  for (int i = 0; i < frames && !engine.QuitRequested(); ++i) {
    // The last frame is drawn where a frame draws: after its late-frame moments.
    if (painter && i == frames - 1) engine.SetRenderHook([&](Scene&) { paint(); });
    engine.Frame(o.dt);
  }
  engine.SetRenderHook(nullptr);
  // No frames, or a scene that quit early: the state it ended in.
  if (painter && !picture && paintError.empty()) paint();

  Summarize(engine.ActiveScene(),
            RunInfo{static_cast<long long>(engine.GetTime().FrameCount() - before), o.dt}, sections,
            out);
  std::fflush(out);
  if (!paintError.empty()) return noPicture(paintError);
  if (picture) {
    std::string error;
    if (!WritePng(*picture, o.screenshot, error)) return noPicture(error);
  }
  return kExitOk;
}

}  // namespace orbitkit::player
