#pragma once
// Time as components see it, and the clock that drives it.
//
// Game time is scaled by the time scale; each frame's game delta is the real delta clamped to
// MaximumDeltaTime (1/3 s) and then scaled. Unscaled time, unscaled delta and real time since
// start advance by the true elapsed time. Inside a physics step and its contact, overlap and
// joint-break moments, DeltaTime reads the fixed delta (0.02 s) and GameTime the step's time.
// All values are seconds.

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>

namespace orbitkit {

// Where real time comes from. The headless driver uses a ManualClock, advanced by each frame's
// delta, so that tests control every clock, the local date and time included.
class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  virtual ~Clock() = default;
  // Monotonic seconds since the clock started.
  virtual double Seconds() const = 0;
  // The local date and time.
  virtual TimePoint Now() const = 0;
};

class ManualClock final : public Clock {
 public:
  explicit ManualClock(TimePoint start = TimePoint(std::chrono::seconds(1798761600)))  // 2027-01-01
      : start_(start) {}
  double Seconds() const override { return seconds_; }
  TimePoint Now() const override {
    return start_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                        std::chrono::duration<double>(seconds_));
  }
  void Advance(double seconds) { seconds_ += seconds; }
  // Sets the date and time that Now() reports at the current Seconds().
  void SetNow(TimePoint now) {
    start_ = now - std::chrono::duration_cast<std::chrono::system_clock::duration>(
                       std::chrono::duration<double>(seconds_));
  }

 private:
  TimePoint start_;
  double seconds_ = 0.0;
};

class SystemClock final : public Clock {
 public:
  double Seconds() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  TimePoint Now() const override { return std::chrono::system_clock::now(); }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class Time {
 public:
  explicit Time(std::unique_ptr<Clock> clock);

  // The current engine's time (Engine::Current()).
  static Time& Get();

  float DeltaTime() const { return static_cast<float>(inStep_ ? fixedDelta_ : delta_); }
  float FixedDeltaTime() const { return static_cast<float>(fixedDelta_); }
  void FixedDeltaTime(float seconds) { fixedDelta_ = seconds > 0.0f ? seconds : fixedDelta_; }
  float GameTime() const { return static_cast<float>(inStep_ ? fixedTime_ : time_); }
  float FixedTime() const { return static_cast<float>(fixedTime_); }
  float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  float UnscaledTime() const { return static_cast<float>(unscaledTime_); }
  double RealtimeSinceStartup() const { return clock_->Seconds() - startSeconds_; }
  float TimeSinceSceneLoad() const { return static_cast<float>(time_ - sceneLoadTime_); }
  // 0 stops game time; negative values are taken as 0.
  float TimeScale() const { return timeScale_; }
  void TimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  float MaximumDeltaTime() const { return static_cast<float>(maximumDelta_); }
  // Frames per second the player aims for; -1 means as fast as possible. Headless runs ignore it.
  int TargetFrameRate() const { return targetFrameRate_; }
  void TargetFrameRate(int fps) { targetFrameRate_ = fps; }
  std::int64_t FrameCount() const { return frameCount_; }
  bool InPhysicsStep() const { return inStep_; }
  Clock& GetClock() const { return *clock_; }
  // The local date and time.
  Clock::TimePoint Now() const { return clock_->Now(); }

  // Engine use: frame and step bookkeeping.
  void BeginFrame(double realDelta);
  bool BeginStep();  // true when a fixed step is due; enters it
  void EndStep() { inStep_ = false; }
  void SceneLoaded() { sceneLoadTime_ = time_; }

 private:
  std::unique_ptr<Clock> clock_;
  double startSeconds_ = 0.0;
  double delta_ = 0.0;
  double time_ = 0.0;
  double fixedDelta_ = 0.02;
  double fixedTime_ = 0.0;
  double unscaledDelta_ = 0.0;
  double unscaledTime_ = 0.0;
  double maximumDelta_ = 1.0 / 3.0;
  double sceneLoadTime_ = 0.0;
  float timeScale_ = 1.0f;
  int targetFrameRate_ = -1;
  std::int64_t frameCount_ = 0;
  bool inStep_ = false;
};

// Seedable random numbers.
class Random {
 public:
  explicit Random(std::uint32_t seed = 0) : engine_(seed) {}
  static Random& Get();  // the current engine's
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  // Integer in [min, max); min when max <= min.
  int Range(int min, int max);
  // Float in [min, max].
  float Range(float min, float max);
  // Float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937 engine_;
};

}  // namespace orbitkit
