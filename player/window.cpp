// The windowed player: GLFW, OpenGL 3.3 core, the engine on the real clock, keys and the mouse
// through GlfwInput.
#include <chrono>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <fmt/format.h>

#include "platform/audio/audio.hpp"
#include "platform/input/input.hpp"
#include "platform/io/registry.hpp"
#include "platform/render/screen.hpp"
#include "platform/scene/engine.hpp"
#include "player/frame_pacing.hpp"
#include "player/gl.hpp"
#include "player/glfw_input.hpp"
#include "player/launch.hpp"
#include "player/painter.hpp"
#include "player/player.hpp"
#include "player/png.hpp"
#include "player/summary.hpp"
#include "player/ui_context.hpp"

namespace orbitkit::player {

namespace {

std::string& LastGlfwError() {
  static std::string text;
  return text;
}

void OnGlfwError(int code, const char* description) {
  LastGlfwError() = fmt::format("{} (GLFW error 0x{:x})", description, code);
}

GlProc Lookup(const char* name) {
  return glfwGetProcAddress(name);
}

// GLFW from glfwInit to glfwTerminate, and the window.
struct Glfw {
  bool ready = false;
  GLFWwindow* window = nullptr;
  ~Glfw() {
    if (window != nullptr) glfwDestroyWindow(window);
    if (ready) glfwTerminate();
  }
};

// Opens the window; a reason in `why` when it can't.
bool OpenWindow(Glfw& glfw, const PlayerOptions& o, std::string& why) {
  glfwSetErrorCallback(&OnGlfwError);
  glfw.ready = glfwInit() == GLFW_TRUE;
  if (!glfw.ready) {
    why = LastGlfwError();
    return false;
  }
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  glfwWindowHint(GLFW_SAMPLES, 4);
  const std::string title = fmt::format("orbitkit: {}", o.scene);
  glfw.window = glfwCreateWindow(o.width, o.height, title.c_str(), nullptr, nullptr);
  if (glfw.window == nullptr) {
    why = LastGlfwError();
    return false;
  }
  glfwMakeContextCurrent(glfw.window);
  glfwSwapInterval(1);
  const char* missing = nullptr;
  if (!LoadGl(&Lookup, &missing)) {
    why = fmt::format("OpenGL lacks {}", missing);
    return false;
  }
  return true;
}

// In builds with the address sanitizer: the leak check, once everything of ours is gone and
// before GLFW shuts down, because that unloads the graphics driver and the memory the driver
// still holds would then look leaked. Without the sanitizer: nothing.
void CheckLeaksBeforeTheWindowSystemCloses() {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_do_leak_check();
#endif
}

}  // namespace

namespace {

// The window's frames: input, the engine, the picture, the screenshots of given frames.
class WindowPlay {
 public:
  WindowPlay(Glfw& glfw, Engine& engine, const PlayerOptions& o, InputScript& script)
      : glfw_(glfw),
        engine_(engine),
        o_(o),
        script_(script),
        input_(glfw.window, engine.Service<Input>()),
        ui_(glfw.window),
        painter_(ui_) {}

  // Plays until the window closes, the scene quits or the frames run out; the exit status.
  int Play(std::FILE* err);
  // The state the player ended in, drawn once more and written to `file`.
  bool Screenshot(const std::string& file, std::string& error);
  long long Frames() const { return frames_; }

 private:
  void Paint(std::FILE* err);

  Glfw& glfw_;
  Engine& engine_;
  const PlayerOptions& o_;
  InputScript& script_;
  GlfwInput input_;  // before the interface, whose callbacks chain to these
  UiContext ui_;
  Painter painter_;
  FramePacer pacer_;
  int width_ = 0, height_ = 0;
  long long frames_ = 0;
  int status_ = kExitOk;
};

void WindowPlay::Paint(std::FILE* err) {
  if (width_ <= 0 || height_ <= 0) return;
  painter_.Paint(engine_, width_, height_);
  for (const PlayerOptions::Shot& shot : o_.shots) {
    if (shot.frame != frames_ + 1) continue;
    std::string error;
    if (!WritePng(ReadBackBuffer(width_, height_), shot.file, error)) {
      fmt::print(err, "orbitkit-player: no screenshot: {}\n", error);
      status_ = kExitNoPicture;
    }
  }
}

int WindowPlay::Play(std::FILE* err) {
  engine_.SetRenderHook([&](Scene&) { Paint(err); });
  while (glfwWindowShouldClose(glfw_.window) == GLFW_FALSE && !engine_.QuitRequested() &&
         (!o_.frames || frames_ < *o_.frames)) {
    const auto frameStart = std::chrono::steady_clock::now();
    glfwPollEvents();
    glfwGetFramebufferSize(glfw_.window, &width_, &height_);
    if (width_ > 0 && height_ > 0) engine_.Service<Screen>().Size(width_, height_);
    script_.Feed(engine_, static_cast<int>(frames_ + 1));
    engine_.Frame();
    ++frames_;
    pacer_.BeforeSwap(engine_);
    glfwSwapBuffers(glfw_.window);
    input_.ApplyCursor();
    pacer_.AfterSwap(engine_, frameStart);
  }
  engine_.SetRenderHook(nullptr);
  if (!AllShotsReached(o_, frames_, err)) status_ = kExitNoPicture;
  return status_;
}

bool WindowPlay::Screenshot(const std::string& file, std::string& error) {
  try {
    glfwGetFramebufferSize(glfw_.window, &width_, &height_);
    if (width_ < 1 || height_ < 1) throw std::runtime_error("the window has no pixels");
    painter_.Paint(engine_, width_, height_);
    return WritePng(ReadBackBuffer(width_, height_), file, error);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The search for a sound device opens a D-Bus connection whose library keeps a buffer for the
// life of the process; it is the system library's, not ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
#endif

int RunWindowed(const PlayerOptions& o, std::FILE* out, std::FILE* err) {
  RegisterAllTypes();
  std::optional<Engine> engine;
  engine.emplace(EngineOptions{.manualClock = false, .seed = o.seed, .sceneName = "Untitled"});
  InputScript script;
  if (!PrepareInput(*engine, o, script, err)) return kExitSceneProblems;
  if (!LoadStartScene(*engine, o.scene, o.scenesFolder, "orbitkit-player", err))
    return kExitSceneProblems;

  auto glfwOwner = std::make_unique<Glfw>();
  Glfw& glfw = *glfwOwner;
  std::string why;
  if (!OpenWindow(glfw, o, why)) {
    fmt::print(err, "orbitkit-player: no window ({}); playing headless\n", why);
    glfwOwner.reset();
    engine.reset();
    return RunHeadless(o, out, err);
  }

  engine->Service<Audio>().OpenDevice();  // silent, and saying so, where none opens
  auto play = std::make_unique<WindowPlay>(glfw, *engine, o, script);
  std::optional<RunSummary> sections;
  sections.emplace();
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  int status = play->Play(err);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (!o.screenshot.empty()) {
    std::string error;
    if (!play->Screenshot(o.screenshot, error)) {
      fmt::print(err, "orbitkit-player: no screenshot: {}\n", error);
      status = kExitNoPicture;
    }
  }
  const long long frames = play->Frames();
  play.reset();  // before the context goes
  // The mean frame time, to a tenth of a millisecond.
  const double meanDt =
      frames > 0 ? std::round(seconds / static_cast<double>(frames) * 1e4) / 1e4 : 0.0;
  Summarize(engine->ActiveScene(), RunInfo{frames, meanDt}, *sections, out);
  std::fflush(out);
  sections.reset();
  engine.reset();
  CheckLeaksBeforeTheWindowSystemCloses();
  return status;
}

}  // namespace orbitkit::player
