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

// A buffer length from a stored size; a negative size gives an empty buffer.
std::size_t BufferLength(std::int32_t size) {
  return static_cast<std::size_t>(std::max<std::int32_t>(size, 0));
}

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
  if (!hasColliderList_) {
    colliderList.assign(BufferLength(memoryProperties.ColliderBuffer()), nullptr);
    hasColliderList_ = true;
    colliderListFilled_ = 0;
  }
  if (!hasRaycastHitList_) {
    raycastHitList.assign(BufferLength(memoryProperties.RaycastHitBuffer()), RayHit2D{});
    hasRaycastHitList_ = true;
    raycastHitListFilled_ = 0;
  }
}

// ---------------------------------------------------------------------------------------------
// The step

void Vrell2D::CalculateAndEstimateForce() {
  RigidbodieCollectionClean();

  Transform& own = GetTransform();
  const Vec2f p = InPlane(own.Position());
  const orbitkit::LayerBits mask = memoryProperties.ColliderLayerMask();
  // A switch turned on after wake finds no buffers: they are made on first use.
  const bool nonAlloc = memoryProperties.NonAllocPhysics();
  if (nonAlloc) MakeMissingBuffers();

  // The circle fills the collider list; the ray and the box fill the hit list. The other count
  // keeps its last value. The queries follow the world's trigger setting: the walk below leaves
  // triggers out, so the ones a query returns take up room in a buffer.
  bool usesColliders = false;
  std::int32_t* count = nullptr;
  switch (shape2D) {
    case Shape2D::Sphere:
      usesColliders = true;
      count = &colliderListCount;
      *count = 0;
      if (nonAlloc) {
        *count = Physics2D::OverlapCircleNonAlloc(p, size, colliderList, mask);
      } else {
        colliderList = Physics2D::OverlapCircleAll(p, size, mask);
        hasColliderList_ = true;
        colliderListFilled_ = colliderList.size();
        *count = static_cast<std::int32_t>(colliderList.size());
      }
      break;
    case Shape2D::Raycast: {
      count = &raycastHitListCount;
      *count = 0;
      const Vec2f right = InPlane(own.Right());
      if (nonAlloc) {
        *count = Physics2D::RaycastNonAlloc(p, right, raycastHitList, size, mask);
      } else {
        raycastHitList = Physics2D::RaycastAll(p, right, size, mask);
        hasRaycastHitList_ = true;
        raycastHitListFilled_ = raycastHitList.size();
        *count = static_cast<std::int32_t>(raycastHitList.size());
      }
      break;
    }
    case Shape2D::Box: {
      count = &raycastHitListCount;
      *count = 0;
      // A cast that does not move: every collider the box overlaps where it stands.
      const Vec2f fullSize = 2.0f * boxSize;
      const float angle = own.EulerAngles().z;
      const Vec2f still{0.0f, 0.0f};
      if (nonAlloc) {
        *count = Physics2D::BoxCastNonAlloc(p, fullSize, angle, still, raycastHitList, 0.0f, mask);
      } else {
        raycastHitList = Physics2D::BoxCastAll(p, fullSize, angle, still, 0.0f, mask);
        hasRaycastHitList_ = true;
        raycastHitListFilled_ = raycastHitList.size();
        *count = static_cast<std::int32_t>(raycastHitList.size());
      }
      break;
    }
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
    const Ref<Collider2D> collRef =
        usesColliders ? colliderList[index] : raycastHitList[index].collider;
    Collider2D* coll = collRef.Get();
    if (coll == nullptr || coll->IsTrigger()) continue;
    const Ref<Rigidbody2D> rigidRef = coll->AttachedRigidbody();
    Rigidbody2D* rigid = rigidRef.Get();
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

void Vrell2D::RigidbodieCollectionClean() {
  if (!rigidbodyCollection) rigidbodyCollection.emplace();
  auto& marks = *rigidbodyCollection;
  auto reset = [&marks](const Collider2D* coll) {
    if (coll == nullptr) return;
    const Ref<Rigidbody2D> rigid = coll->AttachedRigidbody();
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

bool Vrell2D::RigidbodieCollectionValidate(Rigidbody2D& rigid) const {
  if (!rigidbodyCollection) return true;
  const auto it = rigidbodyCollection->find(Ref<Rigidbody2D>(rigid));
  return it == rigidbodyCollection->end() || !it->second;
}

void Vrell2D::RigidbodieCollectionUpdate(Rigidbody2D& rigid) {
  if (!rigidbodyCollection) rigidbodyCollection.emplace();
  const auto [it, added] = rigidbodyCollection->try_emplace(Ref<Rigidbody2D>(rigid), true);
  if (!added) it->second = true;
}

}  // namespace Vrellmoor
