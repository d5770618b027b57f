#pragma once
// Colliders: the shapes of the 3D world. A collider belongs to the nearest body on its object
// or its ancestors (AttachedRigidbody); without one it is static. A trigger collider never
// pushes anything: it raises overlap moments instead of contacts.
//
// Sizes are in the object's local space and scale with its lossy scale: a sphere's radius by
// the largest absolute scale component, a box by each axis, a capsule's radius by the larger of
// the two cross-axis scales and its height by the scale along its axis. The simulation and the
// queries take each scaled size within the limits of platform/scene/limits.hpp: below
// limits::kMinExtent it is raised to that; beyond limits::kMaxExtent, or not finite, it is held
// at the nearest size allowed, with an error naming the object. An object placed beyond
// ±limits::kMaxCoordinate (or at a pose that is not finite) is kept where it last was, with an
// error.
//
// A collider is in the world while it is enabled and its object is active in the hierarchy;
// leaving (disable, deactivation, destroy) takes it out of queries at once.

#include <vector>

#include "platform/physics3d/geometry.hpp"
#include "platform/physics3d/physics_material.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

class Rigidbody;
class PhysicsWorld3D;
namespace detail3d {
struct ColliderNode;
class World;
}  // namespace detail3d

class Collider : public Component {
 public:
  static void Describe(TypeBuilder<Collider>& t);

  bool IsTrigger() const { return isTrigger_; }
  void IsTrigger(bool trigger);
  // The shared physics material, or none (default friction and bounciness).
  Ref<PhysicsMaterial> SharedMaterial() const { return material_; }
  void SharedMaterial(Ref<PhysicsMaterial> material) {
    material_ = material;
    PhysicsMaterial::NoteChange();
  }

  // World bounds of the shape at its object's current pose; an empty box at the origin while
  // the collider is outside the world.
  Aabb Bounds() const;
  // The body on this object or its nearest ancestor that is in the world, or none.
  Ref<Rigidbody> AttachedRigidbody() const {
    // In the world, with no collider waiting for the world to sync it: the body the world
    // attached it to (inline: queries' callers ask this for every result).
    if (node_ != nullptr && pendingColliders_->empty()) return attachedBody_;
    return FindAttachedRigidbody();
  }
  // The same as a pointer, for loops that visit many colliders (a field's step): valid until
  // something changes the scene.
  Rigidbody* AttachedBody() const {
    if (node_ != nullptr && pendingColliders_->empty()) return attachedPointer_;
    return FindAttachedBody();
  }
  // The point of the collider nearest to `point` (itself when inside), at the current pose.
  Vec3f ClosestPoint(const Vec3f& point) const;

  // The shape with the collider's object placed at `position` / `rotation` (its scale kept).
  geometry::Shape ShapeAt(const Vec3f& position, const Quatf& rotation) const;
  geometry::Shape WorldShape() const;
  virtual geometry::ShapeKind Kind() const = 0;
  // The shape for an object at the given pose and lossy scale.
  virtual geometry::Shape ShapeAt(const Vec3f& position, const Quatf& rotation,
                                  const Vec3f& scale) const = 0;

  // The world's record of this collider while it is in the world (engine use).
  detail3d::ColliderNode* Node() const { return node_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Tells the world that a size changed.
  void ShapeChanged();

 private:
  friend class PhysicsWorld3D;
  friend class detail3d::World;
  // AttachedRigidbody when the world has to sync first, or the collider is outside it.
  Ref<Rigidbody> FindAttachedRigidbody() const;
  Rigidbody* FindAttachedBody() const;

  bool isTrigger_ = false;
  Ref<PhysicsMaterial> material_;
  detail3d::ColliderNode* node_ = nullptr;
  // Kept by the world while node_ is set: the body it attached the collider to (none: static),
  // and its list of colliders whose attachment is still to be synced.
  Ref<Rigidbody> attachedBody_;
  Rigidbody* attachedPointer_ = nullptr;  // the same
  const std::vector<detail3d::ColliderNode*>* pendingColliders_ = nullptr;
};

class SphereCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<SphereCollider>& t);
  Vec3f Center() const { return center_; }
  void Center(const Vec3f& center);
  float Radius() const { return radius_; }
  void Radius(float radius);  // negative values are taken as 0

  geometry::ShapeKind Kind() const override { return geometry::ShapeKind::Sphere; }
  using Collider::ShapeAt;
  geometry::Shape ShapeAt(const Vec3f& position, const Quatf& rotation,
                          const Vec3f& scale) const override;

 private:
  Vec3f center_{0.0f};
  float radius_ = 0.5f;
};

class BoxCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& t);
  Vec3f Center() const { return center_; }
  void Center(const Vec3f& center);
  // Full size along each local axis; negative components are taken as 0.
  Vec3f Size() const { return size_; }
  void Size(const Vec3f& size);

  geometry::ShapeKind Kind() const override { return geometry::ShapeKind::Box; }
  using Collider::ShapeAt;
  geometry::Shape ShapeAt(const Vec3f& position, const Quatf& rotation,
                          const Vec3f& scale) const override;

 private:
  Vec3f center_{0.0f};
  Vec3f size_{1.0f};
};

class CapsuleCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<CapsuleCollider>& t);
  Vec3f Center() const { return center_; }
  void Center(const Vec3f& center);
  float Radius() const { return radius_; }
  void Radius(float radius);
  // Total height, end caps included; a height below twice the radius gives a sphere.
  float Height() const { return height_; }
  void Height(float height);
  // The local axis of the height: 0 = x, 1 = y, 2 = z (other values are refused).
  int Direction() const { return direction_; }
  void Direction(int axis);

  geometry::ShapeKind Kind() const override { return geometry::ShapeKind::Capsule; }
  using Collider::ShapeAt;
  geometry::Shape ShapeAt(const Vec3f& position, const Quatf& rotation,
                          const Vec3f& scale) const override;

 private:
  Vec3f center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  std::int32_t direction_ = 1;
};

}  // namespace orbitkit
