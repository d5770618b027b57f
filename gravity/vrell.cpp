// The field's stored description, its moments and its physics step.
#include "gravity/vrell.hpp"

#include <algorithm>
#include <span>

#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/physics.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/transform.hpp"

namespace Vrellmoor {

using orbitkit::Physics;
using orbitkit::QueryTriggerInteraction;

// Binds each stored name to the member that holds it, for the settings FieldCore shares and the
// field's own alike. The names are separate string literals, so renaming a member leaves its
// stored name as it was. The step below then reads those members afresh on each call: it turns
// shape, pose and sizes into one physics query and hands that query to GatherColliders or
// GatherHits.
void Vrell::Describe(orbitkit::TypeBuilder<Vrell>& t) {
  t.Name("Vrellmoor.Vrell");
  t.Field("enable", &Vrell::enable);
  t.Field("shape", &Vrell::shape);
  t.Field("forceType", &Vrell::forceType);
  t.Field("forceMode", &Vrell::forceMode);
  t.Field("counterGravity", &Vrell::counterGravity);
  t.Field("counterGravityMultiplier", &Vrell::counterGravityMultiplier);
  t.Field("lerpVelocity", &Vrell::lerpVelocity);
  t.Field("projectForward", &Vrell::projectForward);
  t.Field("size", &Vrell::size);
  t.Field("capsuleRadius", &Vrell::capsuleRadius);
  t.Field("boxSize", &Vrell::boxSize);
  t.Field("forcePower", &Vrell::forcePower);
  t.Field("velocityDamping", &Vrell::velocityDamping);
  t.Field("angularVelocityDamping", &Vrell::angularVelocityDamping);
  t.Field("transformProperties", &Vrell::transformProperties);
  t.Field("forcePositionProperties", &Vrell::forcePositionProperties);
  t.Field("forceTypeProperties", &Vrell::forceTypeProperties);
  t.Field("filterProperties", &Vrell::filterProperties);
  t.Field("eventProperties", &Vrell::eventProperties);
  t.Field("drawGravityProperties", &Vrell::drawGravityProperties);
  t.Field("memoryProperties", &Vrell::memoryProperties);
  // The two result counts are described next to the settings, although the step itself rewrites
  // them.
  t.Field("colliderListCount", &Vrell::colliderListCount);
  t.Field("raycastHitListCount", &Vrell::raycastHitListCount);
}

// ---------------------------------------------------------------------------------------------
// The step

void Vrell::CalculateAndEstimateForce() {
  // Comes before any query, since it cleans the marks that judging the results relies on. Its
  // result goes with two forms of the same query into the gather call: one writes into a given
  // span, the other returns its own list.
  const bool nonAlloc = BeginStep();
  const Transform& own = GetTransform();
  const Vec3f p = own.Position();
  const orbitkit::Quatf r = own.Rotation();
  const orbitkit::LayerBits mask = memoryProperties.ColliderLayerMask();
  // The query itself drops triggers, so they take no room in a fixed buffer; the 2D step has to
  // leave them out afterwards.
  constexpr auto kNoTriggers = QueryTriggerInteraction::Ignore;

  // The shape picks one results array and its count; the other pair keeps its last count.
  switch (shape) {
    case Shape::Sphere:
      // The lambdas capture this function's locals by reference, so they must not outlive the
      // call.
      GatherColliders(
          nonAlloc,
          [&](std::span<Ref<Collider>> out) {
            return Physics::OverlapSphereNonAlloc(p, size, out, mask, kNoTriggers);
          },
          [&] { return Physics::OverlapSphere(p, size, mask, kNoTriggers); });
      return;
    case Shape::Box:
      GatherColliders(
          nonAlloc,
          [&](std::span<Ref<Collider>> out) {
            // `boxSize` goes in as it stands, while the 2D step doubles it first. The span comes
            // before the rotation here, unlike in the allocating form.
            return Physics::OverlapBoxNonAlloc(p, boxSize, out, r, mask, kNoTriggers);
          },
          [&] { return Physics::OverlapBox(p, boxSize, r, mask, kNoTriggers); });
      return;
    case Shape::Capsule: {
      // The capsule's end centres are one unit apart, behind the field; it is cast forward.
      const Vec3f end = p + r * Vec3f(0.0f, 0.0f, -1.0f);
      // Equals the field's forward axis, of length one: unrotated at (0, 0, 5), `end` is (0, 0, 4)
      // and this is (0, 0, 1). Only the rotation enters, so the object's scale changes nothing.
      const Vec3f direction = p - end;
      GatherHits(
          nonAlloc,
          [&](std::span<RayHit3D> out) {
            // `size` is the cast's distance here and `capsuleRadius` its thickness; for the sphere
            // `size` is the radius.
            return Physics::CapsuleCastNonAlloc(p, end, capsuleRadius, direction, out, size, mask,
                                                kNoTriggers);
          },
          [&] {
            return Physics::CapsuleCastAll(p, end, capsuleRadius, direction, size, mask,
                                           kNoTriggers);
          });
      return;
    }
    case Shape::Raycast: {
      const Vec3f forward = r * Vec3f(0.0f, 0.0f, 1.0f);
      GatherHits(
          nonAlloc,
          [&](std::span<RayHit3D> out) {
            return Physics::RaycastNonAlloc(p, forward, out, size, mask, kNoTriggers);
          },
          [&] { return Physics::RaycastAll(p, forward, size, mask, kNoTriggers); });
      return;
    }
    // Reached only by a value outside the four enumerators, such as a stored 4. No query runs, so
    // this step pushes no body.
    default:
      raycastHitListCount = 0;
      return;
  }
}

}  // namespace Vrellmoor
