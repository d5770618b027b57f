#pragma once
// orbitkit-player: opens a scene and plays it in a window, or headless where there is no
// display.
//
//   orbitkit-player <scene name | file.json> [--frames N] [--headless] [--screenshot out.png]
//                   [--width W --height H] [--scenes DIR] [--dt S] [--seed K]
//
// In a window (GLFW, OpenGL 3.3 core) the engine runs on the real clock with fixed physics steps
// until Escape is pressed, the window is closed, the scene quits or --frames N frames have run.
// Headless (--headless, or no DISPLAY / WAYLAND_DISPLAY, or a window that can't be opened) it
// runs --frames frames (100 by default) of --dt seconds (0.02) on the manual clock and draws
// offscreen only when a screenshot is asked for. --screenshot writes the last frame as a PNG.
// Both print the runner's summary at the end (player/summary.hpp).
//
// Exit status: 0 after a run; 1 when the scene has problems (each printed on standard error);
// 2 for a bad command line; 3 for an unexpected failure; 4 when the screenshot can't be drawn or
// written.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "player/launch.hpp"

namespace orbitkit::player {

// The shared options (frames: headless 100 when not given, in a window until closed) and the
// player's own.
struct PlayerOptions : RunOptions {
  bool headless = false;
  std::string screenshot;  // empty: none
  int width = 1280;
  int height = 720;
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitSceneProblems = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitFailure = 3;
inline constexpr int kExitNoPicture = 4;

enum class ParseResult { Run, Help, Error };

// Reads the command line into `options`; on Error, `error` says why.
ParseResult ParseOptions(int argc, const char* const* argv, PlayerOptions& options,
                         std::string& error);
std::string_view Usage();

// True when the player should run without a window: asked for, or no display is named (an empty
// variable names none).
bool WantsHeadless(const PlayerOptions& options, const char* display, const char* waylandDisplay);

// The two ways of playing; each returns the exit status. `out` gets the summary, `err` the
// problems.
int RunHeadless(const PlayerOptions& options, std::FILE* out, std::FILE* err);
// Falls back to RunHeadless (with a warning) when no window can be opened.
int RunWindowed(const PlayerOptions& options, std::FILE* out, std::FILE* err);

}  // namespace orbitkit::player
