#pragma once
// Private to the .cpp files of platform/physics2d: the Box2D side of PhysicsWorld2D.
//
// Every Rigidbody2D in the world has a BodyNode2D (its b2Body); every collider in the world has a
// ColliderNode2D (its b2Fixture, on its body's b2Body or on a static b2Body of its own). Nodes
// exist exactly while their component is registered (from its enable to its disable moment), so
// the raw pointers between nodes, components and Box2D objects never outlive what they name.

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics2d/collider2d.hpp"
#include "platform/physics2d/physics_world2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/scene/object_pairs.hpp"

namespace orbitkit {
class Physics2DSettings;
namespace detail2d {

struct BodyNode2D;
class Joints2D;

inline b2Vec2 ToB2(Vec2f v) {
  return {v.x, v.y};
}
inline Vec2f FromB2(const b2Vec2& v) {
  return {v.x, v.y};
}

// A collider's shape in the frame of the b2Body that carries it.
struct LocalShape2D {
  bool circle = true;
  b2Vec2 center{0.0f, 0.0f};
  float angle = 0;  // radians
  float radius = 0;
  b2Vec2 halfSize{0.0f, 0.0f};
  bool sensor = false;
  bool SameAs(const LocalShape2D& o) const;
};

struct ColliderNode2D {
  Collider2D* collider = nullptr;
  Ref<Collider2D> ref;  // the collider's handle (contacts name the pair by it)
  int layer = 0;  // the object's layer, for the queries (kept by PhysicsWorld2D::LayerChanged)
  BodyNode2D* body = nullptr;  // the Rigidbody2D carrying the fixture, or nullptr
  b2Body* own = nullptr;       // the static body of a collider without a Rigidbody2D
  b2Fixture* fixture = nullptr;
  LocalShape2D shape;
  bool dirty = false;
  bool surfaceDirty = false;  // friction or bounciness to refresh
  std::size_t index = 0;      // in Impl::colliders
  b2Body* Host() const;
};

struct BodyNode2D {
  Rigidbody2D* rigidbody = nullptr;
  Ref<Rigidbody2D> ref;                   // the Rigidbody2D's handle
  PhysicsWorld2D::Impl* world = nullptr;  // the world it is in
  b2Body* body = nullptr;
  std::vector<ColliderNode2D*> colliders;  // the colliders whose fixtures it carries
  bool dirty = false;
  bool movePosition = false, moveRotation = false;
  bool queued = false;  // in Impl::movers
  b2Vec2 moveTarget{0.0f, 0.0f};
  float moveAngle = 0;  // radians
  b2Vec2 savedVelocity{0.0f, 0.0f};
  float savedAngularVelocity = 0;
  // Impulses for the next step: the sum, the part given at points, their moment about the body's
  // position when given (Σ (p - position) × J), and angular impulses.
  bool impulsed = false;  // in Impl::impulsed
  b2Vec2 impulse{0.0f, 0.0f}, pointImpulse{0.0f, 0.0f};
  float impulseMoment = 0, angularImpulse = 0;
  std::size_t index = 0;  // in Impl::bodies and Impl::poses
};

// What the write-back after a step reads and writes of one body, kept in a flat list beside
// Impl::bodies (the same index), so that the pass over every body walks memory in order and
// reaches the object's transform in one hop.
struct PoseSlot2D {
  b2Body* body = nullptr;
  Transform* transform = nullptr;  // the body's object's
  b2Vec2 written{0.0f, 0.0f};      // the pose last given to (or taken from) the object
  float writtenAngle = 0;
  // The last rotation written back, and what it was worked out from (Impl::Turned).
  float turnAngle = 0;
  Quatf turnFrom{0.0f, 0.0f, 0.0f, 0.0f};
  Quatf turned{};
};

inline b2Body* ColliderNode2D::Host() const {
  return body != nullptr ? body->body : own;
}

inline Collider2D* ColliderOf(const b2Fixture* f) {
  return reinterpret_cast<ColliderNode2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer)
      ->collider;
}
inline ColliderNode2D* NodeOf(const b2Fixture* f) {
  return reinterpret_cast<ColliderNode2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Spreads contact addresses over the low bits of the result.
struct ContactMix {
  std::size_t operator()(const b2Contact* c) const noexcept {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(c) * 0x9E3779B97F4A7C15ull) >>
                                    32);
  }
};

// A touching or overlapping pair of colliders after a step, a as the one of lower identity.
struct PairState {
  PairKey key;  // trigger: a sensor on either side
  Ref<Collider2D> a, b;
  Ref<Rigidbody2D> bodyA, bodyB;
  b2Vec2 relativeVelocity{0.0f, 0.0f};  // b's velocity minus a's at the first point
  b2Vec2 normal{0.0f, 0.0f};            // from a toward b
  int pointCount = 0;
  b2Vec2 points[b2_maxManifoldPoints];
  float separations[b2_maxManifoldPoints];
};

struct PairEvent {
  PairPhase phase;
  PairState state;
};

b2BodyType ToB2(RigidbodyType2D type);
// The least mass a 2D body takes (kilograms): smaller settings are raised to it.
inline constexpr float kMinimumMass2D = 1e-4f;
// Gives the body its Rigidbody2D's mass, spread as its solid shapes say.
void ApplyMass(BodyNode2D& node);

class ContactListener2D final : public b2ContactListener, public b2ContactFilter {
 public:
  explicit ContactListener2D(PhysicsWorld2D::Impl& impl) : impl_(impl) {}
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

 private:
  PhysicsWorld2D::Impl& impl_;
};

}  // namespace detail2d

struct PhysicsWorld2D::Impl {
  explicit Impl(PhysicsWorld2D& owner);

  PhysicsWorld2D& owner;
  Physics2DSettings& settings;
  b2World world;
  detail2d::ContactListener2D listener;
  std::vector<std::unique_ptr<detail2d::BodyNode2D>> bodies;
  std::vector<detail2d::PoseSlot2D> poses;  // beside bodies
  std::vector<std::unique_ptr<detail2d::ColliderNode2D>> colliders;
  std::vector<detail2d::BodyNode2D*> dirtyBodies;
  std::vector<detail2d::ColliderNode2D*> dirtyColliders;
  std::vector<detail2d::BodyNode2D*> movers;    // bodies with a MovePosition / MoveRotation pending
  std::vector<detail2d::BodyNode2D*> impulsed;  // bodies with impulses for the next step
  std::uint64_t materialGeneration = 0;
  Vec2f gravity{0.0f};  // the world's, last taken from the settings
  IgnoredPairs ignored;
  std::unique_ptr<detail2d::Joints2D> joints;  // the joint components' b2Joints (joints2d.cpp)
  detail2d::Joints2D& Joints() { return *joints; }

  // Relative velocities measured before the solver, for this step's contacts: the first one
  // each contact gives (a time-of-impact sub-step may give another later), by contact.
  StepTable<const b2Contact*, b2Vec2, detail2d::ContactMix> preSolve;
  // The touching contacts of a step with their pair keys, while collecting (sorted by key).
  struct Touch {
    PairKey key;
    b2Contact* contact;
  };
  std::vector<Touch> touches;
  // This step's pairs (sorted by key) and the last step's.
  StepPairs<detail2d::PairState> touching, previous;
  std::vector<detail2d::PairEvent> events;
  std::vector<Ref<Component>> recipients;  // scratch of the dispatch

  // Scratch of the queries (reused, so warmed-up queries allocate nothing): the hits as found,
  // and their indices by increasing distance (ties in the order found).
  std::vector<RayHit2D> hits;
  std::vector<Ref<Collider2D>> found;  // the allocating circle query's results
  std::vector<std::pair<float, std::uint32_t>> nearest;
  void SortHits();
  template <class Out>
  std::size_t CopyHits(Out out, std::size_t limit) const;

  // Lifecycle (physics_world2d.cpp).
  void Sync();
  void SyncBody(detail2d::BodyNode2D& node);
  void SyncCollider(detail2d::ColliderNode2D& node);
  void DetachFixture(detail2d::ColliderNode2D& node);
  void UpdateMass(detail2d::BodyNode2D& node);
  void RefreshMaterials();
  void MarkDirty(detail2d::ColliderNode2D& node);
  void MarkDirty(detail2d::BodyNode2D& node);
  void QueueMove(detail2d::BodyNode2D& node);
  void QueueImpulse(detail2d::BodyNode2D& node);
  void ApplyImpulses();
  void ApplySurface(detail2d::ColliderNode2D& node);
  void WriteBack();
  static void UpdateWatch(Transform& transform);
  static void WritePose(detail2d::PoseSlot2D& slot);
  static Quatf Turned(detail2d::PoseSlot2D& slot, const Quatf& rotation);
  void ApplyMoves(float dt);
  void EndMoves();

  // Contacts (contacts2d.cpp).
  void CollectPairs();
  void FillState(detail2d::PairState& s, const PairKey& key, b2Contact& c) const;
  void Dispatch(bool sensors);
  void Deliver(const detail2d::PairEvent& event, bool sideA);

  // Queries (queries2d.cpp).
  template <class Sink>
  void CircleQuery(b2Vec2 center, float radius, LayerBits mask, QueryTriggerInteraction triggers,
                   Sink& sink);
  void CollectRay(b2Vec2 origin, b2Vec2 direction, float distance, LayerBits mask,
                  QueryTriggerInteraction triggers);
  void CollectBox(b2Vec2 center, b2Vec2 half, float angle, b2Vec2 direction, float distance,
                  LayerBits mask, QueryTriggerInteraction triggers);
  bool Accepts(const b2Fixture* fixture, LayerBits mask, QueryTriggerInteraction triggers) const;
};

}  // namespace orbitkit
