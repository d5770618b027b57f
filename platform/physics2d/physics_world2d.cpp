#include "platform/physics2d/physics_world2d.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "platform/physics2d/joints2d_internal.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics2d/plane2d.hpp"
#include "platform/physics2d/world2d_internal.hpp"
#include "platform/scene/active_system.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/limits.hpp"
#include "platform/scene/log.hpp"
#include "platform/scene/scene.hpp"

namespace orbitkit {
namespace detail2d {

namespace {
constexpr float kPoseTolerance = 1e-5f;   // metres and radians: smaller changes are no teleport
constexpr float kShapeTolerance = 1e-4f;  // smaller changes keep the fixture
constexpr float kTwoPi = 6.2831853f;

float WrapAngle(float radians) {
  return std::remainder(radians, kTwoPi);
}

bool Near(const b2Vec2& a, const b2Vec2& b, float tolerance) {
  return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

// Finite, centred within the world and no larger than the simulation can take.
bool Simulable(const ColliderShape2D& s) {
  const float half = 0.5f * limits::kMaxExtent;
  return limits::Within(s.center, limits::kMaxCoordinate) && std::isfinite(s.angle) &&
         limits::Within(s.radius, half) && limits::Within(s.halfSize, half);
}

// Whether the polygon keeps an area in float, measured the way Box2D's mass pass measures it
// (which fails on none): a small box far from its body's origin has corners that fall together.
bool HasArea(const b2PolygonShape& p) {
  const b2Vec2 s = p.m_vertices[0];
  float area = 0.0f;
  for (int i = 0; i < p.m_count; ++i) {
    const b2Vec2 e1 = p.m_vertices[i] - s;
    const b2Vec2 e2 = p.m_vertices[i + 1 < p.m_count ? i + 1 : 0] - s;
    area += 0.5f * b2Cross(e1, e2);
  }
  return area > 4.0f * b2_epsilon;
}

bool Simulable(const b2Vec2& position, float angle) {
  return limits::Within(Vec2f(position.x, position.y), limits::kMaxCoordinate) &&
         std::isfinite(angle);
}

template <class T>
void EraseValue(std::vector<T*>& list, T* value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}
}  // namespace

bool LocalShape2D::SameAs(const LocalShape2D& o) const {
  return circle == o.circle && sensor == o.sensor && Near(center, o.center, kShapeTolerance) &&
         std::abs(WrapAngle(angle - o.angle)) <= kShapeTolerance &&
         std::abs(radius - o.radius) <= kShapeTolerance &&
         Near(halfSize, o.halfSize, kShapeTolerance);
}

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

void ApplyMass(BodyNode2D& node) {
  b2Body& body = *node.body;
  if (body.GetType() != b2_dynamicBody) return;  // Box2D gives them no mass
  // The shapes spread the mass (density 1, triggers excluded); the component sets how much.
  // Summed in double about the centre of mass: about the body's origin, a shape far from it
  // has an inertia that float can't tell from m·|c|² (Box2D would find none left).
  double area = 0.0, cx = 0.0, cy = 0.0, origin = 0.0;
  for (const b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext()) {
    if (f->IsSensor()) continue;
    b2MassData md;
    f->GetShape()->ComputeMass(&md, 1.0f);
    area += md.mass;
    cx += double(md.mass) * md.center.x;
    cy += double(md.mass) * md.center.y;
    origin += md.I;
  }
  const float set = node.rigidbody->Mass();
  const double mass = std::isnan(set) ? 1.0 : std::clamp(set, kMinimumMass2D, limits::kMaxMass);
  b2MassData total{};
  double central = mass / 6.0;  // no solid shape: a 1 m square
  if (area > 0.0) {
    cx /= area;
    cy /= area;
    central = std::max(origin - area * (cx * cx + cy * cy), 0.0) * (mass / area);
  }
  total.mass = static_cast<float>(mass);
  total.center.Set(static_cast<float>(cx), static_cast<float>(cy));
  // Box2D takes the inertia about the origin and subtracts m·|c|² in float: hand it a value whose
  // float difference is the central inertia, or at least one step of float above nothing.
  const float shift = total.mass * b2Dot(total.center, total.center);
  const float least = std::nextafter(shift, std::numeric_limits<float>::infinity()) - shift;
  total.I = shift + std::max(static_cast<float>(central), least);
  body.SetMassData(&total);
}

}  // namespace detail2d

using detail2d::BodyNode2D;
using detail2d::ColliderNode2D;

PhysicsWorld2D::Impl::Impl(PhysicsWorld2D& o)
    : owner(o),
      settings(o.GetScene().GetEngine().Service<Physics2DSettings>()),
      world(detail2d::ToB2(settings.gravity)),
      listener(*this) {
  world.SetContactListener(&listener);
  world.SetContactFilter(&listener);
  gravity = settings.gravity;
  materialGeneration = PhysicsMaterial2D::Generation();
  joints = std::make_unique<detail2d::Joints2D>(*this);
}

PhysicsWorld2D::PhysicsWorld2D(Scene& scene) : scene_(scene), impl_(std::make_unique<Impl>(*this)) {
  scene_.SetTransformWatcher(kWatchBit, this);
}

PhysicsWorld2D::~PhysicsWorld2D() {
  ActiveSystem<PhysicsWorld2D>::Forget(*this);
  scene_.SetTransformWatcher(kWatchBit, nullptr);
  // The scene destroys its objects before its systems; this only guards against leftovers.
  impl_->joints->Clear();
  for (auto& n : impl_->bodies)
    n->rigidbody->node_ = nullptr;
  for (auto& n : impl_->colliders)
    n->collider->node_ = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Registration

namespace {
void CheckUnlocked(const b2World& world) {
  // Nothing of ours runs inside Box2D's callbacks; this guards that promise.
  if (world.IsLocked()) throw std::logic_error("the 2D world was changed inside its own step");
}

}  // namespace

// Watches the transforms of objects with a body or a collider in the world.
void PhysicsWorld2D::Impl::UpdateWatch(Transform& t) {
  bool watch = false;
  const GameObject& o = t.GetGameObject();
  for (std::size_t i = 0; i < o.ComponentCount() && !watch; ++i) {
    Component& c = o.ComponentAt(i);
    if (auto* b = dynamic_cast<Rigidbody2D*>(&c)) watch = b->node_ != nullptr;
    if (auto* k = dynamic_cast<Collider2D*>(&c)) watch = k->node_ != nullptr;
  }
  const auto bits =
      static_cast<std::uint8_t>(watch ? t.WatchBits() | kWatchMask : t.WatchBits() & ~kWatchMask);
  t.WatchBits(bits);
}

void PhysicsWorld2D::Add(Rigidbody2D& rb) {
  if (rb.node_ != nullptr) return;
  Impl& m = *impl_;
  CheckUnlocked(m.world);
  auto node = std::make_unique<BodyNode2D>();
  node->rigidbody = &rb;
  node->ref = &rb;
  node->world = &m;
  node->index = m.bodies.size();
  const Transform& t = rb.GetTransform();
  const Vec3f p = t.Position();
  b2BodyDef def;
  def.type = detail2d::ToB2(rb.bodyType);
  def.position.Set(p.x, p.y);
  def.angle = PlaneAngleRadians(t.Rotation());
  if (!detail2d::Simulable(def.position, def.angle)) {
    Log::Error(
        "Rigidbody2D on '{}': the object's position or rotation is not finite or beyond "
        "±{} m; the body starts at the origin",
        rb.GetGameObject().Name(), limits::kMaxCoordinate);
    def.position.SetZero();
    def.angle = 0.0f;
  }
  if (rb.bodyType != RigidbodyType2D::Static) {
    def.linearVelocity = detail2d::ToB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * kDegToRad;
  }
  def.gravityScale = rb.gravityScale;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(node.get());
  node->body = m.world.CreateBody(&def);
  rb.node_ = node.get();
  detail2d::ApplyMass(*node);
  m.poses.push_back({node->body, &rb.GetTransform(), def.position, def.angle});
  m.bodies.push_back(std::move(node));
  Impl::UpdateWatch(rb.GetTransform());
  // Colliders at and below the body's object may belong to it now.
  for (const Ref<Collider2D>& c : rb.GetGameObject().GetComponentsInChildren<Collider2D>())
    if (c->node_ != nullptr) m.MarkDirty(*c->node_);
  m.joints->BodyEntered();  // joints waiting for this body come back at the next step
}

void PhysicsWorld2D::Remove(Rigidbody2D& rb) {
  BodyNode2D* node = rb.node_;
  if (node == nullptr) return;
  Impl& m = *impl_;
  CheckUnlocked(m.world);
  rb.velocity_ = detail2d::FromB2(node->body->GetLinearVelocity());
  rb.angularVelocity_ = node->body->GetAngularVelocity() * kRadToDeg;
  m.joints->BodyLeaving(rb);  // before Box2D deletes them with the body
  for (ColliderNode2D* c : node->colliders) {
    c->fixture = nullptr;  // goes with the body
    c->body = nullptr;
    m.MarkDirty(*c);
  }
  node->colliders.clear();
  m.world.DestroyBody(node->body);
  detail2d::EraseValue(m.dirtyBodies, node);
  detail2d::EraseValue(m.movers, node);
  detail2d::EraseValue(m.impulsed, node);
  rb.node_ = nullptr;
  Impl::UpdateWatch(rb.GetTransform());
  const std::size_t i = node->index;
  std::swap(m.bodies[i], m.bodies.back());
  std::swap(m.poses[i], m.poses.back());
  m.bodies[i]->index = i;
  m.bodies.pop_back();
  m.poses.pop_back();
}

void PhysicsWorld2D::Add(Collider2D& collider) {
  if (collider.node_ != nullptr) return;
  Impl& m = *impl_;
  auto node = std::make_unique<ColliderNode2D>();
  node->collider = &collider;
  node->ref = &collider;
  node->layer = collider.GetGameObject().Layer();
  node->index = m.colliders.size();
  collider.node_ = node.get();
  m.MarkDirty(*node);  // made at the next sync, outside any step
  m.colliders.push_back(std::move(node));
  Impl::UpdateWatch(collider.GetTransform());
}

void PhysicsWorld2D::Remove(Collider2D& collider) {
  ColliderNode2D* node = collider.node_;
  if (node == nullptr) return;
  Impl& m = *impl_;
  CheckUnlocked(m.world);
  m.DetachFixture(*node);
  detail2d::EraseValue(m.dirtyColliders, node);
  NoteStructureChange();
  collider.node_ = nullptr;
  Impl::UpdateWatch(collider.GetTransform());
  const std::size_t i = node->index;
  std::swap(m.colliders[i], m.colliders.back());
  m.colliders[i]->index = i;
  m.colliders.pop_back();
}

void PhysicsWorld2D::ShapeChanged(Collider2D& collider) {
  if (collider.node_ != nullptr) impl_->MarkDirty(*collider.node_);
}

void PhysicsWorld2D::TransformChanged(Transform& transform) {
  const GameObject& o = transform.GetGameObject();
  for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
    Component& c = o.ComponentAt(i);
    if (auto* b = dynamic_cast<Rigidbody2D*>(&c); b != nullptr && b->node_ != nullptr)
      impl_->MarkDirty(*b->node_);
    else if (auto* k = dynamic_cast<Collider2D*>(&c); k != nullptr && k->node_ != nullptr)
      impl_->MarkDirty(*k->node_);
  }
}

void PhysicsWorld2D::LayerChanged(Transform& transform) {
  const GameObject& o = transform.GetGameObject();
  for (std::size_t i = 0; i < o.ComponentCount(); ++i)
    if (auto* c = dynamic_cast<Collider2D*>(&o.ComponentAt(i)); c != nullptr && c->node_ != nullptr)
      c->node_->layer = o.Layer();
}

void PhysicsWorld2D::Impl::MarkDirty(ColliderNode2D& node) {
  if (node.dirty) return;
  NoteStructureChange();  // until synced, a collider looks for its body in the hierarchy
  node.dirty = true;
  dirtyColliders.push_back(&node);
}

void PhysicsWorld2D::Impl::MarkDirty(BodyNode2D& node) {
  if (node.dirty) return;
  node.dirty = true;
  dirtyBodies.push_back(&node);
}

void PhysicsWorld2D::Impl::QueueMove(BodyNode2D& node) {
  if (node.queued) return;
  node.queued = true;
  movers.push_back(&node);
}

// ---------------------------------------------------------------------------------------------
// Sync

void PhysicsWorld2D::SyncTransforms() {
  impl_->Sync();
}

void PhysicsWorld2D::Impl::Sync() {
  if (gravity != settings.gravity) {
    gravity = settings.gravity;
    world.SetGravity(detail2d::ToB2(gravity));
    for (auto& n : bodies)
      n->body->SetAwake(true);  // a sleeping body would not notice
  }
  if (materialGeneration != PhysicsMaterial2D::Generation()) {
    materialGeneration = PhysicsMaterial2D::Generation();
    RefreshMaterials();
  }
  if (dirtyBodies.empty() && dirtyColliders.empty()) return;
  CheckUnlocked(world);
  // Bodies first: collider shapes are placed relative to them.
  for (std::size_t i = 0; i < dirtyBodies.size(); ++i) {
    dirtyBodies[i]->dirty = false;
    SyncBody(*dirtyBodies[i]);
  }
  dirtyBodies.clear();
  for (std::size_t i = 0; i < dirtyColliders.size(); ++i) {
    dirtyColliders[i]->dirty = false;
    SyncCollider(*dirtyColliders[i]);
  }
  dirtyColliders.clear();
}

void PhysicsWorld2D::Impl::SyncBody(BodyNode2D& node) {
  const Transform& t = node.rigidbody->GetTransform();
  const Vec3f p = t.Position();
  const b2Vec2 position(p.x, p.y);
  const float angle = PlaneAngleRadians(t.Rotation());
  if (!detail2d::Simulable(position, angle)) {
    Log::Error(
        "Rigidbody2D on '{}': the object's position or rotation is not finite or beyond "
        "±{} m; the body stays where it was",
        node.rigidbody->GetGameObject().Name(), limits::kMaxCoordinate);
    return;
  }
  b2Body& body = *node.body;
  const float turn = detail2d::WrapAngle(angle - body.GetAngle());
  if (detail2d::Near(position, body.GetPosition(), detail2d::kPoseTolerance) &&
      std::abs(turn) <= detail2d::kPoseTolerance)
    return;
  // Keep the body's angle unwrapped: it reads back as the turns it made.
  body.SetTransform(position, body.GetAngle() + turn);
  body.SetAwake(true);
  detail2d::PoseSlot2D& slot = poses[node.index];
  slot.written = position;
  slot.writtenAngle = body.GetAngle();
}

void PhysicsWorld2D::Impl::SyncCollider(ColliderNode2D& node) {
  Collider2D& c = *node.collider;
  const Ref<Rigidbody2D> attached = c.FindAttachedRigidbody();
  BodyNode2D* host = attached ? attached->node_ : nullptr;
  if (attached && host == nullptr) {
    DetachFixture(node);  // its body is out of the world, and so is it
    return;
  }
  const ColliderShape2D ws = c.WorldShape();
  if (!detail2d::Simulable(ws)) {
    const TypeInfo* type = TypeInfo::Of(c);
    Log::Error(
        "{} on '{}': its shape is not finite or beyond what the physics simulates (centre within "
        "±{} m, size at most {} m); it stays out of the world",
        type != nullptr ? type->Name() : std::string("Collider2D"), c.GetGameObject().Name(),
        limits::kMaxCoordinate, limits::kMaxExtent);
    DetachFixture(node);
    return;
  }
  const float angle = ws.angle * kDegToRad;
  detail2d::LocalShape2D shape;
  shape.circle = ws.kind == ColliderShape2D::Kind::Circle;
  shape.sensor = c.IsTrigger();
  shape.radius = ws.radius;
  shape.halfSize = detail2d::ToB2(ws.halfSize);
  if (host != nullptr) {
    if (node.own != nullptr || (node.body != nullptr && node.body != host)) DetachFixture(node);
    const b2Transform& xf = host->body->GetTransform();
    shape.center = b2MulT(xf, detail2d::ToB2(ws.center));
    shape.angle = angle - xf.q.GetAngle();
  } else {
    if (node.body != nullptr) DetachFixture(node);
    // A collider without a body gets a static body of its own, placed at the shape.
    const b2Vec2 center = detail2d::ToB2(ws.center);
    if (node.own == nullptr) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = center;
      def.angle = angle;
      node.own = world.CreateBody(&def);
    } else if (!detail2d::Near(node.own->GetPosition(), center, detail2d::kPoseTolerance) ||
               std::abs(detail2d::WrapAngle(node.own->GetAngle() - angle)) >
                   detail2d::kPoseTolerance) {
      node.own->SetTransform(center, angle);
    }
  }
  if (node.fixture != nullptr && shape.SameAs(node.shape)) {
    if (node.surfaceDirty) ApplySurface(node);
    return;
  }
  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef def;
  if (shape.circle) {
    circle.m_p = shape.center;
    circle.m_radius = shape.radius;
    def.shape = &circle;
  } else {
    box.SetAsBox(shape.halfSize.x, shape.halfSize.y, shape.center, shape.angle);
    def.shape = &box;
    if (!detail2d::HasArea(box)) {
      Log::Error(
          "BoxCollider2D on '{}': too small for its distance from its body's origin (its "
          "corners fall together in float); it stays out of the world",
          c.GetGameObject().Name());
      DetachFixture(node);
      return;
    }
  }
  b2Body* body = host != nullptr ? host->body : node.own;
  if (node.fixture != nullptr) body->DestroyFixture(node.fixture);
  def.isSensor = shape.sensor;
  // No density: Box2D's own mass pass would fail on shapes far from the body (see ApplyMass),
  // which gives the body its mass instead.
  def.density = 0.0f;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&node);
  node.fixture = body->CreateFixture(&def);
  node.shape = shape;
  ApplySurface(node);
  if (host != nullptr) {
    if (node.body != host) {
      node.body = host;
      host->colliders.push_back(&node);
    }
    detail2d::ApplyMass(*host);
  }
}

void PhysicsWorld2D::Impl::DetachFixture(ColliderNode2D& node) {
  if (node.own != nullptr) {
    world.DestroyBody(node.own);  // with its fixture
    node.own = nullptr;
    node.fixture = nullptr;
  }
  if (node.body != nullptr) {
    BodyNode2D& host = *node.body;
    if (node.fixture != nullptr) host.body->DestroyFixture(node.fixture);
    node.fixture = nullptr;
    detail2d::EraseValue(host.colliders, &node);
    node.body = nullptr;
    detail2d::ApplyMass(host);
  }
  node.fixture = nullptr;
}

void PhysicsWorld2D::Impl::ApplySurface(ColliderNode2D& node) {
  node.surfaceDirty = false;
  if (node.fixture == nullptr) return;
  const PhysicsMaterial2D* m = node.collider->SharedMaterial().Get();
  const float friction = m ? std::max(0.0f, m->Friction()) : PhysicsMaterial2D::kDefaultFriction;
  const float bounce =
      m ? std::clamp(m->Bounciness(), 0.0f, 1.0f) : PhysicsMaterial2D::kDefaultBounciness;
  if (node.fixture->GetFriction() == friction && node.fixture->GetRestitution() == bounce) return;
  node.fixture->SetFriction(friction);
  node.fixture->SetRestitution(bounce);
  node.fixture->GetBody()->SetAwake(true);
  // Touching pairs mixed their surfaces when they began: mix again, and wake what rests there.
  for (b2ContactEdge* e = node.fixture->GetBody()->GetContactList(); e != nullptr; e = e->next) {
    b2Contact* contact = e->contact;
    if (contact->GetFixtureA() == node.fixture || contact->GetFixtureB() == node.fixture) {
      contact->ResetFriction();
      contact->ResetRestitution();
      e->other->SetAwake(true);
    }
  }
}

void PhysicsWorld2D::Impl::RefreshMaterials() {
  for (auto& n : colliders)
    ApplySurface(*n);
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsWorld2D::Simulate(float dt) {
  Impl& m = *impl_;
  m.Sync();
  m.ApplyImpulses();
  m.ApplyMoves(dt);
  m.preSolve.Clear();
  m.joints->BeforeStep();
  m.world.Step(dt, m.settings.velocityIterations, m.settings.positionIterations);
  m.joints->AfterStep(dt);
  m.EndMoves();
  m.WriteBack();
  m.CollectPairs();
}

void PhysicsWorld2D::Impl::QueueImpulse(BodyNode2D& node) {
  if (node.impulsed) return;
  node.impulsed = true;
  impulsed.push_back(&node);
}

void PhysicsWorld2D::Impl::ApplyImpulses() {
  for (BodyNode2D* n : impulsed) {
    b2Body& body = *n->body;
    // Impulses at points turn the body about its centre of mass as it is now.
    const b2Vec2 arm = body.GetWorldCenter() - body.GetPosition();
    body.ApplyLinearImpulseToCenter(n->impulse, true);
    body.ApplyAngularImpulse(n->angularImpulse + n->impulseMoment - b2Cross(arm, n->pointImpulse),
                             true);
    n->impulse.SetZero();
    n->pointImpulse.SetZero();
    n->impulseMoment = n->angularImpulse = 0.0f;
    n->impulsed = false;
  }
  impulsed.clear();
}

void PhysicsWorld2D::Impl::ApplyMoves(float dt) {
  for (BodyNode2D* n : movers) {
    b2Body& body = *n->body;
    if (body.GetType() == b2_staticBody) {
      body.SetTransform(n->movePosition ? n->moveTarget : body.GetPosition(),
                        n->moveRotation ? n->moveAngle : body.GetAngle());
      continue;
    }
    n->savedVelocity = body.GetLinearVelocity();
    n->savedAngularVelocity = body.GetAngularVelocity();
    // Box2D moves a body at most 2 m and turns it at most 90° per step: farther moves jump.
    const b2Vec2 shift = n->movePosition ? n->moveTarget - body.GetPosition() : b2Vec2_zero;
    const float turn = n->moveRotation ? detail2d::WrapAngle(n->moveAngle - body.GetAngle()) : 0.0f;
    const bool jump = shift.Length() > 0.9f * b2_maxTranslation;
    const bool spin = std::abs(turn) > 0.9f * b2_maxRotation;
    if (jump || spin)
      body.SetTransform(jump ? n->moveTarget : body.GetPosition(),
                        spin ? body.GetAngle() + turn : body.GetAngle());
    if (n->movePosition) body.SetLinearVelocity(jump ? b2Vec2_zero : (1.0f / dt) * shift);
    if (n->moveRotation) body.SetAngularVelocity(spin ? 0.0f : turn / dt);
    body.SetAwake(true);
  }
}

void PhysicsWorld2D::Impl::EndMoves() {
  for (BodyNode2D* n : movers) {
    b2Body& body = *n->body;
    if (body.GetType() == b2_staticBody) {
      WritePose(poses[n->index]);  // static bodies are skipped by WriteBack
    } else {
      if (n->movePosition) body.SetLinearVelocity(n->savedVelocity);
      if (n->moveRotation) body.SetAngularVelocity(n->savedAngularVelocity);
    }
    n->movePosition = n->moveRotation = n->queued = false;
  }
  movers.clear();
}

void PhysicsWorld2D::Impl::WritePose(detail2d::PoseSlot2D& slot) {
  const b2Body& body = *slot.body;
  Transform& t = *slot.transform;
  const b2Vec2& p = body.GetPosition();
  slot.written = p;
  slot.writtenAngle = body.GetAngle();
  t.SetWorldPoseFrom(kWatchMask, Vec3f(p.x, p.y, t.Position().z), Turned(slot, t.Rotation()));
}

Quatf PhysicsWorld2D::Impl::Turned(detail2d::PoseSlot2D& slot, const Quatf& rotation) {
  // The same rotation and angle as the last time (a body that does not turn, once its
  // transform's rotation has settled) give the same turn: it is not worked out again. Compared
  // bit for bit, so that a zero's sign counts as the functions below would count it.
  const float angle = slot.body->GetAngle();
  const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  if (!same(rotation, slot.turnFrom) || !same(angle, slot.turnAngle)) {
    slot.turnFrom = rotation;
    slot.turnAngle = angle;
    slot.turned = WithPlaneAngle(rotation, angle);
  }
  return slot.turned;
}

void PhysicsWorld2D::Impl::WriteBack() {
  for (detail2d::PoseSlot2D& slot : poses) {
    const b2Body& body = *slot.body;
    if (body.GetType() == b2_staticBody) continue;
    // A body that fell asleep in this step still moved a little before it did.
    if (!body.IsAwake() && body.GetPosition() == slot.written &&
        body.GetAngle() == slot.writtenAngle)
      continue;
    WritePose(slot);
  }
}

void PhysicsWorld2D::DispatchJointBreaks() {
  impl_->joints->DispatchBreaks();
}

void PhysicsWorld2D::DispatchOverlaps() {
  impl_->Dispatch(true);
}

void PhysicsWorld2D::DispatchContacts() {
  impl_->Dispatch(false);
  impl_->events.clear();
}

int PhysicsWorld2D::BodyCount() const {
  return static_cast<int>(impl_->bodies.size());
}

int PhysicsWorld2D::ColliderCount() const {
  int n = 0;
  for (const auto& c : impl_->colliders)
    if (c->fixture != nullptr) ++n;
  return n;
}

int PhysicsWorld2D::TouchingPairCount() const {
  return static_cast<int>(impl_->touching.States().size());
}

}  // namespace orbitkit
