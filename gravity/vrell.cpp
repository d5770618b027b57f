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

namespace {

// A buffer length from a stored size; a negative size gives an empty buffer.
std::size_t BufferLength(std::int32_t size) {
  return static_cast<std::size_t>(std::max<std::int32_t>(size, 0));
}

}  // namespace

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
  t.Field("colliderListCount", &Vrell::colliderListCount);
  t.Field("raycastHitListCount", &Vrell::raycastHitListCount);
}

// ---------------------------------------------------------------------------------------------
// Moments

void Vrell::OnWake() {
  if (memoryProperties.NonAllocPhysics()) MakeMissingBuffers();
}

void Vrell::OnFrame() {
  KeepLineDisplay();
}

void Vrell::OnLateFrame() {
  if (!enable) return;
  transformProperties.ValidateTransform(GetTransform());
  if (drawGravityProperties.DrawGravityForce() && vrelmoorLine != nullptr)
    DrawGravityForceLineRenderer();
}

void Vrell::OnPhysicsStep() {
  if (enable) CalculateAndEstimateForce();
}

void Vrell::MakeMissingBuffers() {
  if (!hasColliderList_) {
    colliderList.assign(BufferLength(memoryProperties.ColliderBuffer()), nullptr);
    hasColliderList_ = true;
    colliderListFilled_ = 0;
  }
  if (!hasRaycastHitList_) {
    raycastHitList.assign(BufferLength(memoryProperties.RaycastHitBuffer()), RayHit3D{});
    hasRaycastHitList_ = true;
    raycastHitListFilled_ = 0;
  }
}

// ---------------------------------------------------------------------------------------------
// The step

void Vrell::CalculateAndEstimateForce() {
  RigidbodieCollectionClean();

  Transform& own = GetTransform();
  const Vec3f p = own.Position();
  const orbitkit::Quatf r = own.Rotation();
  const Vec3f forward = r * Vec3f(0.0f, 0.0f, 1.0f);
  const Vec3f back = r * Vec3f(0.0f, 0.0f, -1.0f);
  const orbitkit::LayerBits mask = memoryProperties.ColliderLayerMask();
  constexpr auto kNoTriggers = QueryTriggerInteraction::Ignore;
  // A switch turned on after wake finds no buffers: they are made on first use.
  const bool nonAlloc = memoryProperties.NonAllocPhysics();
  if (nonAlloc) MakeMissingBuffers();

  // The shape picks one results array and its count; the other pair keeps its last count.
  bool usesColliders = false;
  std::int32_t* count = nullptr;
  switch (shape) {
    case Shape::Sphere:
      usesColliders = true;
      count = &colliderListCount;
      *count = 0;
      if (nonAlloc) {
        *count = Physics::OverlapSphereNonAlloc(p, size, colliderList, mask, kNoTriggers);
      } else {
        colliderList = Physics::OverlapSphere(p, size, mask, kNoTriggers);
        hasColliderList_ = true;
        colliderListFilled_ = colliderList.size();
        *count = static_cast<std::int32_t>(colliderList.size());
      }
      break;
    case Shape::Box:
      usesColliders = true;
      count = &colliderListCount;
      *count = 0;
      if (nonAlloc) {
        *count = Physics::OverlapBoxNonAlloc(p, boxSize, colliderList, r, mask, kNoTriggers);
      } else {
        colliderList = Physics::OverlapBox(p, boxSize, r, mask, kNoTriggers);
        hasColliderList_ = true;
        colliderListFilled_ = colliderList.size();
        *count = static_cast<std::int32_t>(colliderList.size());
      }
      break;
    case Shape::Capsule: {
      count = &raycastHitListCount;
      *count = 0;
      // The capsule's end centres are one unit apart, behind the field; it is cast forward.
      const Vec3f end = p + back;
      const Vec3f direction = p - end;
      if (nonAlloc) {
        *count = Physics::CapsuleCastNonAlloc(p, end, capsuleRadius, direction, raycastHitList,
                                              size, mask, kNoTriggers);
      } else {
        raycastHitList =
            Physics::CapsuleCastAll(p, end, capsuleRadius, direction, size, mask, kNoTriggers);
        hasRaycastHitList_ = true;
        raycastHitListFilled_ = raycastHitList.size();
        *count = static_cast<std::int32_t>(raycastHitList.size());
      }
      break;
    }
    case Shape::Raycast:
      count = &raycastHitListCount;
      *count = 0;
      if (nonAlloc) {
        *count = Physics::RaycastNonAlloc(p, forward, raycastHitList, size, mask, kNoTriggers);
      } else {
        raycastHitList = Physics::RaycastAll(p, forward, size, mask, kNoTriggers);
        hasRaycastHitList_ = true;
        raycastHitListFilled_ = raycastHitList.size();
        *count = static_cast<std::int32_t>(raycastHitList.size());
      }
      break;
    default:
      raycastHitListCount = 0;
      return;
  }
  std::size_t& filled = usesColliders ? colliderListFilled_ : raycastHitListFilled_;
  filled = std::max(filled, static_cast<std::size_t>(std::max<std::int32_t>(*count, 0)));
  if (*count <= 0) return;

  // The count is read again before each element; an index past the array (which a handler
  // could have replaced) ends the walk.
  for (std::int32_t i = 0; i < *count; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const std::size_t length = usesColliders ? colliderList.size() : raycastHitList.size();
    if (index >= length) break;
    const Ref<Collider> collRef =
        usesColliders ? colliderList[index] : raycastHitList[index].collider;
    Collider* coll = collRef.Get();
    if (coll == nullptr || coll->IsTrigger()) continue;
    const Ref<Rigidbody> rigidRef = coll->AttachedRigidbody();
    Rigidbody* rigid = rigidRef.Get();
    if (rigid == nullptr || !RigidbodieCollectionValidate(*rigid)) continue;
    if (filterProperties.ValidateFilters(*rigid, *coll)) {
      ApplyForce(*rigid, own, *coll);
      if (eventProperties.EnableEvents() && !OnApplyVrellEvent.Empty())
        OnApplyVrellEvent.Raise(*this, *rigidRef, *collRef);
      if (eventProperties.EnableSendMessage())
        rigidRef->GetGameObject().SendMessage(kApplyMessage,
                                              orbitkit::Value(Ref<orbitkit::Object>(this)));
    }
    RigidbodieCollectionUpdate(*rigidRef);
  }
}

void Vrell::RigidbodieCollectionClean() {
  if (!rigidbodyCollection) rigidbodyCollection.emplace();
  auto& marks = *rigidbodyCollection;
  auto reset = [&marks](const Collider* coll) {
    if (coll == nullptr) return;
    const Ref<Rigidbody> rigid = coll->AttachedRigidbody();
    if (rigid == nullptr) return;
    const auto it = marks.find(rigid);
    if (it != marks.end()) it->second = false;
  };
  // Over each array's whole length; entries no query has written since it was made are empty
  // and are not visited.
  const std::size_t colliders = std::min(colliderListFilled_, colliderList.size());
  for (std::size_t i = 0; i < colliders; ++i)
    reset(colliderList[i].Get());
  const std::size_t hits = std::min(raycastHitListFilled_, raycastHitList.size());
  for (std::size_t i = 0; i < hits; ++i)
    reset(raycastHitList[i].collider.Get());
}

bool Vrell::RigidbodieCollectionValidate(Rigidbody& rigid) const {
  if (!rigidbodyCollection) return true;
  const auto it = rigidbodyCollection->find(Ref<Rigidbody>(rigid));
  return it == rigidbodyCollection->end() || !it->second;
}

void Vrell::RigidbodieCollectionUpdate(Rigidbody& rigid) {
  if (!rigidbodyCollection) rigidbodyCollection.emplace();
  const auto [it, added] = rigidbodyCollection->try_emplace(Ref<Rigidbody>(rigid), true);
  if (!added) it->second = true;
}

}  // namespace Vrellmoor
