/*
 * Registers 2D colliders with the physics world and turns their stored settings into world-space
 * shapes. Enabling adds a collider to PhysicsWorld2D and disabling removes it, while setters store
 * a value and report it through ShapeChanged. A WorldShape call takes centre and angle from
 * PlaceShape, then sizes the shape with WorldScale2D; Bounds builds on the result. Shapes are
 * computed from the transform on each call and not cached here, whereas the attached body is read
 * from the synced node when that is current.
 */
#include "platform/physics2d/collider2d.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics2d/box_collider2d.hpp"
#include "platform/physics2d/circle_collider2d.hpp"
#include "platform/physics2d/physics_world2d.hpp"
#include "platform/physics2d/plane2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics2d/world2d_internal.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

namespace orbitkit {

void Collider2D::Describe(TypeBuilder<Collider2D>& t) {
  t.Name("Collider2D");
  t.Field("isTrigger", &Collider2D::isTrigger);
  t.Field("material", &Collider2D::material);
  t.Field("offset", &Collider2D::offset).Numbers(NumberRule::Coordinate);
}

void Collider2D::OnEnable() {
  GetScene().System<PhysicsWorld2D>().Add(*this);
}

void Collider2D::OnDisable() {
  if (auto* world = GetScene().FindSystem<PhysicsWorld2D>()) world->Remove(*this);
}

// Leaving the simulation is OnDisable's work; this clears the collider's entries among the pairs
// set by IgnoreCollision.
void Collider2D::OnDestroy() {
  if (auto* world = GetScene().FindSystem<PhysicsWorld2D>()) world->Forget(*this);
}

void Collider2D::ShapeChanged() {
  if (node_ == nullptr) return;
  if (auto* world = GetScene().FindSystem<PhysicsWorld2D>()) world->ShapeChanged(*this);
}

void Collider2D::IsTrigger(bool trigger) {
  if (isTrigger == trigger) return;
  isTrigger = trigger;
  ShapeChanged();
}

void Collider2D::SharedMaterial(Ref<PhysicsMaterial2D> shared) {
  material = shared;
  // Set before ShapeChanged so that the report finds the surface already marked. There is no
  // equality test, so assigning the same material again marks it too.
  if (node_ != nullptr) node_->surfaceDirty = true;
  ShapeChanged();
}

void Collider2D::Offset(Vec2f localOffset) {
  offset = localOffset;
  ShapeChanged();
}

void Collider2D::PlaceShape(ColliderShape2D& shape) const {
  const Transform& t = GetTransform();
  // The offset takes the full transform: offset (1, 0) on an unrotated object at (5, 0) with scale
  // 2 puts the centre at (7, 0).
  const Vec3f c = t.TransformPoint(Vec3f(offset.x, offset.y, 0.0f));
  shape.center = {c.x, c.y};
  shape.angle = PlaneAngleRadians(t.Rotation()) * kRadToDeg;
}

Vec2f Collider2D::WorldScale2D() const {
  const Vec3f s = GetTransform().LossyScale();
  // A mirrored object has a negative scale, which must not turn sizes negative: (-2, 1) gives (2,
  // 1).
  return {std::abs(s.x), std::abs(s.y)};
}

Aabb Collider2D::Bounds() const {
  const ColliderShape2D s = WorldShape();
  Vec2f half;
  if (s.kind == ColliderShape2D::Kind::Circle) {
    half = Vec2f(s.radius);
  } else {
    const float a = s.angle * kDegToRad;
    const float c = std::abs(std::cos(a)), n = std::abs(std::sin(a));
    // Half extents of the upright box around the turned one: halves (2, 1) at 90 degrees give (1,
    // 2).
    half = {c * s.halfSize.x + n * s.halfSize.y, n * s.halfSize.x + c * s.halfSize.y};
  }
  Aabb box;
  box.center = Vec3f(s.center.x, s.center.y, GetTransform().Position().z);
  box.extents = Vec3f(half.x, half.y, 0.0f);
  return box;
}

Ref<Rigidbody2D> Collider2D::AttachedRigidbody() const {
  return AttachedBody();
}

Rigidbody2D* Collider2D::AttachedBody() const {
  // A synced fixture sits on the body the hierarchy names; whatever could change that (a move
  // in the hierarchy, a body entering or leaving) marks the node dirty first.
  if (node_ != nullptr && !node_->dirty && node_->body != nullptr) return node_->body->rigidbody;
  return FindAttachedRigidbody().Get();
}

Ref<Rigidbody2D> Collider2D::FindAttachedRigidbody() const {
  // Starts at the collider's own object, so a body there wins over one on a parent.
  for (const Transform* t = &GetTransform(); t != nullptr; t = t->Parent())
    if (Ref<Rigidbody2D> body = t->GetGameObject().GetComponent<Rigidbody2D>()) return body;
  return nullptr;
}

bool Collider2D::IsSimulated() const {
  if (node_ == nullptr) return false;
  GetScene().System<PhysicsWorld2D>().SyncTransforms();  // pending changes decide
  // Read again after the sync, since values from before it could describe a state the pending
  // changes have just ended.
  return node_ != nullptr && node_->fixture != nullptr;
}

// ---------------------------------------------------------------------------------------------

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& t) {
  t.Name("CircleCollider2D");
  t.Base<Collider2D>();
  t.Field("radius", &CircleCollider2D::radius).Numbers(NumberRule::Extent);
}

void CircleCollider2D::Radius(float value) {
  radius = std::max(0.0f, value);
  ShapeChanged();
}

ColliderShape2D CircleCollider2D::WorldShape() const {
  ColliderShape2D s;
  s.kind = ColliderShape2D::Kind::Circle;
  PlaceShape(s);
  const Vec2f scale = WorldScale2D();
  // The larger axis scale keeps the shape a circle: radius 0.5 at scale (2, 3) gives 1.5, and
  // radius 0 gives kMinimumSize.
  s.radius = std::max(std::abs(radius) * std::max(scale.x, scale.y), kMinimumSize);
  return s;
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& t) {
  t.Name("BoxCollider2D");
  t.Base<Collider2D>();
  t.Field("size", &BoxCollider2D::size).Numbers(NumberRule::Extent);
}

void BoxCollider2D::Size(Vec2f fullSize) {
  size = {std::abs(fullSize.x), std::abs(fullSize.y)};
  ShapeChanged();
}

ColliderShape2D BoxCollider2D::WorldShape() const {
  ColliderShape2D s;
  s.kind = ColliderShape2D::Kind::Box;
  PlaceShape(s);
  const Vec2f scale = WorldScale2D();
  // The minimum is halved because these are half sizes: a side of 0 becomes 0.0005 here, a full
  // side of kMinimumSize. Size (2, 4) at scale (3, 0.5) gives halves (3, 1).
  s.halfSize = {std::max(0.5f * std::abs(size.x) * scale.x, 0.5f * kMinimumSize),
                std::max(0.5f * std::abs(size.y) * scale.y, 0.5f * kMinimumSize)};
  return s;
}

}  // namespace orbitkit
