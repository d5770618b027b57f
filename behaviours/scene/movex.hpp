#pragma once
// movex: drifts its object along world x while it bobs up and down about the height it started
// at.
//
// Moments:
//   first frame  oldY = the object's world y;
//   frame        world position = (x + speed · frame delta, oldY + sin(yspeed · t), z), x and z
//                as they are, t the seconds of game time since the scene was loaded (scaled by
//                the time scale, so a stopped game stops the bob). The bob's amplitude is 1.
// A height set by others after the first frame is overwritten every frame.

#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"

class movex final : public orbitkit::Behaviour {
 public:
  // World units per second along x.
  float Speed() const { return speed; }
  void Speed(float value) { speed = value; }
  // Rate of the bob: radians of the sine per second.
  float Yspeed() const { return yspeed; }
  void Yspeed(float value) { yspeed = value; }

  void OnFirstFrame() override;
  void OnFrame() override;

  static void Describe(orbitkit::TypeBuilder<movex>& t);

 private:
  float speed = 1.0f;
  float yspeed = 1.0f;
  float oldY = 0.0f;
};
