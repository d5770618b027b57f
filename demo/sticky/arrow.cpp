/*
 * Turns the nose by a share of the remaining angle each frame, so the turn slows as it nears the
 * flight direction.
 */
#include "demo/sticky/arrow.hpp"

#include <glm/geometric.hpp>

#include "platform/scene/time.hpp"

namespace Quibbledorn {

namespace {
constexpr float kStill = 0.00001f;
}  // namespace

template <class D>
void ArrowCore<D>::OnFrame() {
  if (!inAir) return;
  if (!rigid) {
    missing.Report(*this, "no rigid body of its kind on its object");
    return;
  }
  const orbitkit::Vec3f velocity = D::Velocity(*rigid);
  const float speed = glm::length(velocity);
  const orbitkit::Vec3f d = speed > kStill ? velocity / speed : orbitkit::Vec3f(0.0f);
  // With angleSpeed 10, a frame of 0.02 s gives 0.2; from 0.1 s on the share is 1 and the nose
  // points straight along the flight.
  const float share = orbitkit::Clamp01(angleSpeed * orbitkit::Time::Get().DeltaTime());
  orbitkit::Transform& t = GetTransform();
  D::PointNose(t, orbitkit::SlerpDirections(D::Nose(t), d, share));
}

template class ArrowCore<Kit3D>;
template class ArrowCore<Kit2D>;

void Arrow::Describe(orbitkit::TypeBuilder<Arrow>& t) {
  t.Name("Arrow");
  DescribeShared(t);
}

void Arrow2D::Describe(orbitkit::TypeBuilder<Arrow2D>& t) {
  t.Name("Arrow2D");
  DescribeShared(t);
}

}  // namespace Quibbledorn
