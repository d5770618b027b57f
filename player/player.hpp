#pragma once
// orbitkit-player: opens a scene and plays it in a window, or headless where there is no
// display.
//
//   orbitkit-player <scene name | file.json> [--frames N] [--headless] [--screenshot out.png]
//                   [--screenshot FRAME:out.png ...] [--script FILE] [--input FILE]
//                   [--width W --height H] [--scenes DIR] [--dt S] [--seed K]
//
// In a window (GLFW, OpenGL 3.3 core) the engine runs on the real clock with fixed physics steps
// until the window is closed, the scene quits or --frames N frames have run; keys and the mouse
// reach the input service (player/glfw_input.hpp; Escape is the scene's, it never closes the
// window). Headless (--headless, or no DISPLAY / WAYLAND_DISPLAY, or a window that can't be
// opened) it runs --frames frames of --dt seconds (0.02) on the manual clock: 100, or up to the
// last frame that the script or a screenshot names if that is later. Both build the scene's
// interface every frame (offscreen with the input service's mouse), so that scripted clicks
// reach its controls, and draw offscreen only when a screenshot is asked for.
//   --screenshot PATH        the last frame as a PNG
//   --screenshot N:PATH      frame N (from 1) as a PNG; may be given several times
//   --script FILE            inputs by frame (platform/io/input_script.hpp), in either mode
//   --input FILE             named buttons (platform/io/input_settings.hpp); without it,
//                            settings/input.json when that file exists
// Both print the runner's summary at the end (player/summary.hpp).
//
// Exit status: 0 after a run (a scene that quits included); 1 when the scene, the script or the
// input settings have problems (each printed on standard error, and nothing runs); 2 for a bad
// command line; 3 for an unexpected failure; 4 when a screenshot can't be drawn or written.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/input_script.hpp"
#include "player/launch.hpp"

namespace orbitkit::player {

// The shared options (frames: headless 100 when not given, in a window until closed) and the
// player's own.
struct PlayerOptions : RunOptions {
  struct Shot {
    int frame = 0;  // from 1
    std::string file;
  };
  bool headless = false;
  std::string screenshot;     // of the last frame; empty: none
  std::vector<Shot> shots;    // of given frames, in the order given
  std::string script;         // empty: none
  std::string inputSettings;  // empty: settings/input.json if it exists
  int width = 1280;
  int height = 720;
};

inline constexpr const char* kDefaultInputSettings = "settings/input.json";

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

// Reads the input settings and the script that `options` name into `engine`'s input service and
// `script`; false (each problem printed on `err`) when either has problems.
bool PrepareInput(Engine& engine, const PlayerOptions& options, InputScript& script,
                  std::FILE* err);
// The frames a headless run plays: --frames, or 100 or the last frame the script or a
// screenshot names, whichever is later.
int HeadlessFrames(const PlayerOptions& options, const InputScript& script);
// Says on `err` which screenshots of given frames a run that ended after `lastFrame` never
// reached; false when there was one.
bool AllShotsReached(const PlayerOptions& options, long long lastFrame, std::FILE* err);

// The two ways of playing; each returns the exit status. `out` gets the summary, `err` the
// problems.
int RunHeadless(const PlayerOptions& options, std::FILE* out, std::FILE* err);
// Falls back to RunHeadless (with a warning) when no window can be opened.
int RunWindowed(const PlayerOptions& options, std::FILE* out, std::FILE* err);

}  // namespace orbitkit::player
