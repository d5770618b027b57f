// The 3D joints on Bullet: each kind as a constraint, the work around each step, breaking.
#include <algorithm>
#include <cmath>

#include "platform/physics3d/joints3d_internal.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/log.hpp"

namespace orbitkit::detail3d {
namespace {

using Dof = btGeneric6DofSpring2Constraint;
constexpr float kPi = 3.14159265f;
constexpr float kJointErp = 0.8f;
constexpr float kMaxMiddleAngle = 89.9f * kDegToRad;  // Euler XYZ frames: ±90° about Y at most

// The clamp keeps an angle within the reach of one Euler axis: 200° is 3.49 rad and comes back as
// π; with kMaxMiddleAngle as the limit, 120° comes back as 89.9°.
float Radians(float degrees, float limit = kPi) {
  return std::clamp(degrees * kDegToRad, -limit, limit);
}

// Axes 0..2 are shifts along X, Y and Z of the joint frame, 3..5 the turns about them. Equal
// limits leave no play.
void Lock(Dof& c, int axis) {
  c.setLimit(axis, 0.0f, 0.0f);
}
void Free(Dof& c, int axis) {
  c.setLimit(axis, 1.0f, -1.0f);  // lower above upper: no limit
}
void Symmetric(Dof& c, int axis, float limit) {
  c.setLimit(axis, -limit, limit);
}

// A limit spring of stiffness k and damper d at the step h, as the limit's error reduction and
// constraint force mixing: ERP = h·k / (h·k + d), CFM = 1 / (h·k + d).
void SoftLimit(Dof& c, int axis, const SoftJointLimitSpring& s, float h) {
  // Without a spring the limit keeps the stiffness that Firm gave it. With a damper of zero or
  // more, this also keeps the sum below above zero.
  if (s.spring <= 0.0f) return;
  const float hk = h * s.spring;
  // With h = 0.02, k = 100 and d = 2, h·k is 2, so ERP = 2 / 4 = 0.5 and CFM = 1 / 4 = 0.25.
  c.setParam(BT_CONSTRAINT_STOP_ERP, hk / (hk + s.damper), axis);
  c.setParam(BT_CONSTRAINT_STOP_CFM, 1.0f / (hk + s.damper), axis);
}

void Bounce(Dof& c, int axis, float bounciness) {
  c.setBounce(axis, std::clamp(bounciness, 0.0f, 1.0f));
}

void AxisSpring(Dof& c, int axis, float stiffness, float damping, float equilibrium) {
  c.enableSpring(axis, true);
  c.setStiffness(axis, stiffness);
  c.setDamping(axis, damping);
  c.setEquilibriumPoint(axis, equilibrium);
}

// X carries the twist, with separate lower and upper ends; Y and Z carry the swings, symmetric
// about zero. The shifts are locked, so the anchors stay together.
void ConfigureCharacter(Dof& c, const CharacterJoint& j, float h) {
  for (int axis = 0; axis < 3; ++axis)
    Lock(c, axis);
  // The signs are kept: -20 and 70 become -0.35 and 1.22 rad. Low must not exceed high, which
  // Bullet takes as no limit.
  c.setLimit(3, Radians(j.LowTwistLimit().limit), Radians(j.HighTwistLimit().limit));
  Symmetric(c, 4, Radians(j.Swing1Limit().limit, kMaxMiddleAngle));
  Symmetric(c, 5, Radians(j.Swing2Limit().limit));
  SoftLimit(c, 3, j.TwistLimitSpring(), h);
  SoftLimit(c, 4, j.SwingLimitSpring(), h);
  SoftLimit(c, 5, j.SwingLimitSpring(), h);
  // Bullet holds one bounce per axis, not one per end, so the larger decides: 0.2 and 0.6 give 0.6
  // at both ends.
  Bounce(c, 3, std::max(j.LowTwistLimit().bounciness, j.HighTwistLimit().bounciness));
  Bounce(c, 4, j.Swing1Limit().bounciness);
  Bounce(c, 5, j.Swing2Limit().bounciness);
}

void ConfigureHinge(Dof& c, const HingeJoint& j) {
  for (int axis : {0, 1, 2, 4, 5})
    Lock(c, axis);
  if (j.UseLimits())
    c.setLimit(3, Radians(j.Limits().min), Radians(j.Limits().max));
  else
    Free(c, 3);
  Bounce(c, 3, j.Limits().bounciness);
  if (j.UseSpring())
    AxisSpring(c, 3, j.Spring().spring, j.Spring().damper, Radians(j.Spring().targetPosition));
  if (j.UseMotor()) {
    c.enableMotor(3, !j.Motor().freeSpin);  // free spin: switched each step
    c.setTargetVelocity(3, j.Motor().targetVelocity * kDegToRad);
    c.setMaxMotorForce(3, j.Motor().force);
  }
}

void ConfigureMotion(Dof& c, int axis, JointMotionKind motion, float low, float high) {
  if (motion == JointMotionKind::Locked)
    Lock(c, axis);
  else if (motion == JointMotionKind::Free)
    Free(c, axis);
  else
    c.setLimit(axis, low, high);
}

// The rotation drives of each angular axis under the drive mode.
const JointDrive& AngularDrive(const ConfigurableJoint& j, int axis) {
  if (j.RotationDriveMode() == RotationDriveKind::Slerp) return j.SlerpDrive();
  return axis == 0 ? j.AngularXDrive() : j.AngularYZDrive();
}

// Euler angles about X, then Y, then Z of the joint frame (the order of the constraint's frame).
btVector3 EulerXYZ(const Quatf& target) {
  const float length = glm::length(target);
  // The negated test also catches a NaN length, which would pass a plain "length <= 1e-6f" check.
  if (!(length > 1e-6f)) return btVector3(0, 0, 0);  // the all-zero default: no rotation
  const btMatrix3x3 m(ToBt(target / length));
  // For R = Rx·Ry·Rz, m[0][2] is sin y, and the other entries used share the factor cos y, which
  // atan2 cancels. A turn of 30° about X has -m[1][2] = 0.5 and m[2][2] = 0.866, giving 0.524 rad.
  // Rounding can push m[0][2] just past 1, where asin gives NaN, hence the clamp.
  return btVector3(std::atan2(-m[1][2], m[2][2]), std::asin(std::clamp(m[0][2], -1.0f, 1.0f)),
                   std::atan2(-m[0][1], m[0][0]));
}

// Drives become axis springs toward the target position and rotation. Target velocities are not
// set here: ApplyDriveVelocities adds them as forces before each step.
void ConfigureDrives(Dof& c, const ConfigurableJoint& j) {
  const JointDrive* linear[] = {&j.XDrive(), &j.YDrive(), &j.ZDrive()};
  for (int axis = 0; axis < 3; ++axis) {
    const JointDrive& d = *linear[axis];
    // The own anchor is driven to the target: the constraint measures the other anchor.
    if (d.positionSpring > 0.0f || d.positionDamper > 0.0f)
      AxisSpring(c, axis, d.positionSpring, d.positionDamper, -j.TargetPosition()[axis]);
  }
  const btVector3 target = EulerXYZ(j.TargetRotation());
  for (int axis = 0; axis < 3; ++axis) {
    const JointDrive& d = AngularDrive(j, axis);
    if (d.positionSpring > 0.0f || d.positionDamper > 0.0f)
      AxisSpring(c, 3 + axis, d.positionSpring, d.positionDamper, target[axis]);
  }
}

void ConfigureConfigurable(Dof& c, const ConfigurableJoint& j, float h) {
  // The limit holds for each axis apart, so limited motion spans a box, not a ball: with a limit
  // of 1 on three limited axes the anchors can be 1.73 apart.
  const float linear = j.LinearLimit().limit;
  for (int axis = 0; axis < 3; ++axis) {
    ConfigureMotion(c, axis, j.Motion(axis), -linear, linear);
    SoftLimit(c, axis, j.LinearLimitSpring(), h);
    Bounce(c, axis, j.LinearLimit().bounciness);
  }
  ConfigureMotion(c, 3, j.AngularXMotion(), Radians(j.LowAngularXLimit().limit),
                  Radians(j.HighAngularXLimit().limit));
  const float y = Radians(j.AngularYLimit().limit, kMaxMiddleAngle);
  const float z = Radians(j.AngularZLimit().limit);
  ConfigureMotion(c, 4, j.AngularYMotion(), -y, y);
  ConfigureMotion(c, 5, j.AngularZMotion(), -z, z);
  SoftLimit(c, 3, j.AngularXLimitSpring(), h);
  SoftLimit(c, 4, j.AngularYZLimitSpring(), h);
  SoftLimit(c, 5, j.AngularYZLimitSpring(), h);
  Bounce(c, 3, std::max(j.LowAngularXLimit().bounciness, j.HighAngularXLimit().bounciness));
  Bounce(c, 4, j.AngularYLimit().bounciness);
  Bounce(c, 5, j.AngularZLimit().bounciness);
  ConfigureDrives(c, j);
}

// Bullet's default limit correction (0.2 of the error per step) lets a hanging body sag by
// millimetres; joints are held firmer (soft limits set their own values afterwards).
void Firm(Dof& c) {
  for (int axis = 0; axis < 6; ++axis)
    c.setParam(BT_CONSTRAINT_STOP_ERP, kJointErp, axis);
}

std::unique_ptr<btTypedConstraint> MakeConstraint(const Joint& j, JointNode& n, float h) {
  if (j.GetKind() == Joint::Kind::Fixed) {
    auto fixed = std::make_unique<btFixedConstraint>(*n.bodyA, *n.bodyB, n.frameA, n.frameB);
    Firm(*fixed);
    return fixed;
  }
  // RO_XYZ has to agree with EulerXYZ, or the drive targets would be angles of a different
  // decomposition.
  auto c = std::make_unique<Dof>(*n.bodyA, *n.bodyB, n.frameA, n.frameB, RO_XYZ);
  Firm(*c);
  switch (j.GetKind()) {
    case Joint::Kind::Character:
      ConfigureCharacter(*c, static_cast<const CharacterJoint&>(j), h);
      break;
    case Joint::Kind::Spring:
      // Free on every axis: it carries the collision switch; the spring acts before each step.
      for (int axis = 0; axis < 6; ++axis)
        Free(*c, axis);
      break;
    case Joint::Kind::Hinge:
      ConfigureHinge(*c, static_cast<const HingeJoint&>(j));
      break;
    case Joint::Kind::Configurable:
      ConfigureConfigurable(*c, static_cast<const ConfigurableJoint&>(j), h);
      break;
    case Joint::Kind::Fixed:
      break;
  }
  return c;
}

// True when some axis would get a nonzero damper · velocity. A target velocity without a damper,
// or the reverse, adds no force, so it needs no work before the step.
bool HasDriveVelocity(const ConfigurableJoint& j) {
  const JointDrive* linear[] = {&j.XDrive(), &j.YDrive(), &j.ZDrive()};
  for (int axis = 0; axis < 3; ++axis) {
    if (linear[axis]->positionDamper > 0.0f && j.TargetVelocity()[axis] != 0.0f) return true;
    if (AngularDrive(j, axis).positionDamper > 0.0f && j.TargetAngularVelocity()[axis] != 0.0f)
      return true;
  }
  return false;
}

// Build asks this once, so a change to these settings counts from the next time the joint is
// built.
bool NeedsStepWork(const Joint& j) {
  switch (j.GetKind()) {
    case Joint::Kind::Spring:
      return true;
    case Joint::Kind::Hinge: {
      const auto& h = static_cast<const HingeJoint&>(j);
      return h.UseMotor() && h.Motor().freeSpin;
    }
    case Joint::Kind::Configurable:
      return HasDriveVelocity(static_cast<const ConfigurableJoint&>(j));
    default:
      return false;
  }
}

bool Projects(const Joint& j) {
  if (j.GetKind() == Joint::Kind::Character)
    return static_cast<const CharacterJoint&>(j).EnableProjection();
  if (j.GetKind() != Joint::Kind::Configurable) return false;
  const auto& c = static_cast<const ConfigurableJoint&>(j);
  // Only with all three shifts locked is every gap between the anchors an error; on a free or
  // limited axis, projection would cancel movement that the joint allows.
  return c.ProjectionMode() != JointProjectionKind::None &&
         c.XMotion() == JointMotionKind::Locked && c.YMotion() == JointMotionKind::Locked &&
         c.ZMotion() == JointMotionKind::Locked;
}

float ProjectionDistanceOf(const Joint& j) {
  if (j.GetKind() == Joint::Kind::Character)
    return static_cast<const CharacterJoint&>(j).ProjectionDistance();
  // Any kind but Character is cast to Configurable, so call this only for joints that Projects
  // accepted.
  return static_cast<const ConfigurableJoint&>(j).ProjectionDistance();
}

// A joint frame (rotation in the object's frame, anchor in its local space with scale) in the
// body's centre-of-mass frame.
btTransform FrameInBody(const BodyNode& body, const Transform& t, const Vec3f& anchor,
                        const Quatf& rotation) {
  // TransformPoint applies the scale, and undoing position and rotation leaves it in: with a scale
  // of 2, anchor (0, 1, 0) becomes (0, 2, 0). The body's transform has no scale, so the offset
  // must carry it.
  const Vec3f local = glm::inverse(t.Rotation()) * (t.TransformPoint(anchor) - t.Position());
  return body.principal.inverse() * ToBt(local, rotation);
}

bool IsFixedBody(const btRigidBody& body) {
  return &body == &btTypedConstraint::getFixedBody();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Records

Joints3D::Joints3D(World& world) : world_(world) {}

Joints3D::~Joints3D() {
  // Called here because the base class is destroyed after stepWork_ and projecting_, which TakeOut
  // edits.
  Clear();
}

void Joints3D::BodyReshaped(const BodyNode& body) {
  if (book_.Empty()) return;
  book_.ForEach([&](JointRecord& r) {
    auto& n = static_cast<JointNode&>(r);
    // Built frames are relative to the centre of mass and go stale when it moves. The joint is
    // only queued here, for BeforeStep to rebuild; one outside the engine gets fresh frames from
    // its next Build.
    if (n.inEngine && (n.own == body.rigidbody || n.connected == body.rigidbody)) book_.Queue(n);
  });
}

// ---------------------------------------------------------------------------------------------
// Building

void Joints3D::Build(JointNode& n) {
  Joint& j = *n.component;
  BodyNode& own = *n.own->Node();
  const BodyNode* other = n.connected != nullptr ? n.connected->Node() : nullptr;
  const btTransform ownFrame = FrameInBody(own, *own.transform, j.anchor_, j.ownFrame_);
  // With no connected body the stored anchor and rotation are used as world space, since Bullet's
  // fixed body sits at the origin.
  const btTransform otherFrame =
      other != nullptr
          ? FrameInBody(*other, *other->transform, j.connectedAnchor_, j.connectedFrame_)
          : ToBt(j.connectedAnchor_, j.connectedFrame_);
  btRigidBody& otherBody = other != nullptr ? *other->body : btTypedConstraint::getFixedBody();
  // A swap exchanges bodies and frames together, so each frame stays with its body and OwnBody and
  // OwnFrame still find the own side.
  n.ownIsA = j.GetKind() != Joint::Kind::Configurable ||
             !static_cast<const ConfigurableJoint&>(j).SwapBodies();
  n.bodyA = n.ownIsA ? own.body.get() : &otherBody;
  n.bodyB = n.ownIsA ? &otherBody : own.body.get();
  n.frameA = n.ownIsA ? ownFrame : otherFrame;
  n.frameB = n.ownIsA ? otherFrame : ownFrame;
  // The step length is worked into the soft limits here and stays there until the next Build.
  const float h = world_.scene.GetEngine().GetTime().FixedDeltaTime();
  n.constraint = MakeConstraint(j, n, h);
  n.spring = j.GetKind() == Joint::Kind::Spring;
  // Bullet writes each step's loads through this pointer, so the node must keep its address while
  // the constraint is in the world. For an unbreakable joint Measure reports no load, unless it is
  // a spring.
  if (n.limits.Breakable()) {
    n.feedback = btJointFeedback();
    n.measured = true;
    n.constraint->setJointFeedback(&n.feedback);
    n.constraint->enableFeedback(true);
  }
  // Stored so that TakeOut undoes what was done here, even if the component's setting has changed
  // since.
  n.collisionOff = !j.EnableCollision();
  world_.world->addConstraint(n.constraint.get(), n.collisionOff);
  if (n.collisionOff && !IsFixedBody(*n.bodyA) && !IsFixedBody(*n.bodyB) &&
      n.bodyA->getBroadphaseHandle() != nullptr && n.bodyB->getBroadphaseHandle() != nullptr)
    // Bullet would go on solving the contacts the pair already had.
    world_.broadphase->getOverlappingPairCache()->removeOverlappingPair(
        n.bodyA->getBroadphaseHandle(), n.bodyB->getBroadphaseHandle(), world_.dispatcher.get());
  for (btRigidBody* b : {n.bodyA, n.bodyB})
    if (!IsFixedBody(*b)) b->activate(true);
  n.inEngine = true;
  // Both lists hold plain pointers that TakeOut erases. A built joint must be taken out before it
  // is built again, or it would be listed twice.
  if (NeedsStepWork(j)) stepWork_.push_back(&n);
  if (Projects(j)) projecting_.push_back(&n);
}

// Stops at the null constraint for a joint that is not built. Otherwise both bodies must still
// exist, as they are woken and one may be refreshed below.
void Joints3D::TakeOut(JointNode& n) {
  n.inEngine = false;
  n.springForce = 0.0f;
  if (n.constraint == nullptr) return;
  world_.world->removeConstraint(n.constraint.get());
  if (n.collisionOff) {
    // The pair was dropped from the broadphase: find it again so the two collide.
    for (btRigidBody* b : {n.bodyA, n.bodyB})
      if (!IsFixedBody(*b) && b->getBroadphaseHandle() != nullptr) {
        // A refresh makes a new broadphase proxy and searches its overlaps afresh, so doing it for
        // one of the two bodies is enough.
        world_.world->refreshBroadphaseProxy(b);
        break;
      }
  }
  for (btRigidBody* b : {n.bodyA, n.bodyB})
    if (!IsFixedBody(*b)) b->activate(true);
  std::erase(stepWork_, &n);
  std::erase(projecting_, &n);
  n.constraint.reset();
  n.measured = false;
}

// ---------------------------------------------------------------------------------------------
// The step

void Joints3D::BeforeStep(float dt) {
  // Comes first because rebuilding a joint goes through TakeOut and Build, which change stepWork_
  // and would upset the loop below.
  SyncQueued();
  for (JointNode* n : stepWork_)
    ApplyStepWork(*n, dt);
}

namespace {

// The spring's pull along the line between the anchors, outside its dead zone.
float ApplySpring(JointNode& n, const SpringJoint& s, float dt) {
  btRigidBody& a = *n.bodyA;
  btRigidBody& b = *n.bodyB;
  if (!a.isActive() && !b.isActive()) return 0.0f;
  const btVector3 pa = a.getWorldTransform() * n.frameA.getOrigin();
  const btVector3 pb = b.getWorldTransform() * n.frameB.getOrigin();
  const btVector3 d = pb - pa;
  const float length = d.length();
  const float low = std::max(0.0f, s.MinDistance() - s.Tolerance());
  const float high = s.MaxDistance() + s.Tolerance();
  // With distances 1 and 2 and a tolerance of 0.1 the dead zone is 0.9..2.1: a length of 2.5 gives
  // 0.4, which pulls, and one of 0.5 gives -0.4, which pushes apart.
  const float excess = length < low ? length - low : (length > high ? length - high : 0.0f);
  if (excess == 0.0f || length < 1e-6f) return 0.0f;
  const btVector3 line = d / length;
  const btVector3 ra = pa - a.getCenterOfMassPosition();
  const btVector3 rb = pb - b.getCenterOfMassPosition();
  const float speed = (b.getVelocityInLocalPoint(rb) - a.getVelocityInLocalPoint(ra)).dot(line);
  const btVector3 ca = ra.cross(line);
  const btVector3 cb = rb.cross(line);
  // How easily the anchors move along the line: both inverse masses plus what an off-centre pull
  // gains by turning the bodies. Zero means that neither can move.
  const float inverseMass = a.getInvMass() + b.getInvMass() +
                            ca.dot(a.getInvInertiaTensorWorld() * ca) +
                            cb.dot(b.getInvInertiaTensorWorld() * cb);
  if (!(inverseMass > 0.0f)) return 0.0f;
  // What one explicit step can carry: beyond it the pull would overshoot and grow.
  const float mass = 1.0f / inverseMass;
  // For an effective mass of 1 and a dt of 0.02 the caps are 2500 for stiffness and 50 for
  // damping; weaker settings pass unchanged.
  const float stiffness = std::min(s.Spring(), mass / (dt * dt));
  const float damping = std::min(s.Damper(), mass / dt);
  const float pull = stiffness * excess + damping * speed;
  a.applyForce(line * pull, ra);
  if (!IsFixedBody(b)) b.applyForce(-line * pull, rb);
  return std::abs(pull);
}

// Free spin: the motor acts only while the hinge turns slower than its target.
void SwitchFreeSpin(JointNode& n, const HingeJoint& h) {
  const btVector3 axis =
      (n.bodyA->getWorldTransform().getBasis() * n.frameA.getBasis()).getColumn(0);
  const float speed = (n.bodyA->getAngularVelocity() - n.bodyB->getAngularVelocity()).dot(axis);
  const float target = h.Motor().targetVelocity * kDegToRad;
  // For a target of 3 rad/s the motor runs at 2 and lets go at 4; for -3 it runs at -2 and lets go
  // at -4. A zero target never drives.
  const bool drive = target > 0.0f ? speed < target : (target < 0.0f && speed > target);
  static_cast<Dof&>(*n.constraint).enableMotor(3, drive);
}

// Drive target velocities: damper · target velocity along (about) each axis, capped.
void ApplyDriveVelocities(JointNode& n, const ConfigurableJoint& j) {
  // The axis springs from ConfigureDrives damp toward standstill. Adding damper · target makes the
  // total damper · (target - speed), unless the cap cuts the added part.
  btRigidBody& own = n.OwnBody();
  btRigidBody& other = n.ownIsA ? *n.bodyB : *n.bodyA;
  const btTransform& otherFrame = n.ownIsA ? n.frameB : n.frameA;
  const btMatrix3x3 basis = own.getWorldTransform().getBasis() * n.OwnFrame().getBasis();
  const btVector3 ownPoint = own.getWorldTransform() * n.OwnFrame().getOrigin();
  const btVector3 otherPoint = other.getWorldTransform() * otherFrame.getOrigin();
  const JointDrive* linear[] = {&j.XDrive(), &j.YDrive(), &j.ZDrive()};
  auto capped = [](const JointDrive& d, float target) {
    // A damper of 10 and a target of 5 ask for 50; a maximum force of 30 cuts that to 30.
    // std::clamp needs a maximum that is not negative.
    return std::clamp(d.positionDamper * target, -d.maximumForce, d.maximumForce);
  };
  for (int axis = 0; axis < 3; ++axis) {
    const btVector3 direction = basis.getColumn(axis);
    const btVector3 f = direction * capped(*linear[axis], j.TargetVelocity()[axis]);
    const btVector3 t = direction * capped(AngularDrive(j, axis), j.TargetAngularVelocity()[axis]);
    own.applyForce(f, ownPoint - own.getCenterOfMassPosition());
    own.applyTorque(t);
    if (IsFixedBody(other)) continue;
    other.applyForce(-f, otherPoint - other.getCenterOfMassPosition());
    other.applyTorque(-t);
  }
  // Forces alone do not wake a body in Bullet, so a driven one is kept awake here.
  own.activate(true);
}

}  // namespace

void Joints3D::ApplyStepWork(JointNode& n, float dt) {
  const Joint& j = *n.component;
  switch (j.GetKind()) {
    case Joint::Kind::Spring:
      n.springForce = ApplySpring(n, static_cast<const SpringJoint&>(j), dt);
      break;
    case Joint::Kind::Hinge:
      SwitchFreeSpin(n, static_cast<const HingeJoint&>(j));
      break;
    case Joint::Kind::Configurable:
      ApplyDriveVelocities(n, static_cast<const ConfigurableJoint&>(j));
      break;
    default:
      break;
  }
}

void Joints3D::Project(JointNode& n) {
  btRigidBody& own = n.OwnBody();
  if (own.isStaticOrKinematicObject() || !own.isActive()) return;
  const btRigidBody& other = n.ownIsA ? *n.bodyB : *n.bodyA;
  const btTransform& otherFrame = n.ownIsA ? n.frameB : n.frameA;
  const btVector3 d = other.getWorldTransform() * otherFrame.getOrigin() -
                      own.getWorldTransform() * n.OwnFrame().getOrigin();
  const float length = d.length();
  const float allowed = ProjectionDistanceOf(*n.component);
  if (length <= allowed) return;
  // Leaves just the allowed gap: anchors 0.5 apart with 0.1 allowed give a factor of 0.8, a move
  // of 0.4. Rotation, velocity and the other body stay as they are.
  own.translate(d * (1.0f - allowed / length));
}

void Joints3D::AfterStep() {
  // Projection finishes before breaks are looked for: TakeOut erases from projecting_, which would
  // invalidate this loop.
  for (JointNode* n : projecting_)
    Project(*n);
  // A joint that breaks leaves the simulation here, while OnJointBreak waits for DispatchBreaks.
  book_.FindBreaks([&](JointRecord& r) { return Measure(static_cast<const JointNode&>(r)); },
                   [&](JointRecord& r) { TakeOut(static_cast<JointNode&>(r)); });
}

JointLoad Joints3D::Measure(const JointNode& n) const {
  // A spring joint's constraint is free on every axis and carries no load, so the force kept from
  // ApplySpring counts instead.
  if (n.spring) return JointLoad{n.springForce, 0.0f};
  if (!n.measured) return {};
  const btJointFeedback& fb = n.feedback;
  // Bullet gives the force on each body and the torque about its centre of mass (per second):
  // the torque about the anchor takes the force's lever off.
  const btVector3& force = n.ownIsA ? fb.m_appliedForceBodyA : fb.m_appliedForceBodyB;
  const btVector3& torque = n.ownIsA ? fb.m_appliedTorqueBodyA : fb.m_appliedTorqueBodyB;
  const btRigidBody& own = n.OwnBody();
  const btVector3 lever =
      own.getWorldTransform() * n.OwnFrame().getOrigin() - own.getCenterOfMassPosition();
  // With a lever of (2, 0, 0) and a force of (0, 10, 0), the torque about the centre of mass
  // includes (0, 0, 20) from the lever alone; taking it off leaves the twist at the anchor.
  return JointLoad{force.length(), (torque - lever.cross(force)).length()};
}

void Joints3D::DispatchBreaks() {
  book_.DispatchBreaks([](Behaviour& b, Component&, float force) { b.OnJointBreak(force); });
}

float Joints3D::HingeAngle(const JointNode& n) const {
  // Needs a built hinge, as the constraint is used unchecked. calculateTransforms brings the
  // angles up to the bodies' present poses. getAngle counts angular axes from 0, so 0 here is axis
  // 3 of setLimit.
  auto& c = static_cast<Dof&>(*n.constraint);
  c.calculateTransforms();
  return c.getAngle(0);
}

float Joints3D::HingeVelocity(const JointNode& n) const {
  const btVector3 axis =
      (n.bodyA->getWorldTransform().getBasis() * n.frameA.getBasis()).getColumn(0);
  return (n.bodyA->getAngularVelocity() - n.bodyB->getAngularVelocity()).dot(axis);
}

}  // namespace orbitkit::detail3d

namespace orbitkit {

float HingeJoint::Angle() const {
  // Outside the simulation there is no constraint to ask, so the angle reads zero.
  if (!IsSimulated()) return 0.0f;
  return Node()->owner->HingeAngle(*Node()) * kRadToDeg;
}

float HingeJoint::Velocity() const {
  if (!IsSimulated()) return 0.0f;
  return Node()->owner->HingeVelocity(*Node()) * kRadToDeg;
}

}  // namespace orbitkit
