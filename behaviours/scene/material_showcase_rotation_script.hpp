#pragma once
// MaterialShowcaseRotationScript: turns its object about its own axes at a rate given as Euler
// angles per second.
//
// Moments:
//   frame  local rotation = local rotation · rotation(localRotationVelocityEuler · frame delta),
//          the angles in degrees, composed Z, then X, then Y.

#include "platform/scene/component.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/type_info.hpp"

class MaterialShowcaseRotationScript final : public orbitkit::Behaviour {
 public:
  // Degrees per second about each own axis.
  orbitkit::Vec3f LocalRotationVelocityEuler() const { return localRotationVelocityEuler; }
  void LocalRotationVelocityEuler(orbitkit::Vec3f value) { localRotationVelocityEuler = value; }

  void OnFrame() override;

  static void Describe(orbitkit::TypeBuilder<MaterialShowcaseRotationScript>& t);

 private:
  orbitkit::Vec3f localRotationVelocityEuler{0.0f, 0.0f, 0.0f};
};
