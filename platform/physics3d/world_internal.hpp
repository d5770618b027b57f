#pragma once
// Private to platform/physics3d: the Bullet side of PhysicsWorld3D. Included only by the
// physics3d sources; nothing outside sees Bullet.

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/geometry.hpp"
#include "platform/physics3d/physics_settings.hpp"
#include "platform/physics3d/physics_types.hpp"
#include "platform/physics3d/physics_world.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/object_pairs.hpp"

namespace orbitkit::detail3d {

class World;
struct BodyNode;
class Joints3D;

// Bullet user index of a collision object: what its user pointer is. A body's third user index
// is the id of its only collider when the body has taken that collider's shape (BodyNode::solo),
// else -1 (SetSolo keeps it).
enum ObjectTag : int { kBodyObject = 1, kColliderObject = 2 };

// Broadphase groups (see World::AddObject for which pairs they allow).
enum Group : int {
  kGroupStatic = 1 << 6,
  kGroupStaticTrigger = 1 << 7,
  kGroupDynamic = 1 << 8,
  kGroupKinematic = 1 << 9,
  kGroupBodyTrigger = 1 << 10,
};

struct ColliderNode {
  // What queries read, together: a sphere's test and its result in the first cache line.
  bool trigger = false;
  int layer = 0;  // the object's layer (kept up to date by LayerChanged)
  Ref<Collider> ref;
  // In the world as simulated now (kept by World::Place). A body's only collider at its centre
  // (BodyNode::solo) is placed with the body's simulated pose, always: its centre is the body's
  // centre of mass.
  geometry::Shape placed;
  BodyNode* body = nullptr;  // none: static
  World* world = nullptr;
  Collider* collider = nullptr;

  geometry::Shape local;  // shape in its own frame (centre 0, identity rotation)
  // The shape frame in the body's centre-of-mass frame (solid body colliders: their compound
  // child transform, or identity for a body's only collider at its centre), and in the body
  // object's frame (all body colliders).
  btTransform childLocal = btTransform::getIdentity();
  btTransform offset = btTransform::getIdentity();

  Transform* transform = nullptr;
  int id = -1;            // index in World::nodesById_; stored in contact points
  std::size_t index = 0;  // in World::colliders
  bool dirty = false;
  std::unique_ptr<btConvexShape> shape;
  Vec3f localAxis{0.0f, 1.0f, 0.0f};  // capsule axis in the shape frame
  Vec3f scale{1.0f};                  // lossy scale the shape was built with
  // Own collision object: static colliders and body triggers. Solid body colliders are the
  // shape of their body instead (see BodyNode::compound).
  std::unique_ptr<btCollisionObject> object;
  // The material's friction and bounciness for contacts, kept while the stamp (the scene's
  // structure revision plus the materials' generation) stays.
  mutable std::uint64_t surfaceStamp = ~std::uint64_t{0};
  mutable float friction = 0.0f, bounciness = 0.0f;

  int Layer() const { return layer; }
};

struct BodyNode {
  // What every step reads and writes, in the first cache line.
  World* world = nullptr;
  std::unique_ptr<btRigidBody> body;
  Transform* transform = nullptr;
  // The body's only solid collider, when the body has taken its shape (it sits at the body's
  // centre, and the centre-of-mass frame is the object's frame); none when the body's shape is a
  // compound (BodyNode::compound, or the world's empty one for a body without solid colliders).
  ColliderNode* solo = nullptr;
  Ref<Rigidbody> ref;  // the Rigidbody's handle
  bool forcesPending = false;
  bool movePending = false;    // movePosition or moveRotation is set
  bool listedPending = false;  // in World::pending, at pendingAt
  bool kinematicMoved = false;
  bool triggers = false;  // trigger colliders follow the body (they come last in `colliders`)
  // The Rigidbody's settings the step reads, kept by its setters (Mirror).
  bool kinematic = false;
  bool useGravity = true;
  bool gravityDirty = true;          // the body's gravity is to be given again before the next step
  mutable bool warnedForce = false;  // a force or torque that is not finite was reported
  float drag = 0.0f, angularDrag = 0.0f;
  // A kinematic body's velocity in the last step (a moving body's velocity before the step is
  // kept beside Bullet's list of moving bodies instead: World::VelocityBeforeStep).
  Vec3f kinematicVelocity{0.0f};

  Rigidbody* rigidbody = nullptr;
  Vec3f force{0.0f}, torque{0.0f};  // mode Force, taken in from the Rigidbody before the step
  float maxAngularVelocity = 0.0f;
  std::unique_ptr<btCompoundShape> compound;  // made when first needed
  std::vector<ColliderNode*> colliders;       // solid ones in compound order, then triggers
  btTransform principal = btTransform::getIdentity();  // centre-of-mass frame in object frame
  std::size_t index = 0;                               // in World::bodies
  std::size_t pendingAt = 0;
  bool poseDirty = false;
  bool massDirty = false;
  bool listed = false;           // in World::dirtyBodies_
  bool listedKinematic = false;  // in World::kinematicBodies
  // Pending until the next step (the other modes).
  Vec3f impulse{0.0f}, velocityChange{0.0f}, acceleration{0.0f};
  Vec3f angularImpulse{0.0f}, angularVelocityChange{0.0f}, angularAcceleration{0.0f};
  std::optional<Vec3f> movePosition;
  std::optional<Quatf> moveRotation;

  bool Kinematic() const { return kinematic; }
  // Triggers come last in the list.
  void NoteTriggers() { triggers = !colliders.empty() && colliders.back()->trigger; }
  // Sets `solo` and the body's note of it for queries.
  void SetSolo(ColliderNode* n) {
    solo = n;
    body->setUserIndex3(n != nullptr ? n->id : -1);
  }
  void Mirror(const Rigidbody& rb) {
    kinematic = rb.IsKinematic();
    if (useGravity != rb.UseGravity()) gravityDirty = true;
    useGravity = rb.UseGravity();
    drag = rb.Drag();
    angularDrag = rb.AngularDrag();
    maxAngularVelocity = rb.MaxAngularVelocity();
    Mirrored();
  }
  // The step takes in what changed: the body's gravity, its drags (physics_world.cpp).
  void Mirrored();
  // Pose of the object origin as simulated (a body with its collider's shape has its object's
  // frame as its centre-of-mass frame).
  btTransform ObjectPose() const {
    return solo != nullptr ? body->getWorldTransform()
                           : body->getWorldTransform() * principal.inverse();
  }
  // Queued for the next step. Finite forces in mode Force, the push of every field, take the
  // inline path; the rest (other modes, refusals with their log line) the full one.
  // (Forces and torques in mode Force gather in the Rigidbody, with every push of a field; the
  // world takes them in before the step, TakePushes.)
  void AddForce(const Vec3f& v, ForceApplyMode mode) {
    if (mode != ForceApplyMode::Force || !AllFinite(v)) return AddForceChecked(v, mode);
    rigidbody->PushForce(v);
  }
  void AddTorque(const Vec3f& v, ForceApplyMode mode) {
    if (mode != ForceApplyMode::Force || !AllFinite(v)) return AddTorqueChecked(v, mode);
    rigidbody->PushTorque(v);
  }
  // A MovePosition or MoveRotation is set: the body is moved before the next step.
  void QueueMove();
  void AddForceChecked(const Vec3f& v, ForceApplyMode mode);
  void AddTorqueChecked(const Vec3f& v, ForceApplyMode mode);
  // Whether every component is finite: the sum of finite numbers is finite unless it overflows,
  // and an infinite or NaN component makes it infinite or NaN; only then are they tested one by
  // one (a sum that overflows from finite components is no refusal).
  static bool AllFinite(const Vec3f& v) {
    if (std::isfinite(v.x + v.y + v.z)) [[likely]]
      return true;
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
  }
  // False when `v` has an infinite or NaN component (an error in the log, once per body).
  bool Finite(const Vec3f& v, const char* what) const;
};

inline btVector3 ToBt(const Vec3f& v) {
  return btVector3(v.x, v.y, v.z);
}
inline Vec3f ToGlm(const btVector3& v) {
  return Vec3f(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const Quatf& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quatf ToGlm(const btQuaternion& q) {
  return Quatf(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(const Vec3f& p, const Quatf& q) {
  return btTransform(ToBt(q), ToBt(p));
}
inline ColliderNode* NodeOf(const btCollisionShape* shape) {
  return shape ? static_cast<ColliderNode*>(shape->getUserPointer()) : nullptr;
}

// A touching or overlapping pair, with its first collider the one of lower identity. Its
// contact points (as seen from a) are `count` points from `first` of the list that holds it
// (EventList::points).
struct PairState {
  PairKey key;
  Ref<Collider> a, b;
  Ref<Rigidbody> bodyA, bodyB;
  bool trigger = false;
  Vec3f velocityA{0.0f}, velocityB{0.0f};
  std::uint32_t first = 0, count = 0;
};

struct PairEvent {
  PairPhase phase;
  PairState pair;
};

// The moments of one kind a step raises, with their contact points. Its storage is kept from
// step to step, so a warmed-up step allocates nothing for them.
struct EventList {
  std::vector<PairEvent> events;
  std::vector<Contact3D> points;
  void Clear() {
    events.clear();
    points.clear();
  }
};

class World {
 public:
  World(PhysicsWorld3D& owner, Scene& scene);
  ~World();

  Scene& scene;
  PhysicsWorld3D& owner;
  PhysicsSettings3D& settings;

  // Bullet.
  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  std::unique_ptr<btOverlapFilterCallback> filter;
  std::unique_ptr<Joints3D> joints;  // the joint components' constraints (joints3d.cpp)
  Joints3D& Joints() { return *joints; }

  // The shape of bodies without solid colliders (shared: it is never changed).
  btCompoundShape emptyShape{false, 0};
  // Records (each node knows its index; removal swaps the last one in).
  std::vector<std::unique_ptr<BodyNode>> bodies;
  std::vector<std::unique_ptr<ColliderNode>> colliders;
  std::vector<ColliderNode*> nodesById;
  std::vector<int> freeIds;
  struct Watched {
    BodyNode* body = nullptr;
    std::vector<ColliderNode*> colliders;
  };
  std::unordered_map<const Transform*, Watched> watched;
  std::vector<ColliderNode*> dirtyColliders;
  std::vector<BodyNode*> dirtyBodies;
  // Kinematic bodies: Bullet keeps them out of its list of moving bodies (they have no mass).
  std::vector<BodyNode*> kinematicBodies;
  // Bodies with work for the next step beyond what every moving body gets (a move, forces, their
  // gravity given again): the step visits only these (MarkPending).
  std::vector<BodyNode*> pending;
  std::uint64_t matrixRevision = 0;
  // Whether dirtyColliders, dirtyBodies or a new layer matrix wait to be synced, for Sync and
  // the bodies' pushes: kWaiting wherever a list gains an entry, NoteSyncState where it loses
  // one.
  SyncView syncView;
  // Bodies pushed in mode Force since the last step (a body that left and came back may be
  // listed twice; the first takes its pushes).
  std::vector<Ref<Rigidbody>> pushed;
  Vec3f gravity{0.0f};  // as last given to the bodies
  IgnoredPairs ignored;

  // The scene is being torn down (SceneClosing): the cached pairs are gone, and leaving
  // bodies and colliders skip the work only later steps would need.
  bool closing = false;

  // Contacts: this step's pairs (in manifold order) and the last step's.
  StepPairs<PairState> current, previous;
  PairIndex currentIndex, previousIndex;  // their places in current and previous, by key
  struct PointOf {
    std::uint32_t pair;  // index in current.States()
    Contact3D point;
  };
  std::vector<PointOf> stepPoints;  // while collecting, in manifold order
  // This step's points, by pair, while collecting (then contactEvents' points).
  std::vector<Contact3D> pairPoints;
  EventList overlapEvents, contactEvents;
  std::vector<EventList> spareEvents;  // storage Dispatch lends (see Dispatch)

  // Query scratch (kept to avoid allocation per query).
  btNodeStack stack;
  std::vector<RayHit3D> hits;
  std::vector<Ref<Collider>> found;
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver epa;
  std::optional<btCapsuleShape> queryCapsule;
  std::optional<btBoxShape> queryBox;

  // Records.
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  void BodySettingsChanged(BodyNode& b);
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void ColliderChanged(Collider& c);
  BodyNode* FindBody(const Collider& c) const;
  void Attach(ColliderNode& n, BodyNode* body);
  void Detach(ColliderNode& n);
  // Sets the body of `n` (none: static) and the collider's copy of it.
  static void SetBody(ColliderNode& n, BodyNode* body);
  void BuildShape(ColliderNode& n);
  // Children, centre of mass, inertia and placement from the colliders' current poses.
  void RebuildBody(BodyNode& b, bool cleanPairs);
  // The compound of a body with `solids` solid colliders (the first ones of its list) that
  // cannot take the shape of one: its children, principal frame and inertia.
  void BuildCompound(BodyNode& b, std::size_t solids, float mass, btVector3& inertia);
  void PlaceBody(BodyNode& b);  // body at its transform's pose
  void PlaceTriggers(BodyNode& b);
  btTransform ShapeFrame(const ColliderNode& n) const;  // world frame from the transform
  btTransform OffsetInBody(const ColliderNode& n, const BodyNode& b) const;
  void Watch(Transform& t, BodyNode* b, ColliderNode* n);
  void Unwatch(Transform& t, BodyNode* b, ColliderNode* n);
  void LayerChanged(Transform& t);
  void MarkDirty(BodyNode& b);
  void MarkPending(BodyNode& b);
  void Unpend(BodyNode& b);  // in constant time (the list's order does not matter)
  // Brings pending changes into the simulation; nearly free when there are none (queries and
  // body reads call it every time).
  void Sync() {
    if (!syncView.Synced()) SyncPending();
  }
  void NoteSyncState() {
    const bool waiting = !dirtyColliders.empty() || !dirtyBodies.empty();
    syncView.taken = waiting ? SyncView::kWaiting : matrixRevision;
  }
  void SyncPending();
  void SyncCollider(ColliderNode& n);
  void AddObject(btCollisionObject& o, int group);
  void CleanPairs(btCollisionObject& o);
  void CleanAllPairs();
  void WakeTouching(const btCollisionObject& o);
  int GroupMask(int group) const;

  // Filters.
  bool Pairable(const ColliderNode& a, const ColliderNode& b) const;
  // Whether every pair of layers collides and no pair of colliders is ignored: then the
  // broadphase groups alone decide which pairs are made, and the filter reads no record.
  bool GroupsDecide() const;
  mutable std::uint64_t groupsRevision = ~std::uint64_t{0};  // of the matrix, for allLayers
  mutable bool allLayers = true;

  // Step.
  void Simulate(float dt);
  void TakePushes();
  void ApplyPending(BodyNode& b, float dt, bool gravityChanged);  // a body of `pending`
  void ApplyMove(BodyNode& b);
  void WriteBack();                                    // every body
  void WriteBack(btRigidBody* const* run, int count);  // a run of Bullet's moving bodies
  void WriteBack(BodyNode& b);
  void CollectPairs();
  void GroupPoints();
  void Dispatch(EventList& events);
  void Closing();

  // Queries.
  bool Accepts(const ColliderNode& n, LayerBits mask, QueryTriggerInteraction q) const;
  // Records the collider's world shape for queries, its shape frame being `frame`.
  static void Place(ColliderNode& n, const btTransform& frame);
  // The same with the rotation of `frame` given.
  static void Place(ColliderNode& n, const btTransform& frame, const btQuaternion& rotation);
  // Place for a collider whose shape has not changed since it was last placed: only its pose.
  static void Move(ColliderNode& n, const btTransform& frame, const btQuaternion& rotation);
  static btTransform FrameOf(const ColliderNode& n) {
    return ToBt(n.placed.center, n.placed.rotation);
  }
  void PlaceSolids(BodyNode& b);
  // Gives the step the body's spin limit and drags (after it enters the world and when they
  // change).
  void SpinLimitChanged(BodyNode& b);
  // The linear velocity the body had before the last step, its forces given (the relative
  // velocity of contact reports).
  Vec3f VelocityBeforeStep(const BodyNode& b) const;
  template <class F>
  void ForEachInBox(const Vec3f& min, const Vec3f& max, F&& f);
  // Objects whose broadphase bounds meet the sphere (a sphere's box holds twice its volume, so
  // this skips about half the objects a box test would hand over).
  template <class F>
  void ForEachInSphere(const Vec3f& center, float radius, F&& f);
  template <class F>
  void ForEachOnRay(const Vec3f& from, const Vec3f& to, F&& f);
  template <class F>
  void ForEachCollider(const btCollisionObject& o, F&& f);
  bool GjkOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b,
                  const btTransform& tb);
};

}  // namespace orbitkit::detail3d
