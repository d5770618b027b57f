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

// The collider of a result: the overlaps give colliders, the casts hits that name one.
const Ref<Collider>& ColliderOf(const Ref<Collider>& coll) {
  return coll;
}
const Ref<Collider>& ColliderOf(const RayHit3D& hit) {
  return hit.collider;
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
  if (!colliderListState_.exists) {
    colliderList.assign(BufferLength(memoryProperties.ColliderBuffer()), nullptr);
    colliderListState_ = {true, 0};
  }
  if (!raycastHitListState_.exists) {
    raycastHitList.assign(BufferLength(memoryProperties.RaycastHitBuffer()), RayHit3D{});
    raycastHitListState_ = {true, 0};
  }
}

// ---------------------------------------------------------------------------------------------
// The step

void Vrell::CalculateAndEstimateForce() {
  RigidbodieCollectionClean();

  const Transform& own = GetTransform();
  const Vec3f p = own.Position();
  const orbitkit::Quatf r = own.Rotation();
  const orbitkit::LayerBits mask = memoryProperties.ColliderLayerMask();
  constexpr auto kNoTriggers = QueryTriggerInteraction::Ignore;
  // A switch turned on after wake finds no buffers: they are made on first use.
  const bool nonAlloc = memoryProperties.NonAllocPhysics();
  if (nonAlloc) MakeMissingBuffers();

  // The shape picks one results array and its count; the other pair keeps its last count.
  switch (shape) {
    case Shape::Sphere:
      Gather(
          colliderList, colliderListState_, colliderListCount, nonAlloc,
          [&](std::span<Ref<Collider>> out) {
            return Physics::OverlapSphereNonAlloc(p, size, out, mask, kNoTriggers);
          },
          [&] { return Physics::OverlapSphere(p, size, mask, kNoTriggers); });
      return JudgeResults(colliderList, colliderListCount);
    case Shape::Box:
      Gather(
          colliderList, colliderListState_, colliderListCount, nonAlloc,
          [&](std::span<Ref<Collider>> out) {
            return Physics::OverlapBoxNonAlloc(p, boxSize, out, r, mask, kNoTriggers);
          },
          [&] { return Physics::OverlapBox(p, boxSize, r, mask, kNoTriggers); });
      return JudgeResults(colliderList, colliderListCount);
    case Shape::Capsule: {
      // The capsule's end centres are one unit apart, behind the field; it is cast forward.
      const Vec3f end = p + r * Vec3f(0.0f, 0.0f, -1.0f);
      const Vec3f direction = p - end;
      Gather(
          raycastHitList, raycastHitListState_, raycastHitListCount, nonAlloc,
          [&](std::span<RayHit3D> out) {
            return Physics::CapsuleCastNonAlloc(p, end, capsuleRadius, direction, out, size, mask,
                                                kNoTriggers);
          },
          [&] {
            return Physics::CapsuleCastAll(p, end, capsuleRadius, direction, size, mask,
                                           kNoTriggers);
          });
      return JudgeResults(raycastHitList, raycastHitListCount);
    }
    case Shape::Raycast: {
      const Vec3f forward = r * Vec3f(0.0f, 0.0f, 1.0f);
      Gather(
          raycastHitList, raycastHitListState_, raycastHitListCount, nonAlloc,
          [&](std::span<RayHit3D> out) {
            return Physics::RaycastNonAlloc(p, forward, out, size, mask, kNoTriggers);
          },
          [&] { return Physics::RaycastAll(p, forward, size, mask, kNoTriggers); });
      return JudgeResults(raycastHitList, raycastHitListCount);
    }
    default:
      raycastHitListCount = 0;
      return;
  }
}

template <class Result, class Fill, class Allocate>
void Vrell::Gather(std::vector<Result>& list, ResultsState& state, std::int32_t& count,
                   bool nonAlloc, Fill&& fill, Allocate&& allocate) {
  count = 0;
  if (nonAlloc) {
    count = fill(std::span<Result>(list));
    state.filled = std::max(state.filled, static_cast<std::size_t>(std::max(count, 0)));
  } else {
    list = allocate();
    state = {true, list.size()};
    count = static_cast<std::int32_t>(list.size());
  }
}

inline bool Vrell::Judged(const Ref<Rigidbody>& rigid) const {
  if (!rigidbodyCollection) return false;
  const bool* mark = rigidbodyCollection->find_value(rigid);
  return mark != nullptr && *mark;
}

inline void Vrell::MarkJudged(const Ref<Rigidbody>& rigid) {
  if (!rigidbodyCollection) rigidbodyCollection.emplace();
  if (bool* mark = rigidbodyCollection->find_value(rigid))
    *mark = true;
  else
    rigidbodyCollection->try_emplace(rigid, true);
}

template <class Result>
void Vrell::JudgeResults(const std::vector<Result>& list, const std::int32_t& count) {
  Transform& own = GetTransform();
  // The count is read again before each element; an index past the array (which a handler
  // could have replaced) ends the walk.
  for (std::int32_t i = 0; i < count; ++i) {
    const auto index = static_cast<std::size_t>(i);
    if (index >= list.size()) break;
    const Ref<Collider> collRef = ColliderOf(list[index]);
    Collider* coll = collRef.Get();
    if (coll == nullptr || coll->IsTrigger()) continue;
    const Ref<Rigidbody> rigidRef = coll->AttachedRigidbody();
    Rigidbody* rigid = rigidRef.Get();
    if (rigid == nullptr) continue;
    // The body's mark, found once for the test and for marking it: unless code from outside
    // the field ran in between (handlers, receivers), which may add entries and so move it.
    bool* mark = rigidbodyCollection ? rigidbodyCollection->find_value(rigidRef) : nullptr;
    if (mark != nullptr && *mark) continue;
    bool outsideCodeRan = false;
    if (filterProperties.ValidateFilters(*rigid, *coll)) {
      ApplyForce(*rigid, own, *coll);
      if (eventProperties.EnableEvents() && !OnApplyVrellEvent.Empty()) {
        outsideCodeRan = true;
        OnApplyVrellEvent.Raise(*this, *rigidRef, *collRef);
      }
      if (eventProperties.EnableSendMessage()) {
        outsideCodeRan = true;
        rigidRef->GetGameObject().SendMessage(kApplyMessage,
                                              orbitkit::Value(Ref<orbitkit::Object>(this)));
      }
    }
    if (mark != nullptr && !outsideCodeRan)
      *mark = true;
    else
      MarkJudged(rigidRef);
  }
}

void Vrell::RigidbodieCollectionClean() {
  if (!rigidbodyCollection) rigidbodyCollection.emplace();
  auto& marks = *rigidbodyCollection;
  if (marks.empty()) return;
  // A collider's attached body is a live body or the empty handle, which has no entry.
  const auto reset = [&marks](const Ref<Collider>& ref) {
    const Collider* coll = ref.Get();
    if (coll == nullptr) return;
    if (bool* mark = marks.find_value(coll->AttachedRigidbody())) *mark = false;
  };
  // Over each array's whole length; entries no query has written since it was made are empty
  // and are not visited.
  const std::size_t colliders = std::min(colliderListState_.filled, colliderList.size());
  for (std::size_t i = 0; i < colliders; ++i)
    reset(colliderList[i]);
  const std::size_t hits = std::min(raycastHitListState_.filled, raycastHitList.size());
  for (std::size_t i = 0; i < hits; ++i)
    reset(raycastHitList[i].collider);
}

bool Vrell::RigidbodieCollectionValidate(Rigidbody& rigid) const {
  return !Judged(Ref<Rigidbody>(rigid));
}

void Vrell::RigidbodieCollectionUpdate(Rigidbody& rigid) {
  MarkJudged(Ref<Rigidbody>(rigid));
}

}  // namespace Vrellmoor
