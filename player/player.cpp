/*
 * Reads the player's command line and runs a scene without a window, for a known number of equal
 * time steps, with scripted input and screenshots on request and a summary at the end.
 * ParseOptions handles the player's own options and leaves the other words to ReadRunArgument.
 * RunHeadless loads the input files and the scene, sets up pictures if any are wanted, then steps
 * the engine; the drawing happens in a render hook that shares the frame counter with the loop.
 * Problems before the first frame end the run, while a failed picture later just changes the exit
 * status.
 */
#include "player/player.hpp"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "platform/io/input_settings.hpp"
#include "platform/io/registry.hpp"
#include "platform/render/screen.hpp"
#include "platform/scene/engine.hpp"
#include "player/launch.hpp"
#include "player/offscreen_context.hpp"
#include "player/painter.hpp"
#include "player/png.hpp"
#include "player/summary.hpp"
#include "player/ui_context.hpp"
#include "player/ui_pass.hpp"

namespace orbitkit::player {

namespace {

constexpr std::string_view kUsage =
    "usage: orbitkit-player <scene name | file.json> [--frames N] [--headless] "
    "[--screenshot [FRAME:]out.png ...]\n"
    "                       [--script FILE] [--input FILE] [--width W --height H] "
    "[--scenes DIR] [--dt S] [--seed K]\n";

constexpr int kMaxImageSide = 8192;
constexpr int kDefaultFrames = 100;

// A variable set to an empty text counts as not set, like a null pointer.
bool Named(const char* variable) {
  return variable != nullptr && variable[0] != '\0';
}

// "--screenshot PATH" or "--screenshot N:PATH"; an error text, or empty.
std::string ReadScreenshot(std::string_view value, PlayerOptions& o) {
  if (value.empty()) return "--screenshot wants a file";
  const std::size_t colon = value.find(':');
  // Only digits before the first colon make a frame number: "10:a.png" is frame 10, while
  // "C:a.png" and ":a.png" are plain paths.
  if (colon != std::string_view::npos && colon > 0 &&
      std::all_of(value.begin(), value.begin() + static_cast<std::ptrdiff_t>(colon),
                  [](char c) { return c >= '0' && c <= '9'; })) {
    const auto frame = ParseNumber<int>(value.substr(0, colon));
    const std::string_view file = value.substr(colon + 1);
    // A number too large for an int fails here as well, since ParseNumber then returns nullopt.
    if (!frame || *frame < 1)
      return fmt::format("--screenshot wants a frame from 1, not \"{}\"", value);
    if (file.empty()) return fmt::format("--screenshot {} wants a file after the frame", value);
    o.shots.push_back({*frame, std::string(file)});
    return {};
  }
  // A later plain path replaces an earlier one, whereas shots with a frame number add up.
  o.screenshot = std::string(value);
  return {};
}

// One of the player's own options with a value; an error text, or empty.
std::string ReadPlayerOption(std::string_view arg, std::string_view value, PlayerOptions& o) {
  if (arg == "--screenshot") return ReadScreenshot(value, o);
  if (arg == "--script" || arg == "--input") {
    if (value.empty()) return fmt::format("{} wants a file", arg);
    (arg == "--script" ? o.script : o.inputSettings) = std::string(value);
    return {};
  }
  // Whatever gets this far is read as pixels, and goes to the height unless it is --width, so the
  // caller must pass in no other option.
  const auto n = ParseNumber<int>(value);
  if (!n || *n < 1 || *n > kMaxImageSide)
    return fmt::format("{} wants pixels in 1..{}, not \"{}\"", arg, kMaxImageSide, value);
  (arg == "--width" ? o.width : o.height) = *n;
  return {};
}

void PrintProblems(const std::vector<SceneProblem>& problems, std::string_view what,
                   std::FILE* err) {
  for (const SceneProblem& p : problems)
    fmt::print(err, "error: {}\n", p.Text());
  fmt::print(err, "orbitkit-player: the {} was not used ({} problem{})\n", what, problems.size(),
             problems.size() == 1 ? "" : "s");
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
      // Help ends the reading at once: later words are not checked, and no scene is needed.
      return ParseResult::Help;
    } else if (arg == "--screenshot" || arg == "--width" || arg == "--height" ||
               arg == "--script" || arg == "--input") {
      if (next == nullptr) return fail(fmt::format("{} needs a value", arg));
      // Steps onto the value, so that the loop doesn't read it again as an argument.
      if (std::string why = ReadPlayerOption(arg, argv[++i], o); !why.empty()) return fail(why);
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
  // Has to wait until all words are read, as --frames may come after --screenshot. Without
  // --frames there is nothing to check, because HeadlessFrames makes the run long enough.
  for (const PlayerOptions::Shot& shot : o.shots)
    if (o.frames && shot.frame > *o.frames)
      return fail(fmt::format("--screenshot {}:{} is after the last frame ({})", shot.frame,
                              shot.file, *o.frames));
  return ParseResult::Run;
}

bool WantsHeadless(const PlayerOptions& options, const char* display, const char* waylandDisplay) {
  // One named display of either kind is enough for a window.
  return options.headless || (!Named(display) && !Named(waylandDisplay));
}

bool PrepareInput(Engine& engine, const PlayerOptions& o, InputScript& script, std::FILE* err) {
  std::vector<SceneProblem> problems;
  if (!o.script.empty()) {
    script = InputScript::Load(o.script, problems);
    if (!problems.empty()) {
      PrintProblems(problems, "script", err);
      return false;
    }
  }
  std::error_code ec;
  // A file named by option is loaded without a look whether it exists, while the default one
  // counts only if it is there. The error_code form of exists reports a failed look as false and
  // doesn't throw.
  const std::string settings = !o.inputSettings.empty() ? o.inputSettings
                               : std::filesystem::exists(kDefaultInputSettings, ec)
                                   ? kDefaultInputSettings
                                   : "";
  // The list is still empty here, because a script with problems has already returned, so what
  // gets printed below belongs to the settings alone.
  if (!settings.empty()) problems = LoadInputSettings(engine.Service<Input>(), settings);
  if (!problems.empty()) {
    PrintProblems(problems, "input settings file", err);
    return false;
  }
  return true;
}

// An explicit --frames wins, even over a longer script. Otherwise the longest need counts: a
// script that ends at 250 and a shot of frame 300 give max(100, 250, 300) = 300.
int HeadlessFrames(const PlayerOptions& o, const InputScript& script) {
  if (o.frames) return *o.frames;
  int frames = std::max(kDefaultFrames, script.LastFrame());
  for (const PlayerOptions::Shot& shot : o.shots)
    frames = std::max(frames, shot.frame);
  return frames;
}

// Goes on after the first miss, so that each shot that was not reached gets its own line.
bool AllShotsReached(const PlayerOptions& o, long long lastFrame, std::FILE* err) {
  bool all = true;
  for (const PlayerOptions::Shot& shot : o.shots)
    if (shot.frame > lastFrame) {
      fmt::print(err, "orbitkit-player: no screenshot of frame {}: the run ended after frame {}\n",
                 shot.frame, lastFrame);
      all = false;
    }
  return all;
}

namespace {

// The offscreen pictures of a headless run, made only when one is asked for. The interface
// context outlives them.
class Pictures {
 public:
  // Empty `error` on success.
  Pictures(UiContext& ui, Engine& engine, const PlayerOptions& o, std::string& error) {
    context_ = OffscreenContext::Create(error);
    if (context_ == nullptr) return;
    try {
      // From here on a current context is needed: the target and the painter both make OpenGL
      // objects.
      target_.emplace(o.width, o.height);
      target_->Bind();
      painter_.emplace(ui);
      // Called for its effect, not its result: without a main camera the painter fixes its default
      // view now, before any frame has moved the objects.
      painter_->ViewOf(engine.ActiveScene(), o.width, o.height);  // framed as loaded
    } catch (const std::exception& e) {
      // After a failure there is no target and no painter, so Take must not be called once `error`
      // is set.
      painter_.reset();
      target_.reset();
      error = e.what();
    }
  }
  ~Pictures() {
    // Both free OpenGL objects while the context still exists; context_ is declared first and so
    // is destroyed last.
    painter_.reset();
    target_.reset();
  }
  // Paints the frame and writes it to `file`; false with `error` set when it can't.
  bool Take(Engine& engine, const std::string& file, std::string& error) {
    try {
      // Paint draws into whatever framebuffer is bound, which is still target_ from the
      // constructor, as PipelineTarget binds it again after its own work.
      painter_->Paint(engine, target_->Width(), target_->Height());
      return WritePng(target_->Read(), file, error);
    } catch (const std::exception& e) {
      error = e.what();
      return false;
    }
  }

 private:
  std::unique_ptr<OffscreenContext> context_;
  std::optional<OffscreenTarget> target_;
  std::optional<Painter> painter_;
};

}  // namespace

int RunHeadless(const PlayerOptions& o, std::FILE* out, std::FILE* err) {
  RegisterAllTypes();
  EngineOptions engineOptions;
  engineOptions.manualClock = true;
  engineOptions.seed = o.seed;
  Engine engine(engineOptions);
  // Set ahead of loading and apart from Paint, which sets it too but doesn't run when no picture
  // is wanted.
  engine.Service<Screen>().Size(o.width, o.height);
  InputScript script;
  if (!PrepareInput(engine, o, script, err)) return kExitSceneProblems;
  if (!LoadStartScene(engine, o.scene, o.scenesFolder, "orbitkit-player", err))
    return kExitSceneProblems;

  // Declared before `pictures` and so destroyed after it, since the painter shuts down its ImGui
  // backend in its destructor.
  UiContext ui(nullptr);
  std::optional<Pictures> pictures;
  if (!o.screenshot.empty() || !o.shots.empty()) {
    std::string error;
    pictures.emplace(ui, engine, o, error);
    if (!error.empty()) {
      fmt::print(err, "orbitkit-player: no screenshot: {}\n", error);
      return kExitNoPicture;
    }
  }

  int status = kExitOk;
  // A failure is printed and remembered in `status`, but the remaining frames, pictures and the
  // summary still follow.
  auto take = [&](const std::string& file) {
    std::string error;
    if (pictures->Take(engine, file, error)) return;
    fmt::print(err, "orbitkit-player: no screenshot: {}\n", error);
    status = kExitNoPicture;
  };
  const int frames = HeadlessFrames(o, script);
  if (script.LastFrame() > frames)
    fmt::print(err, "orbitkit-player: the script's inputs after frame {} are not used\n", frames);
  // Subtracted at the end, so that the summary counts just the frames of this run.
  const std::int64_t before = engine.GetTime().FrameCount();
  const RunSummary sections;
  // Written by the loop and read by the hook through its reference, so it must keep the number of
  // the frame being run.
  int frame = 0;
  bool lastTaken = false;
  // A frame is drawn where a frame draws: after its late-frame moments.
  engine.SetRenderHook([&](Scene&) {
    bool painted = false;
    for (const PlayerOptions::Shot& shot : o.shots) {
      if (shot.frame != frame) continue;
      take(shot.file);
      painted = true;
    }
    if (!o.screenshot.empty() && frame == frames) {
      take(o.screenshot);
      painted = lastTaken = true;
    }
    // Without a picture the interface still runs, so that the mouse reaches its controls.
    if (!painted) RunUiFrame(engine, ui, o.width, o.height, nullptr);
  });
  // The counter ends one past the last frame run: 101 after 100 frames, 8 when the scene quits in
  // frame 7, 1 when there are none. Hence the frame - 1 further down.
  for (frame = 1; frame <= frames && !engine.QuitRequested(); ++frame) {
    script.Feed(engine, frame);
    engine.Frame(o.dt);
  }
  // The hook refers to locals that are destroyed before `engine`, so it is taken off while they
  // still exist.
  engine.SetRenderHook(nullptr);
  // No frames, or a scene that quit early: the state it ended in.
  if (!o.screenshot.empty() && !lastTaken) take(o.screenshot);
  if (!AllShotsReached(o, frame - 1, err)) status = kExitNoPicture;

  Summarize(engine.ActiveScene(),
            RunInfo{static_cast<long long>(engine.GetTime().FrameCount() - before), o.dt}, sections,
            out);
  std::fflush(out);
  return status;
}

}  // namespace orbitkit::player
