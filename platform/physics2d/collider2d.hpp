#pragma once
// The base of 2D colliders: a shape in the plane z = 0 that bodies touch and queries find.
//
// A collider belongs to the nearest Rigidbody2D on its object or an ancestor (its attached
// body); several colliders of one body, on the body's object or on child objects, stay distinct
// colliders for queries and contacts. A collider without a body is static. A collider whose body
// is disabled is out of the world with it.
//
// The shape follows its object: centre = the object's world point of `Offset` (position,
// rotation and scale apply), rotated by the object's z Euler angle, sizes scaled by the object's
// world scale in x and y. A trigger (sensor) collider never pushes anything: touching it raises
// overlap moments instead of contacts. Contacts and overlaps need a dynamic body on one side.
// The simulation keeps a contact margin of 1 cm around boxes (a box resting on a box floor sits
// about 1.5 cm above it, a circle about 0.5 cm); queries, bounds and distances use the exact
// shapes.
//
// A shape whose centre lies beyond ±limits::kMaxCoordinate, whose size after scaling passes
// limits::kMaxExtent or is not finite, or a box too small for its distance from its body's
// origin (its corners fall together in float), stays out of the world, with an error naming the
// object, until it changes.
//
// Disabling the collider, deactivating its object or destroying it takes it out of the world at
// once; enabling or re-activating puts it back.

#include "platform/physics2d/physics2d_types.hpp"
#include "platform/physics2d/physics_material2d.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

class PhysicsWorld2D;
namespace detail2d {
struct ColliderNode2D;
}

// A collider's shape in world space.
struct ColliderShape2D {
  enum class Kind { Circle, Box };
  Kind kind = Kind::Circle;
  Vec2f center{0.0f};
  float angle = 0;       // degrees about +z
  float radius = 0;      // circles
  Vec2f halfSize{0.0f};  // boxes: half the full size along the box's own axes
};

class Collider2D : public Component {
 public:
  // Sizes below this (after scaling) are raised to it: the simulation needs a shape with area.
  static constexpr float kMinimumSize = 1e-3f;

  bool IsTrigger() const { return isTrigger; }
  void IsTrigger(bool trigger);
  // None: the default surface (see PhysicsMaterial2D).
  Ref<PhysicsMaterial2D> SharedMaterial() const { return material; }
  void SharedMaterial(Ref<PhysicsMaterial2D> shared);
  // Centre of the shape in the object's local x and y.
  Vec2f Offset() const { return offset; }
  void Offset(Vec2f localOffset);

  // The shape where the object's transform puts it now.
  virtual ColliderShape2D WorldShape() const = 0;
  // World bounds: x and y from the shape; centre z = the object's world z, z extent 0.
  Aabb Bounds() const;
  // The Rigidbody2D on this object or the nearest ancestor, or none.
  Ref<Rigidbody2D> AttachedRigidbody() const;
  // The same as a pointer, for loops that visit many colliders (a field's step): valid until
  // something changes the scene.
  Rigidbody2D* AttachedBody() const;
  // True while the collider is in the simulation (enabled, active, its body if any enabled).
  bool IsSimulated() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Describe(TypeBuilder<Collider2D>& t);

 protected:
  // Centre and angle of the shape, from the transform and the offset.
  void PlaceShape(ColliderShape2D& shape) const;
  // The largest absolute world scale of x and y, and each of them.
  Vec2f WorldScale2D() const;
  // Tells the world the shape changed (rebuilt at the next step or query).
  void ShapeChanged();

 private:
  friend class PhysicsWorld2D;
  // AttachedRigidbody from the hierarchy alone (what the world syncs the fixture to).
  Ref<Rigidbody2D> FindAttachedRigidbody() const;
  bool isTrigger = false;
  Ref<PhysicsMaterial2D> material;
  Vec2f offset{0.0f};
  detail2d::ColliderNode2D* node_ = nullptr;
};

}  // namespace orbitkit
