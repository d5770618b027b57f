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
// Moments

void Vrell2D::OnWake() {
  if (memoryProperties.NonAllocPhysics()) MakeMissingBuffers();
}

void Vrell2D::OnFrame() {
  KeepLineDisplay();
}

void Vrell2D::OnLateFrame() {
  if (!enable) return;
  transformProperties.ValidateTransform(GetTransform());
  if (drawGravityProperties.DrawGravityForce() && vrelmoorLine != nullptr)
    DrawGravityForceLineRenderer();
}

void Vrell2D::OnPhysicsStep() {
  if (enable) CalculateAndEstimateForce();
}

void Vrell2D::MakeMissingBuffers() {
  FieldStep::MakeMissingBuffers(*this);
}

// ---------------------------------------------------------------------------------------------
// The step

void Vrell2D::CalculateAndEstimateForce() {
  RigidbodieCollectionClean();

  const Transform& own = GetTransform();
  const Vec2f p = InPlane(own.Position());
  const orbitkit::LayerBits mask = memoryProperties.ColliderLayerMask();
  // A switch turned on after wake finds no buffers: they are made on first use.
  const bool nonAlloc = memoryProperties.NonAllocPhysics();
  if (nonAlloc) MakeMissingBuffers();

  // The circle fills the collider list; the ray and the box fill the hit list. The other count
  // keeps its last value. The queries follow the world's trigger setting: the walk below leaves
  // triggers out, so the ones a query returns take up room in a buffer.
  switch (shape2D) {
    case Shape2D::Sphere:
      FieldStep::Gather(
          colliderList, colliderListState_, colliderListCount, nonAlloc,
          [&](std::span<Ref<Collider2D>> out) {
            return Physics2D::OverlapCircleNonAlloc(p, size, out, mask);
          },
          [&] { return Physics2D::OverlapCircleAll(p, size, mask); });
      return FieldStep::JudgeResults(*this, colliderList, colliderListCount);
    case Shape2D::Raycast: {
      const Vec2f right = InPlane(own.Right());
      FieldStep::Gather(
          raycastHitList, raycastHitListState_, raycastHitListCount, nonAlloc,
          [&](std::span<RayHit2D> out) {
            return Physics2D::RaycastNonAlloc(p, right, out, size, mask);
          },
          [&] { return Physics2D::RaycastAll(p, right, size, mask); });
      return FieldStep::JudgeResults(*this, raycastHitList, raycastHitListCount);
    }
    case Shape2D::Box: {
      // A cast that does not move: every collider the box overlaps where it stands.
      const Vec2f fullSize = 2.0f * boxSize;
      const float angle = own.EulerAngles().z;
      const Vec2f still{0.0f, 0.0f};
      FieldStep::Gather(
          raycastHitList, raycastHitListState_, raycastHitListCount, nonAlloc,
          [&](std::span<RayHit2D> out) {
            return Physics2D::BoxCastNonAlloc(p, fullSize, angle, still, out, 0.0f, mask);
          },
          [&] { return Physics2D::BoxCastAll(p, fullSize, angle, still, 0.0f, mask); });
      return FieldStep::JudgeResults(*this, raycastHitList, raycastHitListCount);
    }
    default:
      raycastHitListCount = 0;
      return;
  }
}

void Vrell2D::RigidbodieCollectionClean() {
  FieldStep::Clean(*this);
}

bool Vrell2D::RigidbodieCollectionValidate(Rigidbody2D& rigid) const {
  return !FieldStep::Judged(*this, Ref<Rigidbody2D>(rigid));
}

void Vrell2D::RigidbodieCollectionUpdate(Rigidbody2D& rigid) {
  FieldStep::MarkJudged(*this, Ref<Rigidbody2D>(rigid));
}

}  // namespace Vrellmoor
