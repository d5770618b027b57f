/*
 * Gives game code static calls for physics queries and settings and passes them on to the objects
 * that do the work. Spatial queries go to the active physics world, gravity, trigger and layer
 * settings to a service of the current engine, and ignored collider pairs to the world of the
 * first collider's scene. Queries that return several results come in two forms: one fills a new
 * vector, the other writes to the caller's span and returns an int. Layer pairs are kept as
 * symmetric bit masks with a revision count, and a ray hit finds its body and transform through
 * its collider when asked.
 */
#include "platform/physics3d/physics.hpp"

#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/physics_settings.hpp"
#include "platform/physics3d/physics_world.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/active_system.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/log.hpp"

namespace orbitkit {

// ---------------------------------------------------------------------------------------------
// Settings

void PhysicsSettings3D::IgnoreLayerCollision(int a, int b, bool ignore) {
  // Both layers are checked before anything is written, so an error leaves masks and revision as
  // they were. The range also keeps the shift below within 32 bits.
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::Error("IgnoreLayerCollision: layers {} and {} must both lie in 0..31", a, b);
    return;
  }
  const auto set = [&](int from, int to) {
    auto& mask = layerMasks_[static_cast<std::size_t>(from)];
    // Each layer has a mask with one bit per partner. Ignoring 3 and 5 clears bit 5 in mask 3 and
    // bit 3 in mask 5; both must change so that the answer does not depend on the order asked.
    // Equal layers write the same bit twice.
    const std::uint32_t bit = 1u << to;
    mask = ignore ? (mask & ~bit) : (mask | bit);
  };
  set(a, b);
  set(b, a);
  // Counts every accepted call, even one that leaves the masks as they were.
  ++revision_;
}

// ---------------------------------------------------------------------------------------------
// Hits

Ref<Rigidbody> RayHit3D::GetRigidbody() const {
  // The collider may be gone by the time the hit is read; the result is then an empty reference.
  Collider* c = collider.Get();
  return c ? c->AttachedRigidbody() : Ref<Rigidbody>();
}

Ref<Transform> RayHit3D::GetTransform() const {
  Collider* c = collider.Get();
  if (c == nullptr) return nullptr;
  // The body's transform wins over the collider's own, so a hit on a collider that sits on a child
  // object reports the object that carries the rigidbody.
  if (Rigidbody* rb = c->AttachedRigidbody().Get()) return &rb->GetTransform();
  return &c->GetTransform();
}

// ---------------------------------------------------------------------------------------------
// Physics

PhysicsWorld3D& Physics::World() {
  // Looked up on each call, not stored, so a change of the active world is picked up by the next
  // query.
  return ActiveSystem<PhysicsWorld3D>::Get();
}

PhysicsSettings3D& Physics::Settings() {
  return Engine::Current().Service<PhysicsSettings3D>();
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vec3f& center, float radius,
                                                  LayerBits layerMask, Trigger triggers) {
  std::vector<Ref<Collider>> out;
  World().OverlapSphere(center, radius, layerMask, triggers, out);
  return out;
}

int Physics::OverlapSphereNonAlloc(const Vec3f& center, float radius,
                                   std::span<Ref<Collider>> results, LayerBits layerMask,
                                   Trigger triggers) {
  // Passing the span picks the world's overload that returns an int; no vector is made here.
  return World().OverlapSphere(center, radius, layerMask, triggers, results);
}

std::vector<Ref<Collider>> Physics::OverlapBox(const Vec3f& center, const Vec3f& halfExtents,
                                               const Quatf& orientation, LayerBits layerMask,
                                               Trigger triggers) {
  std::vector<Ref<Collider>> out;
  World().OverlapBox(center, halfExtents, orientation, layerMask, triggers, out);
  return out;
}

int Physics::OverlapBoxNonAlloc(const Vec3f& center, const Vec3f& halfExtents,
                                std::span<Ref<Collider>> results, const Quatf& orientation,
                                LayerBits layerMask, Trigger triggers) {
  // The orientation follows the results in this signature but precedes them in the world's call.
  return World().OverlapBox(center, halfExtents, orientation, layerMask, triggers, results);
}

std::vector<RayHit3D> Physics::CapsuleCastAll(const Vec3f& point1, const Vec3f& point2,
                                              float radius, const Vec3f& direction,
                                              float maxDistance, LayerBits layerMask,
                                              Trigger triggers) {
  std::vector<RayHit3D> out;
  World().CapsuleCastAll(point1, point2, radius, direction, maxDistance, layerMask, triggers, out);
  return out;
}

int Physics::CapsuleCastNonAlloc(const Vec3f& point1, const Vec3f& point2, float radius,
                                 const Vec3f& direction, std::span<RayHit3D> results,
                                 float maxDistance, LayerBits layerMask, Trigger triggers) {
  return World().CapsuleCastAll(point1, point2, radius, direction, maxDistance, layerMask, triggers,
                                results);
}

std::vector<RayHit3D> Physics::RaycastAll(const Vec3f& origin, const Vec3f& direction,
                                          float maxDistance, LayerBits layerMask,
                                          Trigger triggers) {
  // Hits come back in the order in which the world wrote them; nothing is sorted here.
  std::vector<RayHit3D> out;
  World().RaycastAll(origin, direction, maxDistance, layerMask, triggers, out);
  return out;
}

int Physics::RaycastNonAlloc(const Vec3f& origin, const Vec3f& direction,
                             std::span<RayHit3D> results, float maxDistance, LayerBits layerMask,
                             Trigger triggers) {
  return World().RaycastAll(origin, direction, maxDistance, layerMask, triggers, results);
}

bool Physics::Raycast(const Vec3f& origin, const Vec3f& direction, RayHit3D& hit, float maxDistance,
                      LayerBits layerMask, Trigger triggers) {
  return World().Raycast(origin, direction, maxDistance, layerMask, triggers, hit);
}

bool Physics::Raycast(const Vec3f& origin, const Vec3f& direction, float maxDistance,
                      LayerBits layerMask, Trigger triggers) {
  // Runs the same query as the overload above and drops the hit, so both agree on whether
  // something was struck.
  RayHit3D hit;
  return World().Raycast(origin, direction, maxDistance, layerMask, triggers, hit);
}

Vec3f Physics::ClosestPoint(const Vec3f& point, const Collider& collider, const Vec3f& position,
                            const Quatf& rotation) {
  // Uses the pose passed in, not the collider's present one, so a placement can be tested without
  // moving the object. No physics world is involved.
  return geometry::ClosestPoint(collider.ShapeAt(position, rotation), point);
}

Vec3f Physics::Gravity() {
  return Settings().Gravity();
}
void Physics::Gravity(const Vec3f& gravity) {
  Settings().Gravity(gravity);
}
bool Physics::QueriesHitTriggers() {
  return Settings().QueriesHitTriggers();
}
void Physics::QueriesHitTriggers(bool hit) {
  Settings().QueriesHitTriggers(hit);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  // The scene is taken from the first collider alone, so both should belong to the same one.
  a.GetScene().System<PhysicsWorld3D>().IgnoreCollision(a, b, ignore);
}
bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
  const PhysicsWorld3D* w = a.GetScene().FindSystem<PhysicsWorld3D>();
  // A scene without a physics world has no ignored pairs, so the answer is false.
  return w != nullptr && w->GetIgnoreCollision(a, b);
}
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  Settings().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  // Layers outside 0..31 count as not ignored and log nothing here, while the setter logs an error
  // for them.
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
  // The settings answer whether layers collide and this call whether they are ignored, hence the
  // negation.
  return !Settings().LayersCollide(layer1, layer2);
}

}  // namespace orbitkit
