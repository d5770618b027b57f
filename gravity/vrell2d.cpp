// The 2D field's stored description, its moments and its physics step.
#include "gravity/vrell2d.hpp"

#include <algorithm>

#include "platform/physics2d/collider2d.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/scene/transform.hpp"

namespace Vrellmoor {

using orbitkit::Physics2D;

namespace {

Vec2f InPlane(const Vec3f& v) {
  return {v.x, v.y};
}

}  // namespace

void Vrell2D::Describe(orbitkit::TypeBuilder<Vrell2D>& t) {
  t.Name("Vrellmoor.Vrell2D");
  t.Field("enable", &Vrell2D::enable);
  t.Field("shape2D", &Vrell2D::shape2D);
  t.Field("forceType2D", &Vrell2D::forceType2D);
  t.Field("forceMode2D", &Vrell2D::forceMode2D);
  t.Field("counterGravity", &Vrell2D::counterGravity);
  t.Field("counterGravityMultiplier", &Vrell2D::counterGravityMultiplier);
  t.Field("lerpVelocity", &Vrell2D::lerpVelocity);
  t.Field("projectRight", &Vrell2D::projectRight);
  t.Field("size", &Vrell2D::size);
  t.Field("boxSize", &Vrell2D::boxSize);
  t.Field("forcePower", &Vrell2D::forcePower);
  t.Field("velocityDamping", &Vrell2D::velocityDamping);
  t.Field("angularVelocityDamping", &Vrell2D::angularVelocityDamping);
  t.Field("transformProperties", &Vrell2D::transformProperties);
  t.Field("forcePositionProperties", &Vrell2D::forcePositionProperties);
  t.Field("filterProperties", &Vrell2D::filterProperties);
  t.Field("eventProperties", &Vrell2D::eventProperties);
  t.Field("drawGravityProperties", &Vrell2D::drawGravityProperties);
  t.Field("memoryProperties", &Vrell2D::memoryProperties);
  t.Field("colliderListCount", &Vrell2D::colliderListCount);
  t.Field("raycastHitListCount", &Vrell2D::raycastHitListCount);
}

// ---------------------------------------------------------------------------------------------
// The step

void Vrell2D::CalculateAndEstimateForce() {
  const bool nonAlloc = BeginStep();
  const Transform& own = GetTransform();
  const Vec2f p = InPlane(own.Position());
  const orbitkit::LayerBits mask = memoryProperties.ColliderLayerMask();

  // The circle fills the collider list; the ray and the box fill the hit list. The other count
  // keeps its last value. The queries follow the world's trigger setting: the walk below leaves
  // triggers out, so the ones a query returns take up room in a buffer.
  switch (shape2D) {
    case Shape2D::Sphere:
      GatherColliders(
          nonAlloc,
          [&](std::span<Ref<Collider2D>> out) {
            return Physics2D::OverlapCircleNonAlloc(p, size, out, mask);
          },
          [&] { return Physics2D::OverlapCircleAll(p, size, mask); });
      return;
    case Shape2D::Raycast: {
      const Vec2f right = InPlane(own.Right());
      GatherHits(
          nonAlloc,
          [&](std::span<RayHit2D> out) {
            return Physics2D::RaycastNonAlloc(p, right, out, size, mask);
          },
          [&] { return Physics2D::RaycastAll(p, right, size, mask); });
      return;
    }
    case Shape2D::Box: {
      // A cast that does not move: every collider the box overlaps where it stands.
      const Vec2f fullSize = 2.0f * boxSize;
      const float angle = own.EulerAngles().z;
      const Vec2f still{0.0f, 0.0f};
      GatherHits(
          nonAlloc,
          [&](std::span<RayHit2D> out) {
            return Physics2D::BoxCastNonAlloc(p, fullSize, angle, still, out, 0.0f, mask);
          },
          [&] { return Physics2D::BoxCastAll(p, fullSize, angle, still, 0.0f, mask); });
      return;
    }
    default:
      raycastHitListCount = 0;
      return;
  }
}

}  // namespace Vrellmoor
