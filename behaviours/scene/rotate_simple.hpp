#pragma once
// RotateSimple: turns its object at a constant rate about an axis of its own.
//
// Moments:
//   first frame  with `randomizeAxisOnStart`, draws a random axis (RandomizeAxis);
//   frame        turns the transform about its own axes by the Euler angles (degrees)
//                normalised(axis) · frame delta · speed, composed Z, then X, then Y. An axis
//                not longer than 0.00001 counts as zero: no turn.
// RandomizeAxis (also reachable by name, from messages and bound event lists) draws three whole
// numbers from -100 to 99 from the engine's random source as x, y, z; `axis` becomes that
// vector normalised, or (0, 0, 0) when it is not longer than 0.00001.

#include "platform/scene/component.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/type_info.hpp"

class RotateSimple final : public orbitkit::Behaviour {
 public:
  bool RandomizeAxisOnStart() const { return randomizeAxisOnStart; }
  void RandomizeAxisOnStart(bool value) { randomizeAxisOnStart = value; }
  orbitkit::Vec3f Axis() const { return axis; }
  void Axis(orbitkit::Vec3f value) { axis = value; }
  // Degrees per second.
  float Speed() const { return speed; }
  void Speed(float value) { speed = value; }

  void RandomizeAxis();

  void OnFirstFrame() override;
  void OnFrame() override;

  static void Describe(orbitkit::TypeBuilder<RotateSimple>& t);

 private:
  bool randomizeAxisOnStart = false;
  orbitkit::Vec3f axis{0.0f, 0.0f, 0.0f};
  float speed = 100.0f;
};
