#pragma once
// TargetFPS: fixes the application's target frame rate at 60 frames per second when it wakes
// (see Time::TargetFrameRate: the windowed player paces to it when it doesn't wait for the
// display; headless runs ignore it). The target stays after the scene is gone.

#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"

class TargetFPS final : public orbitkit::Behaviour {
 public:
  static constexpr int kFramesPerSecond = 60;

  void OnWake() override;

  static void Describe(orbitkit::TypeBuilder<TargetFPS>& t) { t.Name("TargetFPS"); }
};
