/*
 * Ties 3D colliders to the physics world and turns their local settings into world-space shapes.
 * Setters store a value and call ShapeChanged, which tells the world only while node_ is set; out
 * of the world the fields alone carry the change. Each kind's three-argument ShapeAt applies
 * centre, rotation and scale, and WorldShape, Bounds and ClosestPoint all get their geometry
 * through it.
 */
#include "platform/physics3d/collider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics3d/world_internal.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/log.hpp"
#include "platform/scene/scene.hpp"

namespace orbitkit {
namespace {

float MaxAbs(const Vec3f& v) {
  return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

// Fills in the part common to all kinds; the caller adds the extents. The centre is scaled, then
// rotated, then moved: centre (1, 0, 0) with scale (2, 1, 1), a 90 degree turn about z and
// position (5, 0, 0) lands at (5, 2, 0). The scale keeps its sign here, so a negative one mirrors
// the offset.
geometry::Shape Placed(geometry::ShapeKind kind, const Vec3f& center, const Vec3f& position,
                       const Quatf& rotation, const Vec3f& scale) {
  geometry::Shape s;
  s.kind = kind;
  s.rotation = rotation;
  s.center = position + rotation * (center * scale);
  return s;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Collider

void Collider::Describe(TypeBuilder<Collider>& t) {
  t.Name("Collider");
  t.Field("isTrigger", &Collider::isTrigger_);
  t.Field("material", &Collider::material_);
}

void Collider::OnEnable() {
  GetScene().System<PhysicsWorld3D>().Add(*this);
}

void Collider::OnDisable() {
  // Leaves through the world that holds the node, without looking it up in the scene; with no node
  // there is nothing to remove.
  if (node_) node_->world->owner.Remove(*this);
}

void Collider::OnDestroy() {
  // Does not ask for node_, so a collider already out of the world is forgotten too.
  if (PhysicsWorld3D* w = GetScene().FindSystem<PhysicsWorld3D>()) w->Forget(*this);
}

void Collider::ShapeChanged() {
  if (node_) node_->world->ColliderChanged(*this);
}

void Collider::IsTrigger(bool trigger) {
  // Setting the same value again must not make the world handle a change.
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

geometry::Shape Collider::ShapeAt(const Vec3f& position, const Quatf& rotation) const {
  // The caller's rotation may not be of unit length, and rotating a vector by such a quaternion
  // would distort the offset. The scale is still the object's current one.
  return ShapeAt(position, glm::normalize(rotation), GetTransform().LossyScale());
}

geometry::Shape Collider::WorldShape() const {
  const Transform& t = GetTransform();
  return ShapeAt(t.Position(), t.Rotation(), t.LossyScale());
}

Aabb Collider::Bounds() const {
  // Out of the world the box is a default Aabb, although WorldShape and ClosestPoint still work
  // there.
  if (node_ == nullptr) return Aabb{};
  return geometry::Bounds(WorldShape());
}

namespace {
// Outside the world: the body the collider would join.
Ref<Rigidbody> BodyToJoin(const Collider& c) {
  // Starts at the collider's own object and climbs to the root, so the nearest body wins. A
  // Rigidbody without a node is passed over, and the search goes on to the parents.
  for (const Transform* t = &c.GetTransform(); t != nullptr; t = t->Parent())
    for (const Ref<Rigidbody>& rb : t->GetGameObject().GetComponents<Rigidbody>())
      if (rb->Node() != nullptr) return rb;
  return nullptr;
}
}  // namespace

Rigidbody* Collider::FindAttachedBody() const {
  return FindAttachedRigidbody().Get();
}

Ref<Rigidbody> Collider::FindAttachedRigidbody() const {
  if (node_ == nullptr) return BodyToJoin(*this);
  // Lets the world catch up with pending changes before the body is read. node_ is tested again
  // afterwards, and a collider without a body gives an empty Ref.
  node_->world->Sync();
  return node_ && node_->body ? Ref<Rigidbody>(node_->body->rigidbody) : Ref<Rigidbody>();
}

Vec3f Collider::ClosestPoint(const Vec3f& point) const {
  return geometry::ClosestPoint(WorldShape(), point);
}

// ---------------------------------------------------------------------------------------------
// Sphere, box, capsule

void SphereCollider::Describe(TypeBuilder<SphereCollider>& t) {
  t.Name("SphereCollider");
  t.Base<Collider>();
  t.Field("center", &SphereCollider::center_).Numbers(NumberRule::Coordinate);
  t.Field("radius", &SphereCollider::radius_).Numbers(NumberRule::Extent);
}

void SphereCollider::Center(const Vec3f& center) {
  center_ = center;
  ShapeChanged();
}
void SphereCollider::Radius(float radius) {
  radius_ = std::max(radius, 0.0f);
  ShapeChanged();
}

geometry::Shape SphereCollider::ShapeAt(const Vec3f& position, const Quatf& rotation,
                                        const Vec3f& scale) const {
  geometry::Shape s = Placed(Kind(), center_, position, rotation, scale);
  // A sphere stays a sphere under uneven scale by taking the largest factor: radius 0.5 with scale
  // (1, -3, 2) gives 1.5. The radius is limited again because the described field can be filled
  // without the setter.
  s.radius = std::max(radius_, 0.0f) * MaxAbs(scale);
  return s;
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
  t.Name("BoxCollider");
  t.Base<Collider>();
  t.Field("center", &BoxCollider::center_).Numbers(NumberRule::Coordinate);
  t.Field("size", &BoxCollider::size_).Numbers(NumberRule::Extent);
}

void BoxCollider::Center(const Vec3f& center) {
  center_ = center;
  ShapeChanged();
}
void BoxCollider::Size(const Vec3f& size) {
  size_ = glm::max(size, Vec3f(0.0f));
  ShapeChanged();
}

geometry::Shape BoxCollider::ShapeAt(const Vec3f& position, const Quatf& rotation,
                                     const Vec3f& scale) const {
  geometry::Shape s = Placed(Kind(), center_, position, rotation, scale);
  // Scales each axis on its own and ignores mirroring: size (2, 4, 1) with scale (1, -0.5, 3)
  // gives half extents (1, 1, 1.5).
  s.halfExtents = 0.5f * glm::max(size_, Vec3f(0.0f)) * glm::abs(scale);
  return s;
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& t) {
  t.Name("CapsuleCollider");
  t.Base<Collider>();
  t.Field("center", &CapsuleCollider::center_).Numbers(NumberRule::Coordinate);
  t.Field("radius", &CapsuleCollider::radius_).Numbers(NumberRule::Extent);
  t.Field("height", &CapsuleCollider::height_).Numbers(NumberRule::Extent);
  t.Field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::Center(const Vec3f& center) {
  center_ = center;
  ShapeChanged();
}
void CapsuleCollider::Radius(float radius) {
  radius_ = std::max(radius, 0.0f);
  ShapeChanged();
}
void CapsuleCollider::Height(float height) {
  height_ = std::max(height, 0.0f);
  ShapeChanged();
}
void CapsuleCollider::Direction(int axis) {
  // A wrong axis is refused and the old direction stays, whereas negative lengths are raised to 0.
  if (axis < 0 || axis > 2) {
    Log::Error("CapsuleCollider on '{}': direction {} is not 0 (x), 1 (y) or 2 (z)",
               GetGameObject().Name(), axis);
    return;
  }
  direction_ = axis;
  ShapeChanged();
}

geometry::Shape CapsuleCollider::ShapeAt(const Vec3f& position, const Quatf& rotation,
                                         const Vec3f& scale) const {
  // A stored direction outside 0..2 (bad scene data) falls back to y.
  const int axis = direction_ >= 0 && direction_ <= 2 ? direction_ : 1;
  geometry::Shape s = Placed(Kind(), center_, position, rotation, scale);
  const Vec3f a = glm::abs(scale);
  // The remainder picks the two axes across the capsule, for example 0 and 1 when axis is 2; the
  // larger factor keeps the cross-section round.
  const float cross = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
  s.radius = std::max(radius_, 0.0f) * cross;
  const float height = std::max(height_, 0.0f) * a[axis];
  // The height includes both round caps, so this is the distance from the centre to each cap's
  // centre. Height 2 and radius 0.5 along y with scale (1, 3, 2) give radius 1, height 6 and half
  // height 2. A capsule shorter than its diameter gets 0 and becomes a sphere.
  s.halfHeight = std::max(0.5f * height - s.radius, 0.0f);
  Vec3f local(0.0f);
  local[axis] = 1.0f;
  // The direction in world space, of unit length as long as the rotation is.
  s.axis = rotation * local;
  return s;
}

}  // namespace orbitkit
