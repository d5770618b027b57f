#pragma once
// What the scene-loader fuzz target does with one input, shared with the regression test that
// replays the inputs it once crashed on.
//
// The text is loaded the way orbitkit-run loads a file (every type registered, the scene built
// aside and installed only without problems), then stepped headless for a few frames and
// summarised. A problem report is a normal outcome; a crash, a sanitizer report or an exception
// escaping is a fault.

#include <string_view>

namespace orbitkit::fuzz {

struct Outcome {
  bool loaded = false;  // the scene had no problems and ran
  int problems = 0;     // problems reported by the loader
};

// Quiet: the log and the summary go nowhere.
Outcome LoadAndRun(std::string_view text);

}  // namespace orbitkit::fuzz
