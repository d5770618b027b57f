#pragma once
// The screen the player draws into: its size in pixels. The player sets it (the window's
// framebuffer, or the offscreen image); cameras read it to turn pixels into rays.
//
// Screen points are pixels measured from the bottom-left corner, x to the right and y up:
// (0, 0) is the bottom-left corner of the image and (Width(), Height()) its top-right corner.
// Made on first use as Engine::Service<Screen>(); 1280 x 720 until the player says otherwise.

#include "platform/scene/engine.hpp"

namespace orbitkit {

class Screen : public EngineService {
 public:
  explicit Screen(Engine&) {}

  // The current engine's screen (Engine::Current()).
  static Screen& Get();

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Sizes below 1 pixel are taken as 1.
  void Size(int width, int height);
  // Width over height.
  float Aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

 private:
  int width_ = 1280;
  int height_ = 720;
};

}  // namespace orbitkit
