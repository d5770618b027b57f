/*
 * Casts the 3D companions' ray and packs the result into a RayReach.
 */
#include "gravity/companion_kind.hpp"

#include "platform/physics3d/physics.hpp"

namespace Vrellmoor {

RayReach<orbitkit::Vec3f> CompanionKind3D::CastRay(const orbitkit::Transform& from, float length,
                                                   orbitkit::LayerBits mask) {
  RayReach<orbitkit::Vec3f> reach;
  orbitkit::RayHit3D hit;
  // On a miss the defaults stay, distance 0 included, so callers must read hit before distance.
  if (orbitkit::Physics::Raycast(from.Position(), from.Forward(), hit, length, mask)) {
    reach.hit = true;
    reach.distance = hit.distance;
    reach.point = hit.point;
  }
  return reach;
}

}  // namespace Vrellmoor
