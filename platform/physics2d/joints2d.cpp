// The 2D joints on Box2D: each kind as a b2Joint, rebuilt when it changes, measured for breaks.
#include <algorithm>
#include <cmath>

#include "platform/physics2d/joints2d_internal.hpp"
#include "platform/physics2d/plane2d.hpp"
#include "platform/scene/game_object.hpp"

namespace orbitkit::detail2d {
namespace {

constexpr float kTwoPi = 6.2831853f;

// What a kind's definition is made from: the own body, the other (the connected body's, or the
// ground), and the anchors' world points.
struct Sides {
  b2Body* own = nullptr;
  b2Body* other = nullptr;
  // Both anchors are world points and stay at the origin for a relative joint, whose definition
  // never reads them; a target joint uses only this one.
  b2Vec2 ownAnchor{0.0f, 0.0f};
  b2Vec2 otherAnchor{0.0f, 0.0f};
};

// Goes through the object's transform rather than the body's, so the object's scale reaches the
// anchor. The z of the result is dropped.
b2Vec2 WorldPoint(const Transform& t, Vec2f local) {
  const Vec3f p = t.TransformPoint(Vec3f(local.x, local.y, 0.0f));
  return b2Vec2(p.x, p.y);
}

// The reference angle (b's angle minus a's at rest) nearest to the bodies' angles now: Box2D's
// angles keep their turns, the rest angle does not.
float ReferenceAngle(const b2Body& a, const b2Body& b, float rest) {
  const float now = b.GetAngle() - a.GetAngle();
  // The remainder lies within half a turn of 0, so the result is the rest angle plus whole turns.
  // With rest 0.1 and now 6.4, the remainder of 6.3 is about 0.017 and the result about 6.383,
  // which is 0.1 plus one turn. Using 0.1 itself would make a rebuilt joint unwind that turn.
  return now - std::remainder(now - rest, kTwoPi);
}

// Turns the world points into each body's own frame, which carries no scale. The caller's order
// decides which body Box2D calls A, and with it the sign of the angles, speeds and translations
// the joint measures. The local anchors are passed separately because b2JointDef has no such
// members.
void Anchors(b2JointDef& def, b2Vec2& localA, b2Vec2& localB, b2Body* a, b2Vec2 pa, b2Body* b,
             b2Vec2 pb) {
  def.bodyA = a;
  def.bodyB = b;
  localA = a->GetLocalPoint(pa);
  localB = b->GetLocalPoint(pb);
}

b2Joint* MakeFixed(b2World& w, const FixedJoint2D& j, const Sides& s, float rest) {
  b2WeldJointDef d;
  Anchors(d, d.localAnchorA, d.localAnchorB, s.own, s.ownAnchor, s.other, s.otherAnchor);
  // The rest angle is the other body's minus the own one's, which is already B minus A here, so it
  // keeps its sign.
  d.referenceAngle = ReferenceAngle(*s.own, *s.other, rest);
  // At frequency 0 stiffness and damping keep their default of 0, which a weld joint solves as a
  // rigid angle.
  if (j.Frequency() > 0.0f)
    b2AngularStiffness(d.stiffness, d.damping, j.Frequency(), j.DampingRatio(), s.own, s.other);
  d.collideConnected = j.EnableCollision();
  return w.CreateJoint(&d);
}

// Serves both the spring and the distance joint: the limits choose between rod, rope and spring.
// For a distance of 2 the range is 2 to 2 for a rod, 0 to 2 for a rope, and 0 to b2_maxFloat
// around a length of 2 for a spring.
b2Joint* MakeDistance(b2World& w, const Joint2D& j, const Sides& s, float distance, bool ropeOnly,
                      float frequency, float dampingRatio) {
  b2DistanceJointDef d;
  Anchors(d, d.localAnchorA, d.localAnchorB, s.own, s.ownAnchor, s.other, s.otherAnchor);
  d.length = std::max(distance, b2_linearSlop);
  d.maxLength = d.length;
  d.minLength = ropeOnly ? 0.0f : d.length;
  // The range has to be opened for a spring: Box2D solves equal minimum and maximum lengths as a
  // rigid rod and would ignore the stiffness.
  if (frequency > 0.0f) {
    d.minLength = 0.0f;
    d.maxLength = b2_maxFloat;
    b2LinearStiffness(d.stiffness, d.damping, frequency, dampingRatio, s.own, s.other);
  }
  d.collideConnected = j.EnableCollision();
  return w.CreateJoint(&d);
}

b2Joint* MakeFriction(b2World& w, const FrictionJoint2D& j, const Sides& s) {
  b2FrictionJointDef d;
  Anchors(d, d.localAnchorA, d.localAnchorB, s.own, s.ownAnchor, s.other, s.otherAnchor);
  d.maxForce = j.MaxForce();
  d.maxTorque = j.MaxTorque();
  d.collideConnected = j.EnableCollision();
  return w.CreateJoint(&d);
}

// The hinge and the slider measure the own body against the other: the other is body A.
b2Joint* MakeHinge(b2World& w, const HingeJoint2D& j, const Sides& s, float rest) {
  b2RevoluteJointDef d;
  Anchors(d, d.localAnchorA, d.localAnchorB, s.other, s.otherAnchor, s.own, s.ownAnchor);
  // Negated because the bodies are swapped: the rest angle is other minus own, while Box2D
  // measures own minus other. With own at 30° and other at 50° on connecting, rest is 20° and the
  // reference -20°; once own reaches 40° the hinge reads 40 - 50 + 20 = 10°.
  d.referenceAngle = ReferenceAngle(*s.other, *s.own, -rest);
  d.enableLimit = j.UseLimits();
  // Puts a reversed pair in order, so 90 and -90 give -90 to 90; the component's own values are
  // not touched.
  d.lowerAngle = std::min(j.Limits().min, j.Limits().max) * kDegToRad;
  d.upperAngle = std::max(j.Limits().min, j.Limits().max) * kDegToRad;
  d.enableMotor = j.UseMotor();
  d.motorSpeed = j.Motor().motorSpeed * kDegToRad;
  d.maxMotorTorque = j.Motor().maxMotorTorque;
  d.collideConnected = j.EnableCollision();
  return w.CreateJoint(&d);
}

b2Joint* MakeSlider(b2World& w, const SliderJoint2D& j, const Sides& s, float rest,
                    float localAngle) {
  b2PrismaticJointDef d;
  Anchors(d, d.localAnchorA, d.localAnchorB, s.other, s.otherAnchor, s.own, s.ownAnchor);
  const float angle = s.own->GetAngle() + localAngle;  // the line as the own body carries it
  // Box2D wants the axis in body A's frame, and A is the other body, so the world direction is
  // turned back by that body's angle. With own at 30°, a local angle of 60° and the other body at
  // 90°, the line points to 90° in the world and the axis becomes (1, 0).
  d.localAxisA = s.other->GetLocalVector(b2Vec2(std::cos(angle), std::sin(angle)));
  d.referenceAngle = ReferenceAngle(*s.other, *s.own, -rest);
  d.enableLimit = j.UseLimits();
  d.lowerTranslation = std::min(j.Limits().min, j.Limits().max);
  d.upperTranslation = std::max(j.Limits().min, j.Limits().max);
  d.enableMotor = j.UseMotor();
  // Already metres per second, so it takes no degree conversion, unlike the hinge's speed.
  d.motorSpeed = j.Motor().motorSpeed;
  d.maxMotorForce = j.Motor().maxMotorTorque;
  d.collideConnected = j.EnableCollision();
  return w.CreateJoint(&d);
}

b2Joint* MakeRelative(b2World& w, const RelativeJoint2D& j, const Sides& s) {
  b2MotorJointDef d;
  d.bodyA = s.own;
  d.bodyB = s.other;
  d.linearOffset = ToB2(j.LinearOffset());
  // Picks the whole turn nearest to the present angle: an offset of 10° with the bodies 725° apart
  // gives 730°, a correction of 5° rather than two turns back.
  d.angularOffset = ReferenceAngle(*s.own, *s.other, j.AngularOffset() * kDegToRad);
  d.maxForce = j.MaxForce();
  d.maxTorque = j.MaxTorque();
  d.correctionFactor = j.CorrectionScale();
  d.collideConnected = j.EnableCollision();
  return w.CreateJoint(&d);
}

b2Joint* MakeTarget(b2World& w, const TargetJoint2D& j, b2Body& ground, const Sides& s) {
  b2MouseJointDef d;
  // The ground is always body A, even when a connected body is set, so that body feels no pull.
  d.bodyA = &ground;
  d.bodyB = s.own;
  d.target = s.ownAnchor;  // Box2D takes the body's anchor from the first target
  d.maxForce = j.MaxForce();
  b2LinearStiffness(d.stiffness, d.damping, j.Frequency(), j.DampingRatio(), &ground, s.own);
  d.collideConnected = j.EnableCollision();
  auto* joint = static_cast<b2MouseJoint*>(w.CreateJoint(&d));
  // Must follow creation: the joint was made with its target on the own anchor, which fixed the
  // grabbed point. Only now does the target move to where the body is to be pulled.
  joint->SetTarget(ToB2(j.Target()));
  return joint;
}

b2Joint* MakeWheel(b2World& w, const WheelJoint2D& j, const Sides& s, float localAngle) {
  b2WheelJointDef d;
  Anchors(d, d.localAnchorA, d.localAnchorB, s.own, s.ownAnchor, s.other, s.otherAnchor);
  // Body A is the own body and the angle is kept in its frame, so the axis needs no detour through
  // world space as the slider's does.
  d.localAxisA = b2Vec2(std::cos(localAngle), std::sin(localAngle));
  const JointSuspension2D& suspension = j.Suspension();
  b2LinearStiffness(d.stiffness, d.damping, suspension.frequency, suspension.dampingRatio, s.own,
                    s.other);
  d.enableMotor = j.UseMotor();
  d.motorSpeed = j.Motor().motorSpeed * kDegToRad;
  d.maxMotorTorque = j.Motor().maxMotorTorque;
  d.collideConnected = j.EnableCollision();
  return w.CreateJoint(&d);
}

// Touches the body's fixtures in the broad phase, so that pairs are looked for again even if the
// body does not move.
void Refilter(b2Body& body) {
  for (b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext())
    f->Refilter();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Records

Joints2D::Joints2D(PhysicsWorld2D::Impl& world) : world_(world) {}

Joints2D::~Joints2D() {
  Clear();
}

b2Body& Joints2D::Ground() {
  // Made on first use and then shared by the joints that need it. It has no fixtures, so it
  // collides with nothing, and it stands at the origin unrotated, so its local points equal world
  // points.
  if (ground_ == nullptr) {
    b2BodyDef def;
    def.type = b2_staticBody;
    ground_ = world_.world.CreateBody(&def);
  }
  return *ground_;
}

// Moves the target of a built joint in place, sparing a rebuild. False means nothing was changed,
// either because there is no engine joint or because the target is not finite.
bool Joints2D::MoveTarget(TargetJoint2D& joint) {
  JointNode2D* n = joint.node_;
  if (n == nullptr || n->engineJoint == nullptr || !std::isfinite(joint.Target().x) ||
      !std::isfinite(joint.Target().y))
    return false;
  static_cast<b2MouseJoint*>(n->engineJoint)->SetTarget(ToB2(joint.Target()));
  return true;
}

// ---------------------------------------------------------------------------------------------
// Building

void Joints2D::Build(JointNode2D& n) {
  // Collects the bodies and world anchors, then lets the kind's Make function create the engine
  // joint. The nodes of the own body and of a connected one are used unchecked, so both must be in
  // the world before this is called.
  Joint2D& j = *n.component;
  b2World& w = world_.world;
  Sides s;
  s.own = n.own->Node()->body;
  s.other = n.connected != nullptr ? n.connected->Node()->body : &Ground();
  if (auto* anchored = dynamic_cast<const AnchoredJoint2D*>(&j)) {
    s.ownAnchor = WorldPoint(j.GetTransform(), anchored->anchor_);
    // The connected anchor is local to the connected object, or already a world point when there
    // is none.
    s.otherAnchor = n.connected != nullptr
                        ? WorldPoint(n.connected->GetTransform(), anchored->connectedAnchor_)
                        : ToB2(anchored->connectedAnchor_);
  } else if (j.GetKind() == Joint2D::Kind::Target) {
    s.ownAnchor = WorldPoint(j.GetTransform(), static_cast<const TargetJoint2D&>(j).anchor_);
  }
  switch (j.GetKind()) {
    case Joint2D::Kind::Fixed:
      n.engineJoint = MakeFixed(w, static_cast<const FixedJoint2D&>(j), s, j.restAngle_);
      break;
    case Joint2D::Kind::Spring: {
      const auto& k = static_cast<const SpringJoint2D&>(j);
      n.engineJoint = MakeDistance(w, j, s, k.Distance(), false, k.Frequency(), k.DampingRatio());
      break;
    }
    case Joint2D::Kind::Distance: {
      const auto& k = static_cast<const DistanceJoint2D&>(j);
      // Frequency 0 selects the rigid form of MakeDistance.
      n.engineJoint = MakeDistance(w, j, s, k.Distance(), k.MaxDistanceOnly(), 0.0f, 0.0f);
      break;
    }
    case Joint2D::Kind::Friction:
      n.engineJoint = MakeFriction(w, static_cast<const FrictionJoint2D&>(j), s);
      break;
    case Joint2D::Kind::Hinge:
      n.engineJoint = MakeHinge(w, static_cast<const HingeJoint2D&>(j), s, j.restAngle_);
      break;
    case Joint2D::Kind::Relative:
      n.engineJoint = MakeRelative(w, static_cast<const RelativeJoint2D&>(j), s);
      break;
    case Joint2D::Kind::Slider: {
      const auto& k = static_cast<const SliderJoint2D&>(j);
      n.engineJoint = MakeSlider(w, k, s, j.restAngle_, k.localAngle_);
      break;
    }
    case Joint2D::Kind::Target:
      n.engineJoint = MakeTarget(w, static_cast<const TargetJoint2D&>(j), Ground(), s);
      break;
    case Joint2D::Kind::Wheel: {
      const auto& k = static_cast<const WheelJoint2D&>(j);
      n.engineJoint = MakeWheel(w, k, s, k.localAngle_);
      break;
    }
  }
  // Remembers the setting this engine joint was built with; the component's may have changed by
  // the time TakeOut needs it.
  n.collisionOff = !j.EnableCollision();
  n.inEngine = true;
  // Creating a joint does not wake bodies in Box2D, and a sleeping pair would not respond to it.
  s.own->SetAwake(true);
  s.other->SetAwake(true);
}

void Joints2D::TakeOut(JointNode2D& n) {
  // Cleared before the null check, so taking out a node without an engine joint is harmless.
  n.inEngine = false;
  if (n.engineJoint == nullptr) return;
  // Read first, because DestroyJoint frees the joint that holds these pointers.
  b2Body* a = n.engineJoint->GetBodyA();
  b2Body* b = n.engineJoint->GetBodyB();
  world_.world.DestroyJoint(n.engineJoint);
  n.engineJoint = nullptr;
  if (n.collisionOff) {
    // Contacts the joint kept from being made are made again only for proxies that move.
    Refilter(*a);
    Refilter(*b);
  }
  a->SetAwake(true);
  b->SetAwake(true);
}

// ---------------------------------------------------------------------------------------------
// The step

void Joints2D::BeforeStep() {
  SyncQueued();
}

void Joints2D::AfterStep(float dt) {
  // Box2D keeps impulses, and this factor makes forces of them: at a step of 0.02 s it is 50, so
  // an impulse of 3 N·s reads as 150 N. It is kept for the reaction getters until the next step; a
  // step of 0 makes the reactions read 0.
  inverseStep_ = dt > 0.0f ? 1.0f / dt : 0.0f;
  book_.FindBreaks(
      [&](JointRecord& r) {
        const auto& n = static_cast<const JointNode2D&>(r);
        // The torque is signed, so its magnitude is taken to let turning either way count against
        // the limit. The engine joint is used unchecked, so only built joints may be measured.
        return JointLoad{n.engineJoint->GetReactionForce(inverseStep_).Length(),
                         std::abs(n.engineJoint->GetReactionTorque(inverseStep_))};
      },
      [&](JointRecord& r) { TakeOut(static_cast<JointNode2D&>(r)); });
}

void Joints2D::DispatchBreaks() {
  book_.DispatchBreaks([](Behaviour& b, Component& joint, float) {
    b.OnJointBreak2D(static_cast<Joint2D&>(joint));
  });
}

// Scaled by the last step's factor, so between steps it reports that step's load.
Vec2f Joints2D::ReactionForce(const JointNode2D& n) const {
  return n.engineJoint != nullptr ? FromB2(n.engineJoint->GetReactionForce(inverseStep_))
                                  : Vec2f(0.0f);
}

float Joints2D::ReactionTorque(const JointNode2D& n) const {
  return n.engineJoint != nullptr ? n.engineJoint->GetReactionTorque(inverseStep_) : 0.0f;
}

}  // namespace orbitkit::detail2d

namespace orbitkit {

Vec2f Joint2D::ReactionForce() const {
  return node_ != nullptr ? node_->owner->ReactionForce(*node_) : Vec2f(0.0f);
}

float Joint2D::ReactionTorque() const {
  return node_ != nullptr ? node_->owner->ReactionTorque(*node_) : 0.0f;
}

float HingeJoint2D::JointAngle() const {
  // The cast below relies on Build creating a revolute joint for this kind. As the own body is B
  // there, the angle grows when the own body turns counter-clockwise.
  const detail2d::JointNode2D* n = Node();
  if (n == nullptr || n->engineJoint == nullptr) return 0.0f;
  return static_cast<const b2RevoluteJoint*>(n->engineJoint)->GetJointAngle() * kRadToDeg;
}

float HingeJoint2D::JointSpeed() const {
  const detail2d::JointNode2D* n = Node();
  if (n == nullptr || n->engineJoint == nullptr) return 0.0f;
  return static_cast<const b2RevoluteJoint*>(n->engineJoint)->GetJointSpeed() * kRadToDeg;
}

float SliderJoint2D::JointTranslation() const {
  const detail2d::JointNode2D* n = Node();
  if (n == nullptr || n->engineJoint == nullptr) return 0.0f;
  // Measured from the connected anchor along the axis, since the other body is A; already in
  // metres.
  return static_cast<const b2PrismaticJoint*>(n->engineJoint)->GetJointTranslation();
}

float SliderJoint2D::JointSpeed() const {
  const detail2d::JointNode2D* n = Node();
  if (n == nullptr || n->engineJoint == nullptr) return 0.0f;
  return static_cast<const b2PrismaticJoint*>(n->engineJoint)->GetJointSpeed();
}

}  // namespace orbitkit
