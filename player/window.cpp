// The windowed player: GLFW, OpenGL 3.3 core, the engine on the real clock.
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
#include "platform/render/screen.hpp"
#include "platform/scene/engine.hpp"
#include "player/frame_pacing.hpp"
#include "player/gl.hpp"
#include "player/launch.hpp"
#include "player/painter.hpp"
#include "player/player.hpp"
#include "player/png.hpp"
#include "player/summary.hpp"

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
  int width = o.width, height = o.height;
  std::optional<Painter> painter;
  painter.emplace(glfw.window);
  engine->SetRenderHook([&](Scene&) {
    if (width > 0 && height > 0) painter->Paint(*engine, width, height);
  });
  std::optional<RunSummary> sections;
  sections.emplace();
  using Clock = std::chrono::steady_clock;
  FramePacer pacer;
  const Clock::time_point start = Clock::now();
  long long frames = 0;
  while (glfwWindowShouldClose(glfw.window) == GLFW_FALSE && !engine->QuitRequested() &&
         (!o.frames || frames < *o.frames)) {
    const Clock::time_point frameStart = Clock::now();
    glfwPollEvents();
    if (glfwGetKey(glfw.window, GLFW_KEY_ESCAPE) == GLFW_PRESS) break;
    glfwGetFramebufferSize(glfw.window, &width, &height);
    if (width > 0 && height > 0) engine->Service<Screen>().Size(width, height);
    engine->Frame();
    ++frames;
    pacer.BeforeSwap(*engine);
    glfwSwapBuffers(glfw.window);
    pacer.AfterSwap(*engine, frameStart);
  }
  engine->SetRenderHook(nullptr);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

  int status = kExitOk;
  if (!o.screenshot.empty()) {
    // The state the player ended in, drawn once more into the back buffer and read from there.
    std::string error;
    try {
      glfwGetFramebufferSize(glfw.window, &width, &height);
      if (width < 1 || height < 1) throw std::runtime_error("the window has no pixels");
      painter->Paint(*engine, width, height);
      if (!WritePng(ReadBackBuffer(width, height), o.screenshot, error)) status = kExitNoPicture;
    } catch (const std::exception& e) {
      error = e.what();
      status = kExitNoPicture;
    }
    if (status != kExitOk) fmt::print(err, "orbitkit-player: no screenshot: {}\n", error);
  }
  painter.reset();  // before the context goes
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
