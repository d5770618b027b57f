// Bodies: force modes, torque, explosions, drag, limits and moves, stepped in a small scene.
#include <gtest/gtest.h>

#include <limits>

#include "platform/scene/limits.hpp"
#include "platform/scene/log.hpp"
#include "support/physics3d_scene.hpp"

namespace orbitkit {
namespace {

using testing::ExpectNear;

// Steps small physics scenes and compares velocities, spins and positions with values worked out
// by hand for a step of 0.02 s. A test creates bodies, sets or pushes them, calls Step and reads
// the state back; forces and kinematic moves show only after the step. Ball supplies bodies
// without gravity or angular drag, so what changes them is what the test did. Tests with several
// balls place them apart to keep contacts out of the numbers. The last tests pass in non-finite or
// oversized values and count the logged errors.
class RigidbodyTest : public testing::Physics3DTest {
 protected:
  // A sphere body of radius 0.5 floating in empty space.
  Rigidbody& Ball(float mass = 1.0f, const Vec3f& at = Vec3f(0.0f)) {
    Rigidbody& rb = Body<SphereCollider>("ball", at, false);
    rb.Mass(mass);
    // Without this the expected spins would need a damping factor too. The spin limit is left at
    // its default of 7 rad/s, so tests that spin faster have to raise it.
    rb.AngularDrag(0.0f);
    return rb;
  }
};

struct ModeCase {
  ForceApplyMode mode;
  float expected;  // Δv (or Δω) after one step for (10, 0, 0) on mass 2 / (1, 0, 0) on I = 0.2
  // The inertia of 0.2 is that of a solid sphere: 2/5 * 2 * 0.5 * 0.5.
  float expectedSpin;
};

TEST_F(RigidbodyTest, EachForceModeGivesItsOwnVelocityChangeAtTheNextStep) {
  // Force and Acceleration are scaled by the step; Force and Impulse are divided by the mass or
  // inertia. A push of 10 on mass 2 therefore gives 0.1, 0.2, 5 and 10 in this order.
  const ModeCase cases[] = {
      {ForceApplyMode::Force, 10.0f * 0.02f / 2.0f, 1.0f * 0.02f / 0.2f},
      {ForceApplyMode::Acceleration, 10.0f * 0.02f, 1.0f * 0.02f},
      {ForceApplyMode::Impulse, 10.0f / 2.0f, 1.0f / 0.2f},
      {ForceApplyMode::VelocityChange, 10.0f, 1.0f},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Rigidbody& rb = Ball(2.0f);
    // Well above the largest expected spin, 1 / 0.2 = 5 rad/s, so the limit cannot shape the
    // result.
    rb.MaxAngularVelocity(100.0f);
    rb.AddForce(Vec3f(10, 0, 0), c.mode);
    rb.AddTorque(Vec3f(1, 0, 0), c.mode);
    ExpectNear(rb.Velocity(), Vec3f(0.0f));  // nothing happens before the step
    ExpectNear(rb.AngularVelocity(), Vec3f(0.0f));
    Step();
    ExpectNear(rb.Velocity(), Vec3f(c.expected, 0, 0));
    ExpectNear(rb.AngularVelocity(), Vec3f(c.expectedSpin, 0, 0), 1e-3f);
    Step();  // applied once only
    ExpectNear(rb.Velocity(), Vec3f(c.expected, 0, 0));
    // Removed at once, because the next mode's ball starts at the same origin and would overlap
    // this one.
    scene.DestroyImmediate(rb.GetGameObject());
  }
}

TEST_F(RigidbodyTest, ForceAtAPointOffTheCentreAddsSpin) {
  Rigidbody& centred = Ball(2.0f, Vec3f(0, 0, 0));
  Rigidbody& offset = Ball(2.0f, Vec3f(5, 0, 0));
  centred.AddForceAtPosition(Vec3f(0, 0, 10), Vec3f(0, 0, 0));
  // The point is in world space, one unit from the centre at x = 5. The offset adds spin but takes
  // nothing from the linear change, still 10 * 0.02 / 2 = 0.1.
  offset.AddForceAtPosition(Vec3f(0, 0, 10), Vec3f(6, 0, 0));
  Step();
  ExpectNear(centred.AngularVelocity(), Vec3f(0.0f));
  ExpectNear(offset.Velocity(), Vec3f(0, 0, 0.1f));
  // Torque (1, 0, 0) x (0, 0, 10) = (0, -10, 0) over I = 0.2 for one step.
  ExpectNear(offset.AngularVelocity(), Vec3f(0, -10.0f * 0.02f / 0.2f, 0), 1e-3f);
}

TEST_F(RigidbodyTest, ExplosionFallsOffLinearlyAndStopsAtTheRadius) {
  Rigidbody& near = Ball(1.0f, Vec3f(1, 0, 0));
  Rigidbody& middle = Ball(1.0f, Vec3f(0, 0, -2));
  Rigidbody& beyond = Ball(1.0f, Vec3f(0, 4, 0));
  for (Rigidbody* rb : {&near, &middle, &beyond})
    rb->AddExplosionForce(10.0f, Vec3f(0.0f), 3.0f, 0.0f, ForceApplyMode::Impulse);
  // The strength is 1 - distance / radius, with the distance taken to the body's centre: 1 of 3
  // leaves 6.67 and 2 of 3 leaves 3.33. Measured to the surface, the first ball would be at 0.5
  // and get more.
  Step();
  ExpectNear(near.Velocity(), Vec3f(10.0f * (1 - 1 / 3.0f), 0, 0));
  ExpectNear(middle.Velocity(), Vec3f(0, 0, -10.0f * (1 - 2 / 3.0f)));
  ExpectNear(beyond.Velocity(), Vec3f(0.0f));
}

TEST_F(RigidbodyTest, ExplosionWithRadiusZeroPushesFullyAndTheModifierLiftsTheCentre) {
  Rigidbody& far = Ball(1.0f, Vec3f(100, 0, 0));
  Rigidbody& lifted = Ball(1.0f, Vec3f(1, 0, 0));
  // Radius zero means no falloff, so even at a distance of 100 the full 10 arrives.
  far.AddExplosionForce(10.0f, Vec3f(0.0f), 0.0f, 0.0f, ForceApplyMode::VelocityChange);
  // The modifier of 1 lowers the origin for the direction only. The falloff still uses the real
  // distance, 1 - 1 / 10 = 0.9; from the lowered origin the distance would be 1.41 and the push
  // weaker.
  lifted.AddExplosionForce(10.0f, Vec3f(0.0f), 10.0f, 1.0f, ForceApplyMode::VelocityChange);
  Step();
  ExpectNear(far.Velocity(), Vec3f(10, 0, 0));
  // From (0, -1, 0) toward (1, 0, 0): up and out at 45 degrees, 10 * 0.9 long.
  const float s = 9.0f / std::sqrt(2.0f);
  ExpectNear(lifted.Velocity(), Vec3f(s, s, 0), 1e-3f);
}

TEST_F(RigidbodyTest, GravitySwitchDragAndMaximumAngularVelocity) {
  Rigidbody& falling = Ball();
  falling.UseGravity(true);
  Rigidbody& floating = Ball(1.0f, Vec3f(5, 0, 0));
  Rigidbody& dragged = Ball(1.0f, Vec3f(10, 0, 0));
  dragged.Drag(1.0f);
  dragged.Velocity(Vec3f(10, 0, 0));
  Rigidbody& spinning = Ball(1.0f, Vec3f(15, 0, 0));
  // Above the default limit of 7 rad/s; the step is expected to bring it down.
  spinning.AngularVelocity(Vec3f(0, 20, 0));
  Step();
  ExpectNear(falling.Velocity(), Vec3f(0, -9.81f * 0.02f, 0));
  ExpectNear(floating.Velocity(), Vec3f(0.0f));
  ExpectNear(dragged.Velocity(), Vec3f(10.0f / 1.02f, 0, 0), 1e-3f);
  EXPECT_NEAR(glm::length(spinning.AngularVelocity()), 7.0f, 1e-3f);

  Physics::Gravity(Vec3f(0, 0, 5));
  // Clears the fall gathered so far, so the next step shows the new gravity alone: 5 * 0.02 = 0.1.
  falling.Velocity(Vec3f(0.0f));
  Step();
  ExpectNear(falling.Velocity(), Vec3f(0, 0, 0.1f));
  ExpectNear(floating.Velocity(), Vec3f(0.0f));
}

TEST_F(RigidbodyTest, DragOfAnyStrengthScalesEachStepByItsFactor) {
  // 1 / (1 + drag·dt) per step at dt 0.02, for drag and angular drag alike; from drag 21 up the
  // damping Bullet would need rounds to 1 in float.
  for (const float drag : {1.0f, 21.0f, 25.0f, 100.0f, 1e6f}) {
    SCOPED_TRACE(drag);
    // The bodies of earlier rounds stay in the scene, so the drag value doubles as the x position
    // to keep them apart.
    Rigidbody& rb = Ball(1.0f, Vec3f(drag, 0, 0));
    rb.Drag(drag);
    rb.AngularDrag(drag);
    rb.MaxAngularVelocity(100.0f);
    rb.Velocity(Vec3f(10, 0, 0));
    rb.AngularVelocity(Vec3f(0, 10, 0));
    Step();
    const float factor = 1.0f / (1.0f + drag * 0.02f);
    // The tolerance grows with the expected value but never drops below 1e-4. At drag 1e6 the
    // expected speed is only 10 / 20001, about 0.0005, which is why the check for a speed above
    // zero follows.
    EXPECT_NEAR(rb.Velocity().x, 10.0f * factor, 1e-4f * (1.0f + 10.0f * factor));
    EXPECT_NEAR(rb.AngularVelocity().y, 10.0f * factor, 1e-4f * (1.0f + 10.0f * factor));
    EXPECT_GT(rb.Velocity().x, 0.0f);
  }
}

TEST_F(RigidbodyTest, DragAndSpinLimitStayWithTheirBodyWhenOthersLeaveAndAfterKinematicSpells) {
  // The step keeps them beside the simulation's list of moving bodies, which reorders as bodies
  // leave and come back.
  Rigidbody& leaving = Ball(1.0f, Vec3f(-5, 0, 0));
  // The three drags differ so that a mix-up shows: with this one, a body would leave the last step
  // at 10 / 2 = 5 instead of 9.80 or 9.26.
  leaving.Drag(50.0f);
  Rigidbody& a = Ball(1.0f, Vec3f(0, 0, 0));
  a.Drag(1.0f);
  Rigidbody& b = Ball(1.0f, Vec3f(5, 0, 0));
  b.Drag(4.0f);
  b.MaxAngularVelocity(2.0f);
  Step();
  scene.Destroy(leaving.GetGameObject());
  a.IsKinematic(true);
  Step();
  a.IsKinematic(false);
  for (Rigidbody* rb : {&a, &b}) {
    // Set after the kinematic spell, so the last step starts from known values whatever happened
    // before.
    rb->Velocity(Vec3f(10, 0, 0));
    rb->AngularVelocity(Vec3f(0, 10, 0));
  }
  Step();
  EXPECT_NEAR(a.Velocity().x, 10.0f / 1.02f, 1e-3f);
  EXPECT_NEAR(b.Velocity().x, 10.0f / 1.08f, 1e-3f);
  EXPECT_NEAR(glm::length(a.AngularVelocity()), 7.0f, 1e-3f);  // the default limit
  EXPECT_NEAR(glm::length(b.AngularVelocity()), 2.0f, 1e-3f);
}

TEST_F(RigidbodyTest, MaximumAngularVelocityLimitsTheTurnWithinTheStep) {
  Rigidbody& rb = Ball();
  rb.MaxAngularVelocity(1.0f);
  // Asks for 1000 rad/s. A limit applied only after the rotation was advanced would pass the speed
  // check but turn the ball 20 rad and fail the angle check.
  rb.AddTorque(Vec3f(0, 1000, 0), ForceApplyMode::VelocityChange);
  Step();
  EXPECT_NEAR(glm::length(rb.AngularVelocity()), 1.0f, 1e-4f);
  // One step at 1 rad/s turns 0.02 rad, not what the unlimited spin would have turned.
  EXPECT_NEAR(glm::angle(rb.GetTransform().Rotation()), 0.02f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodyTravelsByMovePositionAndPushesWithoutBeingPushed) {
  Floor();
  Rigidbody& pusher = Body<BoxCollider>("pusher", Vec3f(0, 0.5f, 0));
  pusher.IsKinematic(true);
  Rigidbody& box = Body<BoxCollider>("box", Vec3f(1.2f, 0.5f, 0));
  // Lets the box settle first, so that settling is not counted as being pushed.
  Step(5);
  const Vec3f boxBefore = box.Position();
  // The target is 0.7 from the box's centre, close enough that the two overlap and the box must
  // give way.
  pusher.MovePosition(Vec3f(0.5f, 0.5f, 0));
  pusher.MoveRotation(AngleAxis(10.0f, kUp));
  ExpectNear(pusher.Position(), Vec3f(0, 0.5f, 0));  // not before the step
  Step();
  ExpectNear(pusher.GetTransform().Position(), Vec3f(0.5f, 0.5f, 0));
  EXPECT_NEAR(AngleBetween(pusher.Rotation(), AngleAxis(10.0f, kUp)), 0.0f, 1e-2f);
  Step(5);
  EXPECT_GT(box.Position().x, boxBefore.x + 0.1f);  // pushed out of the way
  // Five more steps in contact neither push the kinematic body back nor repeat its move.
  ExpectNear(pusher.Position(), Vec3f(0.5f, 0.5f, 0));
}

TEST_F(RigidbodyTest, CentreOfMassFollowsTheCollidersAndPositionIsTheObjectOrigin) {
  GameObject& o = Object("body", Vec3f(10, 0, 0));
  for (float x : {1.0f, 3.0f}) {
    GameObject& child = Object("part");
    child.GetTransform().SetParent(&o.GetTransform(), false);
    child.GetTransform().LocalPosition(Vec3f(x, 0, 0));
    child.AddComponent<SphereCollider>();
  }
  // Added after the colliders, so the body has to gather those already present in its children.
  // Two equal spheres at 1 and 3 put the centre of mass at 2, or 12 in the world.
  Rigidbody& rb = o.AddComponent<Rigidbody>();
  rb.UseGravity(false);
  ExpectNear(rb.WorldCenterOfMass(), Vec3f(12, 0, 0));
  ExpectNear(rb.Position(), Vec3f(10, 0, 0));
  rb.Velocity(Vec3f(0, 0, 1));
  Step();
  ExpectNear(rb.Position(), Vec3f(10, 0, 0.02f));
  ExpectNear(o.GetTransform().Position(), Vec3f(10, 0, 0.02f));
}

TEST_F(RigidbodyTest, BodyOutsideTheWorldKeepsItsVelocityAndDropsForces) {
  Rigidbody& rb = Ball();
  rb.Velocity(Vec3f(1, 0, 0));
  rb.GetGameObject().SetActive(false);
  // Dropped, not queued: a stored push would show as a velocity of 101 after the body returns.
  rb.AddForce(Vec3f(100, 0, 0), ForceApplyMode::VelocityChange);
  Step();
  rb.GetGameObject().SetActive(true);
  ExpectNear(rb.Velocity(), Vec3f(1, 0, 0));
  Step();
  ExpectNear(rb.Velocity(), Vec3f(1, 0, 0));
  // Only the step after reactivation moves the body, 1 * 0.02; the one spent inactive adds
  // nothing.
  ExpectNear(rb.Position(), Vec3f(0.02f, 0, 0));
}

TEST_F(RigidbodyTest, NonFiniteInputIsRefused) {
  Rigidbody& rb = Ball();
  LogCapture capture;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  rb.AddForce(Vec3f(nan, 0, 0));
  rb.AddTorque(Vec3f(0, std::numeric_limits<float>::infinity(), 0));
  // The velocity and the move log a line each, which with the shared line for forces makes three.
  rb.Velocity(Vec3f(0, 0, nan));
  rb.MovePosition(Vec3f(nan));
  Step();
  // The force and the torque share one line: a body reports bad forces once.
  EXPECT_EQ(capture.Count(LogLevel::Error, "not finite"), 3);
  ExpectNear(rb.Velocity(), Vec3f(0.0f));
  ExpectNear(rb.Position(), Vec3f(0.0f));
}

TEST_F(RigidbodyTest, ShapesAndPosesBeyondTheLimitsNeverReachTheSimulation) {
  Rigidbody& rb = Ball();
  rb.UseGravity(true);
  LogCapture capture;
  rb.GetComponent<SphereCollider>()->Radius(1e30f);  // taken as the largest size there is
  rb.GetTransform().Position(Vec3f(std::numeric_limits<float>::quiet_NaN(), 0, 0));
  Step(5);
  // Two errors over five steps: a bad shape or pose is not reported afresh at every step.
  EXPECT_EQ(capture.Count(LogLevel::Error, "'ball'"), 2);
  EXPECT_TRUE(limits::Finite(rb.Velocity()));
  EXPECT_TRUE(limits::Finite(rb.Position()));
  rb.GetTransform().Position(Vec3f(0, 5, 0));  // back in range: simulated from there
  Step();
  // One step of gravity drops the ball 9.81 * 0.02 * 0.02, about 0.004. Speed gathered during the
  // five earlier steps would make it about 0.024 and break the tolerance.
  EXPECT_NEAR(rb.Position().y, 5.0f, 0.01f);
}

TEST_F(RigidbodyTest, SettingsThatAreNotFiniteAreRefusedAndRepeatedForcesReportedOnce) {
  Rigidbody& rb = Ball(2.0f);
  rb.Drag(0.5f);
  LogCapture capture;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  rb.Mass(inf);
  rb.Mass(nan);
  rb.Drag(nan);
  rb.AngularDrag(inf);
  // Refused settings are logged on every call, so the two bad masses count twice, unlike repeated
  // bad forces.
  EXPECT_EQ(capture.Count(LogLevel::Error, "'ball'"), 4);
  EXPECT_EQ(rb.Mass(), 2.0f);
  EXPECT_EQ(rb.Drag(), 0.5f);
  rb.Mass(1e30f);  // beyond the limit: taken as the largest
  EXPECT_EQ(rb.Mass(), limits::kMaxMass);
  // Zero is finite, so it is not refused but raised to the minimum.
  rb.Mass(0.0f);
  EXPECT_EQ(rb.Mass(), Rigidbody::kMinimumMass);
  capture.Clear();
  for (int i = 0; i < 10; ++i) {  // a field pushing with a bad power, step after step
    rb.AddForce(Vec3f(nan, 0, 0));
    Step();
  }
  EXPECT_EQ(capture.Count(LogLevel::Error, "not finite"), 1);
  EXPECT_TRUE(limits::Finite(rb.Position()));
}

}  // namespace
}  // namespace orbitkit
