/*
 * Runs one physics query at the origin and pushes the bodies behind its results. Each public query
 * function passes its results and their count to a loop, which looks up the body of each collider
 * and applies a force to it. The loop returns the count unchanged, so a collider without a body
 * still counts as found. FoundCounters turns such a count into benchmark counters.
 */
#include "bench/support/baselines.hpp"

#include "bench/support/layout.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace orbitkit::bench {
namespace {

constexpr Vec3f kOrigin{0.0f};
constexpr Vec2f kOrigin2D{0.0f};
constexpr auto kNoTriggers = QueryTriggerInteraction::Ignore;

// The force points away from the origin and grows with distance: a body at (3, 0, 0) gets 10 * 3 =
// 30 along +x. Null references and colliders without a body are skipped, and a body found through
// two colliders is pushed twice.
void Push(const Ref<Collider>& found) {
  const Collider* c = found.Get();
  if (c == nullptr) return;
  Rigidbody* body = c->AttachedBody();
  if (body == nullptr) return;
  body->AddForceAtPosition(kPower * (body->GetTransform().Position() - kOrigin), kOrigin,
                           ForceApplyMode::Force);
}

void Push2D(const Ref<Collider2D>& found) {
  const Collider2D* c = found.Get();
  if (c == nullptr) return;
  Rigidbody2D* body = c->AttachedBody();
  if (body == nullptr) return;
  // The transform is 3D, so z is dropped before the offset is taken in the plane.
  const Vec3f p = body->GetTransform().Position();
  body->AddForceAtPosition(kPower * (Vec2f(p.x, p.y) - kOrigin2D), kOrigin2D,
                           ForceApplyMode2D::Force);
}

template <class Hits>
int PushAll(const Hits& hits, int count) {
  // Reads the first `count` entries only; the rest of a reused buffer does not belong to this
  // query. The count must not exceed the size of `hits`.
  for (int i = 0; i < count; ++i) {
    // Chosen at compile time: cast hits carry their collider in a member, while overlap results
    // are the collider references themselves. The branch not taken is discarded, so one loop
    // serves both.
    if constexpr (requires { hits[0].collider; })
      Push(hits[static_cast<std::size_t>(i)].collider);
    else
      Push(hits[static_cast<std::size_t>(i)]);
  }
  return count;
}

template <class Hits>
int PushAll2D(const Hits& hits, int count) {
  for (int i = 0; i < count; ++i) {
    if constexpr (requires { hits[0].collider; })
      Push2D(hits[static_cast<std::size_t>(i)].collider);
    else
      Push2D(hits[static_cast<std::size_t>(i)]);
  }
  return count;
}

}  // namespace

int SphereAndPush(float radius, std::span<Ref<Collider>> buffer) {
  return PushAll(buffer,
                 Physics::OverlapSphereNonAlloc(kOrigin, radius, buffer, kAllLayers, kNoTriggers));
}

int SphereAndPushAlloc(float radius) {
  // The results come in a new vector, so building and freeing it is part of the cost of each call.
  const std::vector<Ref<Collider>> found =
      Physics::OverlapSphere(kOrigin, radius, kAllLayers, kNoTriggers);
  return PushAll(found, static_cast<int>(found.size()));
}

int BoxAndPush(const Vec3f& halfExtents, const Quatf& rotation, std::span<Ref<Collider>> buffer) {
  return PushAll(buffer, Physics::OverlapBoxNonAlloc(kOrigin, halfExtents, buffer, rotation,
                                                     kAllLayers, kNoTriggers));
}

int RayAndPush(float length, std::span<RayHit3D> buffer) {
  return PushAll(
      buffer, Physics::RaycastNonAlloc(kOrigin, kForward, buffer, length, kAllLayers, kNoTriggers));
}

int CapsuleAndPush(float radius, float length, std::span<RayHit3D> buffer) {
  // With forward as +z, `back` is (0, 0, -1) and the direction `kOrigin - back` is (0, 0, 1), so
  // the capsule lies along its own path and starts behind the origin.
  const Vec3f back = kOrigin - kForward;
  return PushAll(buffer, Physics::CapsuleCastNonAlloc(kOrigin, back, radius, kOrigin - back, buffer,
                                                      length, kAllLayers, kNoTriggers));
}

int CircleAndPush2D(float radius, std::span<Ref<Collider2D>> buffer) {
  return PushAll2D(buffer, Physics2D::OverlapCircleNonAlloc(kOrigin2D, radius, buffer));
}

int CircleAndPushAlloc2D(float radius) {
  const std::vector<Ref<Collider2D>> found = Physics2D::OverlapCircleAll(kOrigin2D, radius);
  return PushAll2D(found, static_cast<int>(found.size()));
}

int RayAndPush2D(float length, std::span<RayHit2D> buffer) {
  return PushAll2D(buffer,
                   Physics2D::RaycastNonAlloc(kOrigin2D, Vec2f(1.0f, 0.0f), buffer, length));
}

int BoxAndPush2D(Vec2f size, float angleDegrees, std::span<RayHit2D> buffer) {
  // Direction and distance are zero, so the box is tested where it stands, but the results are
  // still cast hits rather than colliders.
  return PushAll2D(
      buffer, Physics2D::BoxCastNonAlloc(kOrigin2D, size, angleDegrees, Vec2f(0.0f), buffer, 0.0f));
}

void FoundCounters(benchmark::State& state, int found) {
  state.counters["found"] = found;
  // With nothing found there is no time per result, so the counter is left out. Otherwise the
  // inverted rate is time / (iterations * found): 1000 iterations finding 20 each in 0.01 s give
  // 0.5 microseconds.
  if (found > 0)
    state.counters["per_found"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * found,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace orbitkit::bench
