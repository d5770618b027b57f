/*
 * Sets one engine-wide value on waking and does no per-frame work.
 */
#include "behaviours/scene/target_fps.hpp"

#include "platform/scene/time.hpp"

void TargetFPS::OnWake() {
  orbitkit::Time::Get().TargetFrameRate(kFramesPerSecond);
}
