#pragma once
// Value types of the 2D physics service: body types, query hits, contact reports and the
// separation of two colliders. 2D points and vectors are in the world plane z = 0 (metres).

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/scene/math.hpp"
#include "platform/scene/object.hpp"

namespace orbitkit {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

// How a 2D body moves: Dynamic bodies are moved by forces, gravity and contacts; Kinematic bodies
// move only by their velocity (they push dynamic bodies and are never pushed); Static bodies never
// move.
enum class RigidbodyType2D : std::int32_t { Dynamic = 0, Kinematic = 1, Static = 2 };

constexpr auto EnumEntries(RigidbodyType2D) {
  return std::array{EnumEntry<RigidbodyType2D>{RigidbodyType2D::Dynamic, "Dynamic"},
                    EnumEntry<RigidbodyType2D>{RigidbodyType2D::Kinematic, "Kinematic"},
                    EnumEntry<RigidbodyType2D>{RigidbodyType2D::Static, "Static"}};
}

// One hit of a 2D ray or box cast. Nothing hit: `collider` is none and every other field is zero.
struct RayHit2D {
  Vec2f point{0.0f};     // where the cast met the collider's surface
  Vec2f normal{0.0f};    // surface normal of the collider at `point` (unit length)
  float distance = 0;    // from the cast's origin along its direction
  float fraction = 0;    // distance / the cast's length
  Vec2f centroid{0.0f};  // where the cast shape was at the hit (the point itself for a ray)
  Ref<Collider2D> collider;

  // The collider's attached body (none when it has none, or when nothing was hit).
  Ref<Rigidbody2D> Rigidbody() const;
  // The body's transform when there is a body, else the collider's.
  Ref<Transform> GetTransform() const;
  explicit operator bool() const { return collider != nullptr; }
};

// One point of a touching pair as one side sees it: `collider` and `rigidbody` are that side's,
// `otherCollider` and `otherRigidbody` the side it touches.
struct Contact2D {
  Vec2f point{0.0f};
  Vec2f normal{0.0f};            // unit, pointing from the other collider toward this one
  float separation = 0;          // negative while the shapes overlap
  Vec2f relativeVelocity{0.0f};  // the other body's velocity minus this one's, at the point
  Ref<Collider2D> collider;
  Ref<Collider2D> otherCollider;
  Ref<Rigidbody2D> rigidbody;
  Ref<Rigidbody2D> otherRigidbody;
};

// The contact points of one report: at most two in 2D, kept inline so a report is cheap to make
// and safe to keep.
class Contact2DList {
 public:
  static constexpr std::size_t kCapacity = 2;
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const Contact2D& operator[](std::size_t i) const { return points_[i]; }
  const Contact2D* begin() const { return points_.data(); }
  const Contact2D* end() const { return points_.data() + count_; }
  void push_back(const Contact2D& c) {
    if (count_ < kCapacity) points_[count_++] = c;
  }
  void clear() { count_ = 0; }

 private:
  std::array<Contact2D, kCapacity> points_{};
  std::size_t count_ = 0;
};

// What a contact moment tells one side about the collider it touches. Handles stay safe after
// the moment (they compare equal to none once their object is destroyed).
struct ContactReport2D {
  Ref<Collider2D> collider;    // the other collider
  Ref<Rigidbody2D> rigidbody;  // its attached body, or none
  Ref<GameObject> gameObject;  // the hit object: the body's object if any, else the collider's
  // The other body's velocity minus this one's at the first contact point, as it was before the
  // solver resolved the touch (zero for bodies without velocity).
  Vec2f relativeVelocity{0.0f};
  Contact2DList contacts;  // empty in contact-end moments
};

// The minimum separation of two colliders (Physics2D::Distance).
struct ColliderDistance2D {
  Vec2f pointA{0.0f};  // on the first collider
  Vec2f pointB{0.0f};  // on the second collider
  // Distance between the two points; negative (the penetration depth) while the shapes overlap.
  float distance = 0;
  // Unit direction that moves the first collider away from the second: pointA = pointB + normal *
  // distance (for separated shapes it points from pointB toward pointA).
  Vec2f normal{0.0f};
  bool isOverlapped = false;
  bool isValid = false;
};

}  // namespace orbitkit
