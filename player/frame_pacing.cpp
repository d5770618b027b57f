/*
 * Paces frames from both sides of the buffer swap: BeforeSwap updates the swap interval when the
 * setting changes, and AfterSwap sleeps for whatever FrameWait says is left of the frame.
 */
#include "player/frame_pacing.hpp"

#include <thread>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "platform/render/quality_settings.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit::player {

Seconds FrameWait(int targetFrameRate, int vSyncCount, Seconds frameTime) {
  if (vSyncCount > 0 || targetFrameRate <= 0) return Seconds(0);
  const Seconds share(1.0 / targetFrameRate);
  // A target of 50 gives a share of 0.02 s, so a frame of 0.015 s waits 0.005 s.
  return frameTime < share ? share - frameTime : Seconds(0);
}

void FramePacer::BeforeSwap(Engine& engine) {
  const int interval = engine.Service<QualitySettings>().VSyncCount();
  if (interval == interval_) return;
  glfwSwapInterval(interval);
  interval_ = interval;
}

void FramePacer::AfterSwap(Engine& engine, Clock::time_point frameStart) {
  const Seconds wait =
      FrameWait(engine.GetTime().TargetFrameRate(), engine.Service<QualitySettings>().VSyncCount(),
                Clock::now() - frameStart);
  if (wait > Seconds(0)) std::this_thread::sleep_for(wait);
}

}  // namespace orbitkit::player
