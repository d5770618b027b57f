#pragma once
// Frame pacing of the windowed player. With the current quality level's vSyncCount above 0 the
// window waits for the display's refresh (every vSyncCount-th) when it shows a picture; with 0 it
// shows each picture at once, and the player then waits out the rest of 1 / TargetFrameRate()
// seconds after each frame (a target of 0 or less: as fast as it can). Headless runs never wait.

#include <chrono>

namespace orbitkit {
class Engine;
}

namespace orbitkit::player {

using Seconds = std::chrono::duration<double>;

// How long to wait after a frame that took `frameTime` (see above).
Seconds FrameWait(int targetFrameRate, int vSyncCount, Seconds frameTime);

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  // Before the window shows a picture: its swap interval follows the current level's vSyncCount.
  // Needs the window's context current.
  void BeforeSwap(Engine& engine);
  // After it: waits out the frame that began at `frameStart`.
  void AfterSwap(Engine& engine, Clock::time_point frameStart);

 private:
  int interval_ = -1;  // the swap interval set last; -1 before the first
};

}  // namespace orbitkit::player
