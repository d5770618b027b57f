#pragma once
// Value types of 3D queries and contacts: ray hits, contact points and contact reports.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/scene/math.hpp"
#include "platform/scene/object.hpp"
#include "platform/scene/query_trigger.hpp"

namespace orbitkit {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

// One hit of a ray or capsule cast. `normal` is the surface normal of the hit collider at
// `point`; `distance` is measured along the cast from its start. A cast that starts inside a
// collider reports it with distance 0, point = the cast's start and normal = -direction.
struct RayHit3D {
  Vec3f point{0.0f};
  Vec3f normal{0.0f};
  float distance = 0.0f;
  Ref<Collider> collider;

  // The body the hit collider is attached to, or none.
  Ref<Rigidbody> GetRigidbody() const;
  // The hit body's transform if the collider has one, else the collider's own.
  Ref<Transform> GetTransform() const;
};

// One point of a touch, as seen from `thisCollider`: `normal` points from `otherCollider`
// toward `thisCollider`; `separation` is negative while the shapes penetrate.
struct Contact3D {
  Vec3f point{0.0f};
  Vec3f normal{0.0f};
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
  float separation = 0.0f;
};

// What a contact moment tells the component about the other side of a touch.
struct ContactReport3D {
  Ref<Collider> collider;      // the other collider
  Ref<Rigidbody> rigidbody;    // the other collider's body, or none
  Ref<GameObject> gameObject;  // the other body's object if it has one, else its collider's
  // The other body's velocity minus this body's (static sides count as at rest), as it was
  // before the step's solver resolved the touch.
  Vec3f relativeVelocity{0.0f};
  // The touching points (empty at contact end).
  std::vector<Contact3D> contacts;
};

}  // namespace orbitkit
