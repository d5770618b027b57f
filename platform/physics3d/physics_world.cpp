#include "platform/physics3d/physics_world.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "platform/physics3d/joints3d_internal.hpp"
#include "platform/physics3d/world_internal.hpp"
#include "platform/scene/active_system.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/limits.hpp"
#include "platform/scene/log.hpp"

namespace orbitkit {
namespace detail3d {
namespace {

// A half size (or radius) the simulation can take: at least half limits::kMinExtent, at most
// half limits::kMaxExtent. False when it had to come from beyond the largest or was not finite.
bool ClampHalf(float& half) {
  const float least = 0.5f * limits::kMinExtent, most = 0.5f * limits::kMaxExtent;
  const bool ok = half <= most;  // false for NaN too
  half = ok ? std::max(half, least) : (std::isnan(half) ? least : most);
  return ok;
}

bool ClampToLimits(geometry::Shape& s) {
  bool ok = true;
  switch (s.kind) {
    case geometry::ShapeKind::Sphere:
      ok = ClampHalf(s.radius);
      break;
    case geometry::ShapeKind::Box:
      for (int i = 0; i < 3; ++i)
        ok = ClampHalf(s.halfExtents[i]) && ok;
      break;
    case geometry::ShapeKind::Capsule:
      ok = ClampHalf(s.radius);
      if (!(s.halfHeight <= 0.5f * limits::kMaxExtent)) {
        s.halfHeight = std::isnan(s.halfHeight) ? 0.0f : 0.5f * limits::kMaxExtent;
        ok = false;
      }
      break;
  }
  return ok;
}

// True when the object's pose is one the simulation can hold; an error naming it otherwise.
bool SimulablePose(const Transform& t, const char* what) {
  const Vec3f p = t.Position();
  const Quatf q = t.Rotation();
  if (limits::Within(p, limits::kMaxCoordinate) && limits::Finite(q)) return true;
  Log::Error(
      "{} on '{}': the object's position or rotation is not finite or beyond ±{} m; the "
      "simulation keeps it where it was",
      what, t.GetGameObject().Name(), limits::kMaxCoordinate);
  return false;
}

float SimulableMass(const Rigidbody& rb) {
  const float m = rb.Mass();
  return std::isnan(m) ? 1.0f : std::clamp(m, Rigidbody::kMinimumMass, limits::kMaxMass);
}

constexpr int kAllGroups =
    kGroupStatic | kGroupStaticTrigger | kGroupDynamic | kGroupKinematic | kGroupBodyTrigger;
// Below Bullet's default (0.8 m/s, 1 rad/s) so slow bodies don't freeze in mid-motion.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

BodyNode* BodyOfObject(const btCollisionObject* o) {
  if (o->getUserIndex() == kBodyObject) return static_cast<BodyNode*>(o->getUserPointer());
  if (o->getUserIndex() == kColliderObject)
    return static_cast<ColliderNode*>(o->getUserPointer())->body;
  return nullptr;
}

// Bullet has no per-body limit on spin: clamp it after the solver and before the poses move, so a
// body never turns faster than its maximum within a step. The limits are kept beside Bullet's
// list of moving bodies, in the same order (kinematic bodies have none), so that the clamp reads
// nothing of ours but one number per body. So are the drags and the velocities before the step
// (PrepareMoving), the work every moving body needs before each step.
//
// It also removes a body in constant time: Bullet searches its list of moving bodies from the
// start for the body to remove, which makes tearing a world down quadratic. Each body's place in
// that list is kept in its second user index; removal swaps the last body in, as Bullet's does,
// so the list's order stays Bullet's own.
class LimitingWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

  // When set, the poses go back to the objects run by run right after they are integrated
  // (World::WriteBack), while the bodies are still in the cache: nothing moves a body after its
  // integration in this step then (no joint projects).
  World* writeBack = nullptr;
  bool wroteBack = false;  // in this step (a step of no time integrates nothing)

  void addRigidBody(btRigidBody* body, int group, int mask) override {
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    const int last = m_nonStaticRigidBodies.size() - 1;
    const bool listed = last >= 0 && m_nonStaticRigidBodies[last] == body;
    body->setUserIndex2(listed ? last : -1);
    if (listed) motions_.emplace_back();
  }
  void removeRigidBody(btRigidBody* body) override {
    // -1: never listed (kinematic bodies, which have no mass, are not).
    int i = body->getUserIndex2();
    if (i >= m_nonStaticRigidBodies.size() || (i >= 0 && m_nonStaticRigidBodies[i] != body))
      i = m_nonStaticRigidBodies.findLinearSearch2(body);
    if (i >= 0) {
      const int last = m_nonStaticRigidBodies.size() - 1;
      m_nonStaticRigidBodies.removeAtIndex(i);
      motions_[static_cast<std::size_t>(i)] = motions_[static_cast<std::size_t>(last)];
      motions_.pop_back();
      if (i < last) m_nonStaticRigidBodies[i]->setUserIndex2(i);
    }
    body->setUserIndex2(-1);
    btCollisionWorld::removeCollisionObject(body);
  }
  // What the step does to a moving body of its own: its largest angular speed (rad/s) and its
  // drags. Null for a body not in the list.
  struct Motion {
    float spinLimit = kNoLimit;
    float drag = 0.0f, angularDrag = 0.0f;
    Vec3f velocityBefore{0.0f};  // linear, before the last step (forces given, before drag)
  };
  Motion* MotionOf(const btRigidBody& body) {
    const int i = body.getUserIndex2();
    if (i < 0 || i >= m_nonStaticRigidBodies.size() || m_nonStaticRigidBodies[i] != &body)
      return nullptr;
    return &motions_[static_cast<std::size_t>(i)];
  }
  const Motion* MotionOf(const btRigidBody& body) const {
    return const_cast<LimitingWorld*>(this)->MotionOf(body);
  }
  // Before each step (its forces and moves given): keeps each moving body's velocity and applies
  // its drag, which scales the velocity by 1 / (1 + drag·dt) where Bullet would damp it (before
  // gravity and contacts). Bullet's own damping, (1 - d)^dt, can't: for strong drag the d it
  // needs rounds to 1 in float, and the body stops dead. A sleeping body keeps its velocity
  // unless the gravity changed (`all`).
  void PrepareMoving(float dt, bool all) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody& body = *m_nonStaticRigidBodies[i];
      Motion& m = motions_[static_cast<std::size_t>(i)];
      m.velocityBefore = ToGlm(body.getLinearVelocity());
      if (!body.isActive() && !all) continue;
      if (m.drag > 0.0f) body.setLinearVelocity(body.getLinearVelocity() / (1.0f + m.drag * dt));
      if (m.angularDrag > 0.0f)
        body.setAngularVelocity(body.getAngularVelocity() / (1.0f + m.angularDrag * dt));
    }
  }

 protected:
  void integrateTransforms(btScalar dt) override {
    if (m_applySpeculativeContactRestitution) {  // never switched on here; Bullet's own pass
      Clamp(0, m_nonStaticRigidBodies.size());
      btDiscreteDynamicsWorld::integrateTransforms(dt);
      if (writeBack != nullptr) WriteBackRun(0, m_nonStaticRigidBodies.size());
      return;
    }
    // Clamped a run of bodies at a time, each run integrated right after (Bullet integrates each
    // body on its own, in this order), then written back.
    constexpr int kRun = 64;
    for (int from = 0; from < m_nonStaticRigidBodies.size(); from += kRun) {
      const int to = std::min(from + kRun, m_nonStaticRigidBodies.size());
      Clamp(from, to);
      integrateTransformsInternal(&m_nonStaticRigidBodies[from], to - from, dt);
      if (writeBack != nullptr) WriteBackRun(from, to);
    }
  }

 private:
  void WriteBackRun(int from, int to) {
    wroteBack = true;
    if (from < to) writeBack->WriteBack(&m_nonStaticRigidBodies[from], to - from);
  }
  // The speed test comes first: it passes nearly every body (no square exceeds kNoLimit's), and
  // reads the velocity the integration reads next; the activation state only for the rest.
  void Clamp(int from, int to) {
    for (int i = from; i < to; ++i) {
      const float max = motions_[static_cast<std::size_t>(i)].spinLimit;
      btRigidBody& body = *m_nonStaticRigidBodies[i];
      const btVector3 w = body.getAngularVelocity();
      if (w.length2() > max * max && body.isActive())
        body.setAngularVelocity(w * (max / w.length()));
    }
  }
  std::vector<Motion> motions_;  // beside m_nonStaticRigidBodies
};

// The one collider an object stands for: a static collider or body trigger, or the only solid
// collider of a body that has no compound; none for a compound body (its children are filtered
// one by one, ChildShapePair).
const ColliderNode* SingleCollider(const btCollisionObject* o) {
  if (o->getUserIndex() == kColliderObject) return static_cast<ColliderNode*>(o->getUserPointer());
  if (o->getUserIndex() == kBodyObject) return NodeOf(o->getCollisionShape());
  return nullptr;
}

class PairFilter final : public btOverlapFilterCallback {
 public:
  explicit PairFilter(World& world) : world_(world) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0 ||
        (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0)
      return false;
    const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    BodyNode* b0 = BodyOfObject(o0);
    if (b0 != nullptr && b0 == BodyOfObject(o1)) return false;  // one body's colliders
    if (world_.GroupsDecide()) return true;
    const ColliderNode* n0 = SingleCollider(o0);
    const ColliderNode* n1 = SingleCollider(o1);
    if (n0 != nullptr && n1 != nullptr) return world_.Pairable(*n0, *n1);
    return true;
  }

 private:
  World& world_;
};

// Children of compound bodies are filtered here, per collider pair, every step.
bool ChildShapePair(const btCollisionShape* s0, const btCollisionShape* s1) {
  const ColliderNode* a = NodeOf(s0);
  const ColliderNode* b = NodeOf(s1);
  if (a == nullptr || b == nullptr || a->world != b->world) return true;
  return a->world->Pairable(*a, *b);
}

// The collider's material's values as the collider keeps them (looked up again after any
// change that could alter them: a material set or changed, an object destroyed).
const ColliderNode* Surface(const ColliderNode* n) {
  if (n == nullptr) return nullptr;
  const std::uint64_t stamp = StructureRevision() + PhysicsMaterial::Generation();
  if (n->surfaceStamp != stamp) {
    const PhysicsMaterial* m = n->collider->SharedMaterial().Get();
    n->friction = m ? m->DynamicFriction() : PhysicsMaterial::kDefaultFriction;
    n->bounciness = m ? m->Bounciness() : PhysicsMaterial::kDefaultBounciness;
    n->surfaceStamp = stamp;
  }
  return n;
}
float FrictionOf(const ColliderNode* n) {
  return n ? n->friction : PhysicsMaterial::kDefaultFriction;
}
float BouncinessOf(const ColliderNode* n) {
  return n ? n->bounciness : PhysicsMaterial::kDefaultBounciness;
}

// Names the two colliders of every contact point (in its index fields) and combines their
// materials. Bullet calls it for each point it adds or refreshes.
bool ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                  const btCollisionObjectWrapper* w1, int, int) {
  const ColliderNode* a = Surface(NodeOf(w0->getCollisionShape()));
  const ColliderNode* b = Surface(NodeOf(w1->getCollisionShape()));
  cp.m_index0 = a ? a->id : -1;
  cp.m_index1 = b ? b->id : -1;
  cp.m_combinedFriction = 0.5f * (FrictionOf(a) + FrictionOf(b));
  cp.m_combinedRestitution = 0.5f * (BouncinessOf(a) + BouncinessOf(b));
  return true;
}

float Volume(const geometry::Shape& s) {
  constexpr float kPi = 3.14159265f;
  switch (s.kind) {
    case geometry::ShapeKind::Sphere:
      return 4.0f / 3.0f * kPi * s.radius * s.radius * s.radius;
    case geometry::ShapeKind::Box:
      return 8.0f * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z;
    case geometry::ShapeKind::Capsule:
      return kPi * s.radius * s.radius * (2.0f * s.halfHeight + 4.0f / 3.0f * s.radius);
  }
  return 0.0f;
}

// Destroys the record at `at` of a list whose records know their index, the last record taking
// its place (constant time, so that tearing a world down stays linear).
template <class Node>
void SwapOut(std::vector<std::unique_ptr<Node>>& list, std::size_t at) {
  std::unique_ptr<Node> doomed = std::move(list[at]);
  if (at + 1 != list.size()) {
    list[at] = std::move(list.back());
    list[at]->index = at;
  }
  list.pop_back();
}

bool SamePose(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
         std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1.0f) < 1e-7f;
}

}  // namespace

World::World(PhysicsWorld3D& owner_, Scene& scene_)
    : scene(scene_), owner(owner_), settings(scene_.GetEngine().Service<PhysicsSettings3D>()) {
  configuration = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  world = std::make_unique<LimitingWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                          configuration.get());
  world->setGravity(btVector3(0, 0, 0));  // each body gets its own (the gravity switch)
  world->setForceUpdateAllAabbs(false);   // static objects update their bounds when moved
  filter = std::make_unique<PairFilter>(*this);
  broadphase->getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
  // Process-wide hooks; they find their world through the shapes' records.
  gContactAddedCallback = &ContactAdded;
  gCompoundChildShapePairCallback = &ChildShapePair;
  gCompoundCompoundChildShapePairCallback = &ChildShapePair;
  matrixRevision = settings.MatrixRevision();
  syncView = SyncView{matrixRevision, &settings.revision_};
  joints = std::make_unique<Joints3D>(*this);
}

World::~World() {
  joints->Clear();  // constraints go before the bodies they hold
  // Components have left already (the scene destroys objects before systems); drop leftovers.
  for (auto& n : colliders) {
    if (n->object) world->removeCollisionObject(n->object.get());
    n->collider->node_ = nullptr;
  }
  for (auto& b : bodies) {
    world->removeRigidBody(b->body.get());
    b->rigidbody->node_ = nullptr;
  }
}

int World::GroupMask(int group) const {
  switch (group) {
    case kGroupStatic:
      return kGroupDynamic | kGroupBodyTrigger;
    case kGroupStaticTrigger:
      return kGroupDynamic | kGroupKinematic | kGroupBodyTrigger;
    case kGroupKinematic:
      return kGroupDynamic | kGroupStaticTrigger | kGroupBodyTrigger;
    default:
      return kAllGroups;
  }
}

void World::AddObject(btCollisionObject& o, int group) {
  if (auto* rb = btRigidBody::upcast(&o))
    world->addRigidBody(rb, group, GroupMask(group));
  else
    world->addCollisionObject(&o, group, GroupMask(group));
}

void World::CleanPairs(btCollisionObject& o) {
  if (o.getBroadphaseHandle() == nullptr) return;
  broadphase->getOverlappingPairCache()->cleanProxyFromPairs(o.getBroadphaseHandle(),
                                                             dispatcher.get());
}

void World::CleanAllPairs() {
  // New proxies: every pair is made afresh and filtered again.
  btCollisionObjectArray& objects = world->getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    if (auto* rb = btRigidBody::upcast(objects[i]); rb && !rb->isStaticOrKinematicObject())
      rb->activate(true);
    world->refreshBroadphaseProxy(objects[i]);
  }
}

void World::WakeTouching(const btCollisionObject& o) {
  // Bullet leaves a sleeping body where it is when what held it goes away.
  const int count = dispatcher->getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold& m = *dispatcher->getManifoldByIndexInternal(i);
    if (m.getBody0() != &o && m.getBody1() != &o) continue;
    for (const btCollisionObject* side : {m.getBody0(), m.getBody1()})
      if (auto* rb = btRigidBody::upcast(const_cast<btCollisionObject*>(side));
          rb != nullptr && !rb->isStaticOrKinematicObject())
        rb->activate(true);
  }
}

bool World::GroupsDecide() const {
  if (groupsRevision != settings.MatrixRevision()) {
    groupsRevision = settings.MatrixRevision();
    allLayers = std::ranges::all_of(settings.layerMasks_, [](std::uint32_t m) { return m == ~0u; });
  }
  return allLayers && ignored.Empty();
}

bool World::Pairable(const ColliderNode& a, const ColliderNode& b) const {
  if (a.body != nullptr && a.body == b.body) return false;
  if (!settings.LayersCollide(a.Layer(), b.Layer())) return false;
  return !ignored.Contains(*a.collider, *b.collider);
}

// ---------------------------------------------------------------------------------------------
// Watching transforms

void World::Watch(Transform& t, BodyNode* b, ColliderNode* n) {
  auto& w = watched[&t];
  if (b != nullptr) w.body = b;
  if (n != nullptr) w.colliders.push_back(n);
  t.WatchBits(t.WatchBits() | PhysicsWorld3D::kWatchBit);
}

void World::Unwatch(Transform& t, BodyNode* b, ColliderNode* n) {
  auto it = watched.find(&t);
  if (it == watched.end()) return;
  if (b != nullptr && it->second.body == b) it->second.body = nullptr;
  if (n != nullptr) std::erase(it->second.colliders, n);
  if (it->second.body == nullptr && it->second.colliders.empty()) {
    watched.erase(it);
    t.WatchBits(t.WatchBits() & ~PhysicsWorld3D::kWatchBit);
  }
}

void World::MarkDirty(BodyNode& b) {
  if (b.listed) return;
  b.listed = true;
  dirtyBodies.push_back(&b);
  syncView.taken = SyncView::kWaiting;
}

void World::MarkPending(BodyNode& b) {
  if (b.listedPending) return;
  b.listedPending = true;
  b.pendingAt = pending.size();
  pending.push_back(&b);
}

void World::Unpend(BodyNode& b) {
  if (!b.listedPending) return;
  b.listedPending = false;
  BodyNode* last = pending.back();
  pending[b.pendingAt] = last;
  last->pendingAt = b.pendingAt;
  pending.pop_back();
}

// ---------------------------------------------------------------------------------------------
// Bodies

BodyNode* World::FindBody(const Collider& c) const {
  for (const Transform* t = &c.GetTransform(); t != nullptr; t = t->Parent()) {
    const GameObject& o = t->GetGameObject();
    for (std::size_t i = 0; i < o.ComponentCount(); ++i)
      if (auto* rb = dynamic_cast<Rigidbody*>(&o.ComponentAt(i)); rb != nullptr && rb->node_)
        return rb->node_;
  }
  return nullptr;
}

void World::AddBody(Rigidbody& rb) {
  auto owned = std::make_unique<BodyNode>();
  BodyNode& b = *owned;
  b.rigidbody = &rb;
  b.ref = &rb;
  b.world = this;
  b.transform = &rb.GetTransform();
  b.Mirror(rb);
  btRigidBody::btRigidBodyConstructionInfo info(rb.Mass(), nullptr, &emptyShape,
                                                btVector3(1, 1, 1));
  b.body = std::make_unique<btRigidBody>(info);
  b.body->setUserPointer(&b);
  b.body->setUserIndex(kBodyObject);
  b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  b.body->setSleepingThresholds(kSleepLinear, kSleepAngular);
  b.index = bodies.size();
  bodies.push_back(std::move(owned));
  rb.node_ = &b;
  rb.sync_ = &syncView;
  rb.centerOfMass_ = b.body->getWorldTransform().getOrigin().m_floats;
  rb.DropPushes();
  Watch(*b.transform, &b, nullptr);
  RebuildBody(b, false);
  BodySettingsChanged(b);  // flags, mass and the world's groups
  // Colliders below that now belong to this body move over from where they were.
  for (const Ref<Collider>& c : rb.GetGameObject().GetComponentsInChildren<Collider>(false)) {
    ColliderNode* n = c->node_;
    if (n == nullptr || n->body == &b || FindBody(*c) != &b) continue;
    Detach(*n);
    Attach(*n, &b);
  }
  if (!rb.IsKinematic()) {
    b.body->setLinearVelocity(ToBt(rb.velocity_));
    b.body->setAngularVelocity(ToBt(rb.angularVelocity_));
  }
  joints->BodyEntered();  // joints waiting for this body come back at the next step
}

void World::RemoveBody(Rigidbody& rb) {
  BodyNode* bp = rb.node_;
  if (bp == nullptr) return;
  BodyNode& b = *bp;
  rb.velocity_ = ToGlm(b.body->getLinearVelocity());
  rb.angularVelocity_ = ToGlm(b.body->getAngularVelocity());
  joints->BodyLeaving(rb);  // Bullet must never keep a constraint on a removed body
  WakeTouching(*b.body);
  world->removeRigidBody(b.body.get());
  rb.node_ = nullptr;
  rb.sync_ = &kOutsideWorld;
  rb.centerOfMass_ = nullptr;
  rb.DropPushes();  // forces added meanwhile are dropped (its listing is passed over)
  b.body->setCollisionShape(&emptyShape);  // its colliders' shapes are rebuilt below
  b.SetSolo(nullptr);
  // Its colliders become static or join a body further up.
  const std::vector<ColliderNode*> moved = std::move(b.colliders);
  b.colliders.clear();
  b.triggers = false;
  for (ColliderNode* n : moved) {
    if (n->object) {
      world->removeCollisionObject(n->object.get());
      n->object.reset();
    }
    SetBody(*n, nullptr);
    Attach(*n, FindBody(*n->collider));
  }
  Unwatch(*b.transform, &b, nullptr);
  if (b.listed) std::erase(dirtyBodies, &b);
  NoteSyncState();
  Unpend(b);
  if (b.listedKinematic) std::erase(kinematicBodies, &b);
  SwapOut(bodies, b.index);
}

void World::BodySettingsChanged(BodyNode& b) {
  btRigidBody& body = *b.body;
  const bool inWorld = body.getBroadphaseHandle() != nullptr;
  if (inWorld) world->removeRigidBody(&body);
  const bool kinematic = b.Kinematic();
  int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  flags = kinematic ? (flags | btCollisionObject::CF_KINEMATIC_OBJECT)
                    : (flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
  body.setCollisionFlags(flags);
  RebuildBody(b, false);
  if (kinematic) {
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
  }
  AddObject(body, kinematic ? kGroupKinematic : kGroupDynamic);
  SpinLimitChanged(b);
  if (kinematic != b.listedKinematic) {
    if (kinematic)
      kinematicBodies.push_back(&b);
    else
      std::erase(kinematicBodies, &b);
    b.listedKinematic = kinematic;
  }
}

void World::SpinLimitChanged(BodyNode& b) {
  if (b.body == nullptr || b.body->getBroadphaseHandle() == nullptr) return;
  LimitingWorld::Motion* m = static_cast<LimitingWorld&>(*world).MotionOf(*b.body);
  if (m == nullptr) return;  // kinematic: not Bullet's to move
  m->spinLimit = b.maxAngularVelocity;
  m->drag = b.drag;
  m->angularDrag = b.angularDrag;
}

Vec3f World::VelocityBeforeStep(const BodyNode& b) const {
  if (b.Kinematic()) return b.kinematicVelocity;
  const LimitingWorld::Motion* m = static_cast<const LimitingWorld&>(*world).MotionOf(*b.body);
  return m != nullptr ? m->velocityBefore : Vec3f(0.0f);
}

void BodyNode::Mirrored() {
  if (gravityDirty && world != nullptr) world->MarkPending(*this);
  if (world != nullptr) world->SpinLimitChanged(*this);
}

void World::RebuildBody(BodyNode& b, bool cleanPairs) {
  if (b.compound) {
    btCompoundShape& compound = *b.compound;
    while (compound.getNumChildShapes() > 0)
      compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  }
  std::stable_partition(b.colliders.begin(), b.colliders.end(),
                        [](const ColliderNode* n) { return !n->trigger; });
  std::size_t solids = 0;
  for (ColliderNode* n : b.colliders) {
    if (n->trigger) break;
    n->offset = OffsetInBody(*n, b);
    ++solids;
  }
  b.NoteTriggers();
  const float mass = SimulableMass(*b.rigidbody);
  btVector3 inertia(mass, mass, mass);  // no solid collider: a unit tensor scaled by the mass
  b.principal.setIdentity();
  b.SetSolo(nullptr);
  btCollisionShape* shape = &emptyShape;
  if (solids == 1 && SamePose(b.colliders.front()->offset, btTransform::getIdentity())) {
    // The only solid collider, at the body's centre: the body takes its shape as it is, the
    // centre of mass and the principal axes of inertia those of the shape.
    b.SetSolo(b.colliders.front());
    b.solo->childLocal.setIdentity();
    b.solo->shape->calculateLocalInertia(mass, inertia);
    shape = b.solo->shape.get();
  } else if (solids > 0) {
    BuildCompound(b, solids, mass, inertia);
    shape = b.compound.get();
  }
  btRigidBody& body = *b.body;
  // A push reads the centre of mass where it is kept: the only collider's placed centre (read
  // by the query that found it just before), or Bullet's pose.
  b.rigidbody->centerOfMass_ =
      b.solo != nullptr ? &b.solo->placed.center.x : body.getWorldTransform().getOrigin().m_floats;
  const bool reshaped = body.getCollisionShape() != shape;
  if (reshaped) body.setCollisionShape(shape);
  if (b.Kinematic())
    body.setMassProps(0, btVector3(0, 0, 0));
  else
    body.setMassProps(mass, inertia);
  body.updateInertiaTensor();
  b.gravityDirty = true;  // given by the mass since; the step gives it by the acceleration
  MarkPending(b);
  // Cached pairs hold collision algorithms made for the shape the body had.
  if (cleanPairs || (reshaped && body.getBroadphaseHandle() != nullptr)) {
    WakeTouching(body);
    CleanPairs(body);
  }
  PlaceBody(b);
  joints->BodyReshaped(b);  // their frames sit in the centre-of-mass frame
}

void World::BuildCompound(BodyNode& b, std::size_t solids, float mass, btVector3& inertia) {
  if (!b.compound) b.compound = std::make_unique<btCompoundShape>(true, 0);
  btCompoundShape& compound = *b.compound;
  std::array<btScalar, 8> inlineMasses;
  std::vector<btScalar> heapMasses;
  std::span<btScalar> masses(inlineMasses.data(), std::min(solids, inlineMasses.size()));
  if (solids > inlineMasses.size()) {
    heapMasses.resize(solids);
    masses = heapMasses;
  }
  float totalVolume = 0.0f;
  for (std::size_t i = 0; i < solids; ++i) {
    ColliderNode& n = *b.colliders[i];
    compound.addChildShape(n.offset, n.shape.get());
    masses[i] = Volume(n.local);
    totalVolume += masses[i];
  }
  for (btScalar& m : masses)
    m = totalVolume > 0.0f ? mass * m / totalVolume : mass / static_cast<float>(masses.size());
  compound.calculatePrincipalAxisTransform(masses.data(), b.principal, inertia);
  const btTransform inv = b.principal.inverse();
  for (int i = 0; i < compound.getNumChildShapes(); ++i) {
    ColliderNode& n = *b.colliders[static_cast<std::size_t>(i)];
    n.childLocal = inv * n.offset;
    compound.updateChildTransform(i, n.childLocal, false);
  }
  compound.recalculateLocalAabb();
}

void World::Closing() {
  closing = true;
  // Every cached pair goes now, with its contact points: each body and collider that leaves
  // next would otherwise search them all (Bullet keeps no list of a proxy's pairs).
  struct All final : btOverlapCallback {
    bool processOverlap(btBroadphasePair&) override { return true; }
  } all;
  broadphase->getOverlappingPairCache()->processAllOverlappingPairs(&all, dispatcher.get());
}

void World::PlaceBody(BodyNode& b) {
  if (!SimulablePose(*b.transform, "Rigidbody")) {  // it stays where it was
    if (b.solo != nullptr) Place(*b.solo, b.body->getWorldTransform());
    return;
  }
  const btTransform pose = ToBt(b.transform->Position(), b.transform->Rotation()) * b.principal;
  btRigidBody& body = *b.body;
  body.setWorldTransform(pose);
  body.setInterpolationWorldTransform(pose);
  if (!b.Kinematic()) body.activate(true);
  if (body.getBroadphaseHandle() != nullptr) world->updateSingleAabb(&body);
  PlaceSolids(b);
  PlaceTriggers(b);
}

void World::PlaceSolids(BodyNode& b) {
  const btTransform& pose = b.body->getWorldTransform();
  for (ColliderNode* n : b.colliders)
    if (!n->trigger) Place(*n, pose * n->childLocal);
}

void World::Place(ColliderNode& n, const btTransform& frame) {
  if (n.local.kind == geometry::ShapeKind::Sphere) {
    n.placed = n.local;
    n.placed.center = ToGlm(frame.getOrigin());
    return;
  }
  Place(n, frame, frame.getRotation());
}

void World::Place(ColliderNode& n, const btTransform& frame, const btQuaternion& rotation) {
  n.placed = n.local;
  Move(n, frame, rotation);
}

void World::Move(ColliderNode& n, const btTransform& frame, const btQuaternion& rotation) {
  geometry::Shape& s = n.placed;
  s.center = ToGlm(frame.getOrigin());
  if (s.kind == geometry::ShapeKind::Sphere) return;
  s.rotation = ToGlm(rotation);
  if (s.kind == geometry::ShapeKind::Capsule) s.axis = ToGlm(frame.getBasis() * ToBt(n.localAxis));
}

void World::PlaceTriggers(BodyNode& b) {
  if (!b.triggers) return;  // most bodies have none, and skip the pose
  const btTransform pose = b.ObjectPose();
  for (ColliderNode* n : b.colliders) {
    if (!n->trigger || !n->object) continue;
    n->object->setWorldTransform(pose * n->offset);
    Place(*n, n->object->getWorldTransform());
    world->updateSingleAabb(n->object.get());
  }
}

// ---------------------------------------------------------------------------------------------
// Colliders

btTransform World::ShapeFrame(const ColliderNode& n) const {
  const Transform& t = *n.transform;
  const geometry::Shape s = n.collider->ShapeAt(t.Position(), t.Rotation(), t.LossyScale());
  return ToBt(s.center, s.rotation);
}

btTransform World::OffsetInBody(const ColliderNode& n, const BodyNode& b) const {
  const btTransform object = ToBt(b.transform->Position(), b.transform->Rotation());
  const btTransform offset = object.inverse() * ShapeFrame(n);
  // Poses beyond the world (reported where the body is placed) keep the offset the collider had.
  const btVector3& o = offset.getOrigin();
  const btQuaternion q = offset.getRotation();
  const bool finite = limits::Finite(Vec3f(o.x(), o.y(), o.z())) &&
                      limits::Finite(Quatf(q.w(), q.x(), q.y(), q.z()));
  return finite ? offset : n.offset;
}

void World::BuildShape(ColliderNode& n) {
  const Transform& t = *n.transform;
  n.scale = t.LossyScale();
  geometry::Shape s = n.collider->ShapeAt(t.Position(), t.Rotation(), n.scale);
  s.center = Vec3f(0.0f);
  // The capsule axis in the shape frame is one of the unit axes.
  const Vec3f local = glm::inverse(s.rotation) * s.axis;
  int axis = 1;
  if (std::abs(local.x) > std::abs(local.y) && std::abs(local.x) > std::abs(local.z)) axis = 0;
  if (std::abs(local.z) > std::abs(local.x) && std::abs(local.z) > std::abs(local.y)) axis = 2;
  n.localAxis = Vec3f(0.0f);
  n.localAxis[axis] = 1.0f;
  s.rotation = Quatf();
  s.axis = n.localAxis;
  if (!ClampToLimits(s)) {
    const TypeInfo* type = TypeInfo::Of(*n.collider);
    Log::Error(
        "{} on '{}': its size is not finite or beyond {} m after scaling; the simulation "
        "takes the nearest size it can",
        type != nullptr ? type->Name() : std::string("Collider"),
        n.collider->GetGameObject().Name(), limits::kMaxExtent);
  }
  n.local = s;
  // The placed shape takes the new size now and keeps its place until it is placed again (Move
  // only moves it).
  const geometry::Shape was = n.placed;
  n.placed = s;
  n.placed.center = was.center;
  if (s.kind != geometry::ShapeKind::Sphere) {
    n.placed.rotation = was.rotation;
    n.placed.axis = was.axis;
  }
  switch (s.kind) {
    case geometry::ShapeKind::Sphere:
      n.shape = std::make_unique<btSphereShape>(s.radius);
      break;
    case geometry::ShapeKind::Box:
      n.shape = std::make_unique<btBoxShape>(ToBt(s.halfExtents));
      break;
    case geometry::ShapeKind::Capsule:
      if (axis == 0)
        n.shape = std::make_unique<btCapsuleShapeX>(s.radius, 2.0f * s.halfHeight);
      else if (axis == 2)
        n.shape = std::make_unique<btCapsuleShapeZ>(s.radius, 2.0f * s.halfHeight);
      else
        n.shape = std::make_unique<btCapsuleShape>(s.radius, 2.0f * s.halfHeight);
      break;
  }
  n.shape->setUserPointer(&n);
}

void World::AddCollider(Collider& c) {
  auto owned = std::make_unique<ColliderNode>();
  ColliderNode& n = *owned;
  n.collider = &c;
  n.ref = &c;
  n.world = this;
  n.transform = &c.GetTransform();
  if (freeIds.empty()) {
    n.id = static_cast<int>(nodesById.size());
    nodesById.push_back(&n);
  } else {
    n.id = freeIds.back();
    freeIds.pop_back();
    nodesById[static_cast<std::size_t>(n.id)] = &n;
  }
  n.index = colliders.size();
  colliders.push_back(std::move(owned));
  NoteStructureChange();
  c.node_ = &n;
  c.pendingColliders_ = &dirtyColliders;
  Watch(*n.transform, nullptr, &n);
  Attach(n, FindBody(c));
}

void World::RemoveCollider(Collider& c) {
  ColliderNode* np = c.node_;
  if (np == nullptr) return;
  ColliderNode& n = *np;
  Detach(n);
  Unwatch(*n.transform, nullptr, &n);
  if (n.dirty) std::erase(dirtyColliders, &n);
  NoteSyncState();
  nodesById[static_cast<std::size_t>(n.id)] = nullptr;
  freeIds.push_back(n.id);
  NoteStructureChange();
  c.node_ = nullptr;
  SwapOut(colliders, n.index);
}

void World::ColliderChanged(Collider& c) {
  ColliderNode* n = c.node_;
  if (n == nullptr) return;
  Detach(*n);
  Attach(*n, FindBody(c));
}

void World::Attach(ColliderNode& n, BodyNode* body) {
  SetBody(n, body);
  n.trigger = n.collider->IsTrigger();
  n.layer = n.collider->GetGameObject().Layer();
  BuildShape(n);
  if (body != nullptr && !n.trigger) {
    body->colliders.push_back(&n);
    RebuildBody(*body, true);
    return;
  }
  n.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *n.object;
  o.setCollisionShape(n.shape.get());
  o.setUserPointer(&n);
  o.setUserIndex(kColliderObject);
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (n.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  flags |= body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  o.setCollisionFlags(flags);
  if (n.trigger) o.forceActivationState(DISABLE_DEACTIVATION);
  int group;
  if (body != nullptr) {
    n.offset = OffsetInBody(n, *body);
    o.setWorldTransform(body->ObjectPose() * n.offset);
    body->colliders.push_back(&n);
    body->NoteTriggers();
    group = kGroupBodyTrigger;
  } else {
    // A pose beyond the world starts at the origin (the error names the object).
    o.setWorldTransform(SimulablePose(*n.transform, "Collider") ? ShapeFrame(n)
                                                                : btTransform::getIdentity());
    group = n.trigger ? kGroupStaticTrigger : kGroupStatic;
  }
  Place(n, o.getWorldTransform());
  AddObject(o, group);
}

void World::SetBody(ColliderNode& n, BodyNode* body) {
  NoteStructureChange();
  n.body = body;
  n.collider->attachedBody_ = body != nullptr ? Ref<Rigidbody>(body->rigidbody) : nullptr;
  n.collider->attachedPointer_ = body != nullptr ? body->rigidbody : nullptr;
}

void World::Detach(ColliderNode& n) {
  if (n.object) {
    if (!n.trigger) WakeTouching(*n.object);
    world->removeCollisionObject(n.object.get());
    n.object.reset();
  }
  BodyNode* body = n.body;
  SetBody(n, nullptr);
  if (body != nullptr) {
    std::erase(body->colliders, &n);
    body->NoteTriggers();
    if (!n.trigger) RebuildBody(*body, true);
  }
}

void World::LayerChanged(Transform& t) {
  auto it = watched.find(&t);
  if (it == watched.end()) return;
  const int layer = t.GetGameObject().Layer();
  for (ColliderNode* n : it->second.colliders) {
    n->layer = layer;
    // Pairs are filtered when made: make them again (dropping contacts of the old layer).
    btCollisionObject* o = n->object ? n->object.get() : n->body ? n->body->body.get() : nullptr;
    if (o == nullptr || o->getBroadphaseHandle() == nullptr) continue;
    WakeTouching(*o);
    world->refreshBroadphaseProxy(o);
  }
}

// ---------------------------------------------------------------------------------------------
// Sync

void World::SyncPending() {
  if (settings.MatrixRevision() != matrixRevision) {
    matrixRevision = settings.MatrixRevision();
    CleanAllPairs();
  }
  for (std::size_t i = 0; i < dirtyColliders.size(); ++i) {
    ColliderNode& n = *dirtyColliders[i];
    n.dirty = false;
    SyncCollider(n);
  }
  dirtyColliders.clear();
  for (std::size_t i = 0; i < dirtyBodies.size(); ++i) {
    BodyNode& b = *dirtyBodies[i];
    b.listed = false;
    if (b.massDirty)
      RebuildBody(b, false);
    else if (b.poseDirty)
      PlaceBody(b);
    b.massDirty = b.poseDirty = false;
  }
  dirtyBodies.clear();
  NoteSyncState();
}

void World::SyncCollider(ColliderNode& n) {
  BodyNode* body = FindBody(*n.collider);
  if (body != n.body || n.transform->LossyScale() != n.scale) {
    Detach(n);
    Attach(n, body);
    return;
  }
  if (body == nullptr) {
    if (!SimulablePose(*n.transform, "Collider")) return;  // it stays where it was
    WakeTouching(*n.object);
    n.object->setWorldTransform(ShapeFrame(n));
    Place(n, n.object->getWorldTransform());
    world->updateSingleAabb(n.object.get());
    return;
  }
  const btTransform offset = OffsetInBody(n, *body);
  if (SamePose(offset, n.offset)) return;
  n.offset = offset;
  if (n.trigger) {
    n.object->setWorldTransform(body->ObjectPose() * n.offset);
    Place(n, n.object->getWorldTransform());
    world->updateSingleAabb(n.object.get());
  } else {
    body->massDirty = true;  // the centre of mass moves with it
    MarkDirty(*body);
  }
}

// ---------------------------------------------------------------------------------------------
// Step

bool BodyNode::Finite(const Vec3f& v, const char* what) const {
  if (std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) return true;
  // Forces come every step from whatever gives them: say it once per body, not once per step.
  if (!warnedForce)
    Log::Error("Rigidbody on '{}': ignored a {} that is not finite (reported once)",
               rigidbody->GetGameObject().Name(), what);
  warnedForce = true;
  return false;
}

void BodyNode::AddForceChecked(const Vec3f& v, ForceApplyMode mode) {
  if (!Finite(v, "force")) return;
  switch (mode) {
    case ForceApplyMode::Force:
      return rigidbody->PushForce(v);
    case ForceApplyMode::Impulse:
      impulse += v;
      break;
    case ForceApplyMode::VelocityChange:
      velocityChange += v;
      break;
    case ForceApplyMode::Acceleration:
      acceleration += v;
      break;
    default:
      return;
  }
  forcesPending = true;
  world->MarkPending(*this);
}

void BodyNode::AddTorqueChecked(const Vec3f& v, ForceApplyMode mode) {
  if (!Finite(v, "torque")) return;
  switch (mode) {
    case ForceApplyMode::Force:
      return rigidbody->PushTorque(v);
    case ForceApplyMode::Impulse:
      angularImpulse += v;
      break;
    case ForceApplyMode::VelocityChange:
      angularVelocityChange += v;
      break;
    case ForceApplyMode::Acceleration:
      angularAcceleration += v;
      break;
    default:
      return;
  }
  forcesPending = true;
  world->MarkPending(*this);
}

void BodyNode::QueueMove() {
  movePending = true;
  world->MarkPending(*this);
}

void World::ApplyMove(BodyNode& b) {
  btRigidBody& body = *b.body;
  const btTransform current = b.ObjectPose();
  const btTransform target(b.moveRotation ? ToBt(*b.moveRotation) : current.getRotation(),
                           b.movePosition ? ToBt(*b.movePosition) : current.getOrigin());
  body.setWorldTransform(target * b.principal);
  // A kinematic body travels (Bullet derives its velocity); a dynamic one is placed.
  if (!b.Kinematic()) {
    body.setInterpolationWorldTransform(target * b.principal);
    body.activate(true);
  }
  world->updateSingleAabb(&body);
  b.kinematicMoved = true;
  b.movePosition.reset();
  b.moveRotation.reset();
  b.movePending = false;
}

void World::TakePushes() {
  for (const Ref<Rigidbody>& r : pushed) {
    Rigidbody* rb = r.Get();
    if (rb == nullptr || !rb->pushed_ || rb->node_ == nullptr) continue;
    BodyNode& b = *rb->node_;
    b.force = rb->pushForce_;
    b.torque = rb->pushTorque_;
    b.forcesPending = true;
    MarkPending(b);
    rb->DropPushes();
  }
  pushed.clear();
}

void World::ApplyPending(BodyNode& b, float dt, bool gravityChanged) {
  btRigidBody& body = *b.body;
  b.listedPending = false;
  if (b.movePending) ApplyMove(b);
  if (b.Kinematic()) {
    if (!b.forcesPending) return;
    b.forcesPending = false;
    b.force = b.impulse = b.velocityChange = b.acceleration = Vec3f(0.0f);
    b.torque = b.angularImpulse = b.angularVelocityChange = b.angularAcceleration = Vec3f(0.0f);
    return;
  }
  if (b.forcesPending) {
    const float invMass = body.getInvMass();
    const Vec3f dv =
        b.force * (dt * invMass) + b.impulse * invMass + b.velocityChange + b.acceleration * dt;
    const btVector3 dw = body.getInvInertiaTensorWorld() * ToBt(b.torque * dt + b.angularImpulse) +
                         ToBt(b.angularVelocityChange + b.angularAcceleration * dt);
    body.setLinearVelocity(body.getLinearVelocity() + ToBt(dv));
    body.setAngularVelocity(body.getAngularVelocity() + dw);
    body.activate(true);
    b.forcesPending = false;
    b.force = b.impulse = b.velocityChange = b.acceleration = Vec3f(0.0f);
    b.torque = b.angularImpulse = b.angularVelocityChange = b.angularAcceleration = Vec3f(0.0f);
  }
  // Bullet keeps a body's gravity: it is given again only when it changes (or the mass does).
  // A sleeping body is woken by whatever changes it (its gravity switch included).
  if (gravityChanged || b.gravityDirty) {
    body.setGravity(b.useGravity ? ToBt(settings.Gravity()) : btVector3(0, 0, 0));
    b.gravityDirty = false;
  }
}

void World::WriteBack() {
  for (const auto& bp : bodies)
    WriteBack(*bp);
}

void World::WriteBack(btRigidBody* const* run, int count) {
  for (int i = 0; i < count; ++i)
    if (run[i]->getUserIndex() == kBodyObject)
      WriteBack(*static_cast<BodyNode*>(run[i]->getUserPointer()));
}

void World::WriteBack(BodyNode& b) {
  btRigidBody& body = *b.body;
  if (b.Kinematic()) {
    b.kinematicVelocity = ToGlm(body.getLinearVelocity());
    if (!b.kinematicMoved) return;
  } else if (!body.isActive() && !b.kinematicMoved) {
    return;
  }
  b.kinematicMoved = false;
  // ObjectPose, read in place when it is Bullet's own (a body with its only collider's shape).
  btTransform shifted;
  const btTransform* pose = &body.getWorldTransform();
  if (b.solo == nullptr) pose = &(shifted = b.ObjectPose());
  const btQuaternion rotation = pose->getRotation();
  b.transform->SetWorldPoseFrom(PhysicsWorld3D::kWatchBit, ToGlm(pose->getOrigin()),
                                ToGlm(rotation));
  // A body with its only collider's shape: the collider's frame is the pose.
  if (b.solo != nullptr)
    Move(*b.solo, *pose, rotation);
  else
    PlaceSolids(b);
  PlaceTriggers(b);
}

void World::Simulate(float dt) {
  Sync();
  const bool gravityChanged = settings.Gravity() != gravity;
  gravity = settings.Gravity();
  TakePushes();
  if (gravityChanged)
    for (const auto& b : bodies)
      MarkPending(*b);
  for (BodyNode* b : pending)
    ApplyPending(*b, dt, gravityChanged);
  pending.clear();
  auto& stepping = static_cast<LimitingWorld&>(*world);
  stepping.PrepareMoving(dt, gravityChanged);
  joints->BeforeStep(dt);
  // Projecting joints move bodies after the step: then the poses go back after them.
  stepping.writeBack = joints->Projecting() ? nullptr : this;
  stepping.wroteBack = false;
  world->stepSimulation(dt, 0, dt);
  joints->AfterStep();
  if (!stepping.wroteBack) {
    WriteBack();
  } else {
    for (BodyNode* b : kinematicBodies)  // not in the runs Bullet integrates
      WriteBack(*b);
  }
  CollectPairs();
}

}  // namespace detail3d

// ---------------------------------------------------------------------------------------------

PhysicsWorld3D::PhysicsWorld3D(Scene& scene)
    : impl_(std::make_unique<detail3d::World>(*this, scene)) {
  scene.SetTransformWatcher(0, this);
}

PhysicsWorld3D::~PhysicsWorld3D() {
  ActiveSystem<PhysicsWorld3D>::Forget(*this);
  impl_->scene.SetTransformWatcher(0, nullptr);
}

void PhysicsWorld3D::Simulate(float dt) {
  impl_->Simulate(dt);
}

void PhysicsWorld3D::SceneClosing() {
  impl_->Closing();
}

void PhysicsWorld3D::DispatchJointBreaks() {
  impl_->joints->DispatchBreaks();
}

void PhysicsWorld3D::DispatchOverlaps() {
  impl_->Dispatch(impl_->overlapEvents);
}

void PhysicsWorld3D::DispatchContacts() {
  impl_->Dispatch(impl_->contactEvents);
}

void PhysicsWorld3D::TransformChanged(Transform& transform) {
  auto it = impl_->watched.find(&transform);
  if (it == impl_->watched.end()) return;
  if (detail3d::BodyNode* b = it->second.body) {
    b->poseDirty = true;
    impl_->MarkDirty(*b);
  }
  for (detail3d::ColliderNode* n : it->second.colliders) {
    if (n->dirty) continue;
    n->dirty = true;
    NoteStructureChange();  // until synced, a collider looks for its body in the hierarchy
    impl_->dirtyColliders.push_back(n);
    impl_->syncView.taken = detail3d::SyncView::kWaiting;
  }
}

void PhysicsWorld3D::LayerChanged(Transform& transform) {
  impl_->LayerChanged(transform);
}

void PhysicsWorld3D::Sync() {
  impl_->Sync();
}

void PhysicsWorld3D::Add(Rigidbody& body) {
  impl_->AddBody(body);
}
void PhysicsWorld3D::Remove(Rigidbody& body) {
  impl_->RemoveBody(body);
}
void PhysicsWorld3D::BodySettingsChanged(Rigidbody& body) {
  if (body.node_ != nullptr) impl_->BodySettingsChanged(*body.node_);
}
void PhysicsWorld3D::Add(Collider& collider) {
  impl_->AddCollider(collider);
}
void PhysicsWorld3D::Remove(Collider& collider) {
  impl_->RemoveCollider(collider);
}
void PhysicsWorld3D::ColliderChanged(Collider& collider) {
  impl_->ColliderChanged(collider);
}

void PhysicsWorld3D::Forget(Collider& collider) {
  impl_->ignored.Forget(collider);
}

void PhysicsWorld3D::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  if (!impl_->ignored.Set(a, b, ignore)) return;
  // Drop the cached contacts of the two: Bullet would go on solving the old manifold.
  for (Collider* c : {&a, &b}) {
    detail3d::ColliderNode* n = c->Node();
    if (n == nullptr) continue;
    btCollisionObject* o = n->object ? n->object.get() : n->body ? n->body->body.get() : nullptr;
    if (o == nullptr || o->getBroadphaseHandle() == nullptr) continue;
    impl_->WakeTouching(*o);
    impl_->world->refreshBroadphaseProxy(o);
  }
}

bool PhysicsWorld3D::GetIgnoreCollision(const Collider& a, const Collider& b) const {
  return impl_->ignored.Contains(a, b);
}

std::size_t PhysicsWorld3D::BodyCount() const {
  return impl_->bodies.size();
}
std::size_t PhysicsWorld3D::ColliderCount() const {
  return impl_->colliders.size();
}

}  // namespace orbitkit
