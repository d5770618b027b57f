/*
 * Advances game time once a frame and lets fixed steps catch up: BeginFrame moves the game clock,
 * then each BeginStep that returns true moves the fixed clock on by one step.
 */
#include "platform/scene/time.hpp"

#include <algorithm>

#include "platform/scene/engine.hpp"

namespace orbitkit {

Time::Time(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {
  startSeconds_ = clock_->Seconds();
}

Time& Time::Get() {
  return Engine::Current().GetTime();
}

void Time::BeginFrame(double realDelta) {
  realDelta = std::max(0.0, realDelta);
  unscaledDelta_ = realDelta;
  unscaledTime_ += realDelta;
  // Clamped before scaling: a 0.5 s frame at time scale 2 adds 2/3 s, not 1 s.
  delta_ = std::min(realDelta, maximumDelta_) * static_cast<double>(timeScale_);
  time_ += delta_;
  ++frameCount_;
}

bool Time::BeginStep() {
  // A small tolerance keeps float-sized frame deltas (0.02f) from dropping a step to rounding.
  if (fixedTime_ + fixedDelta_ > time_ + 1e-7) return false;
  fixedTime_ += fixedDelta_;
  inStep_ = true;
  return true;
}

Random& Random::Get() {
  return Engine::Current().GetRandom();
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both ends, hence max - 1.
  return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(engine_);
}

}  // namespace orbitkit
