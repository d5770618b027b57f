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

// The collider of a result: the circle gives colliders, the ray and the box hits that name one.
const Ref<Collider2D>& ColliderOf(const Ref<Collider2D>& coll) {
  return coll;
}
const Ref<Collider2D>& ColliderOf(const RayHit2D& hit) {
  return hit.collider;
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
  if (!colliderListState_.exists) {
    colliderList.assign(BufferLength(memoryProperties.ColliderBuffer()), nullptr);
    colliderListState_ = {true, 0};
  }
  if (!raycastHitListState_.exists) {
    raycastHitList.assign(BufferLength(memoryProperties.RaycastHitBuffer()), RayHit2D{});
    raycastHitListState_ = {true, 0};
  }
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
      Gather(
          colliderList, colliderListState_, colliderListCount, nonAlloc,
          [&](std::span<Ref<Collider2D>> out) {
            return Physics2D::OverlapCircleNonAlloc(p, size, out, mask);
          },
          [&] { return Physics2D::OverlapCircleAll(p, size, mask); });
      return JudgeResults(colliderList, colliderListCount);
    case Shape2D::Raycast: {
      const Vec2f right = InPlane(own.Right());
      Gather(
          raycastHitList, raycastHitListState_, raycastHitListCount, nonAlloc,
          [&](std::span<RayHit2D> out) {
            return Physics2D::RaycastNonAlloc(p, right, out, size, mask);
          },
          [&] { return Physics2D::RaycastAll(p, right, size, mask); });
      return JudgeResults(raycastHitList, raycastHitListCount);
    }
    case Shape2D::Box: {
      // A cast that does not move: every collider the box overlaps where it stands.
      const Vec2f fullSize = 2.0f * boxSize;
      const float angle = own.EulerAngles().z;
      const Vec2f still{0.0f, 0.0f};
      Gather(
          raycastHitList, raycastHitListState_, raycastHitListCount, nonAlloc,
          [&](std::span<RayHit2D> out) {
            return Physics2D::BoxCastNonAlloc(p, fullSize, angle, still, out, 0.0f, mask);
          },
          [&] { return Physics2D::BoxCastAll(p, fullSize, angle, still, 0.0f, mask); });
      return JudgeResults(raycastHitList, raycastHitListCount);
    }
    default:
      raycastHitListCount = 0;
      return;
  }
}

template <class Result, class Fill, class Allocate>
void Vrell2D::Gather(std::vector<Result>& list, ResultsState& state, std::int32_t& count,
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

inline bool Vrell2D::Judged(const Ref<Rigidbody2D>& rigid) const {
  if (!rigidbodyCollection) return false;
  const bool* mark = rigidbodyCollection->find_value(rigid);
  return mark != nullptr && *mark;
}

inline void Vrell2D::MarkJudged(const Ref<Rigidbody2D>& rigid) {
  if (!rigidbodyCollection) rigidbodyCollection.emplace();
  if (bool* mark = rigidbodyCollection->find_value(rigid))
    *mark = true;
  else
    rigidbodyCollection->try_emplace(rigid, true);
}

template <class Result>
void Vrell2D::JudgeResults(const std::vector<Result>& list, const std::int32_t& count) {
  Transform& own = GetTransform();
  // The count is read again before each element; an index past the array (which a handler
  // could have replaced) ends the walk.
  for (std::int32_t i = 0; i < count; ++i) {
    const auto index = static_cast<std::size_t>(i);
    if (index >= list.size()) break;
    const Ref<Collider2D> collRef = ColliderOf(list[index]);
    Collider2D* coll = collRef.Get();
    if (coll == nullptr || coll->IsTrigger()) continue;
    const Ref<Rigidbody2D> rigidRef = coll->AttachedRigidbody();
    Rigidbody2D* rigid = rigidRef.Get();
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

void Vrell2D::RigidbodieCollectionClean() {
  if (!rigidbodyCollection) rigidbodyCollection.emplace();
  auto& marks = *rigidbodyCollection;
  if (marks.empty()) return;
  // A collider's attached body is a live body or the empty handle, which has no entry.
  const auto reset = [&marks](const Ref<Collider2D>& ref) {
    const Collider2D* coll = ref.Get();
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

bool Vrell2D::RigidbodieCollectionValidate(Rigidbody2D& rigid) const {
  return !Judged(Ref<Rigidbody2D>(rigid));
}

void Vrell2D::RigidbodieCollectionUpdate(Rigidbody2D& rigid) {
  MarkJudged(Ref<Rigidbody2D>(rigid));
}

}  // namespace Vrellmoor
