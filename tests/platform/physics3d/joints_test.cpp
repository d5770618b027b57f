// What each 3D joint kind holds in a stepped world.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics3d/joint_kinds.hpp"
#include "support/physics3d_scene.hpp"

namespace orbitkit {
namespace {

using testing::ExpectNear;

class JointsTest : public testing::Physics3DTest {
 protected:
  // A 1 kg box (0.5 m) body at `position`.
  Rigidbody& Box(const std::string& name, const Vec3f& position, bool gravity = true) {
    Rigidbody& rb = Body<BoxCollider>(name, position, gravity);
    rb.GetGameObject().GetComponent<BoxCollider>()->Size(Vec3f(0.5f));
    return rb;
  }
  template <class J>
  J& Join(Rigidbody& body, Rigidbody* connected = nullptr) {
    J& joint = body.GetGameObject().AddComponent<J>();
    joint.ConnectedBody(connected);
    return joint;
  }
};

TEST_F(JointsTest, FixedJointHoldsAHangingBodyWhereItStands) {
  for (const bool toBody : {false, true}) {
    Rigidbody& holder = Box("holder", Vec3f(0, 3, 0));
    holder.IsKinematic(true);
    Rigidbody& hanging = Box("hanging", Vec3f(0.3f, 2, 0.1f));
    hanging.GetGameObject().GetTransform().Rotation(AngleAxis(20.0f, Vec3f(0, 0, 1)));
    FixedJoint& joint = Join<FixedJoint>(hanging, toBody ? &holder : nullptr);
    joint.Anchor(Vec3f(0, 0.5f, 0));
    const Vec3f start = hanging.GetTransform().Position();
    const Quatf turn = hanging.GetTransform().Rotation();
    float worst = 0.0f;
    for (int i = 0; i < 200; ++i) {
      Step();
      worst = std::max(worst, glm::length(hanging.GetTransform().Position() - start));
    }
    EXPECT_TRUE(joint.IsSimulated());
    EXPECT_LT(worst, 1e-3f) << (toBody ? "to a body" : "to the world");
    EXPECT_LT(AngleBetween(hanging.GetTransform().Rotation(), turn), 0.1f);
    scene.Destroy(holder.GetGameObject());
    scene.Destroy(hanging.GetGameObject());
    Step();
  }
}

TEST_F(JointsTest, HingeTurnsAboutItsAxisOnlyAndStopsAtItsLimits) {
  // A pendulum: the pivot 0.5 m to the right of the box, the axis along z.
  Rigidbody& box = Box("pendulum", Vec3f(0, 2, 0));
  HingeJoint& hinge = Join<HingeJoint>(box);
  hinge.Anchor(Vec3f(0.5f, 0, 0));
  hinge.Axis(Vec3f(0, 0, 1));
  const Vec3f pivot(0.5f, 2, 0);
  float widest = 0.0f;
  for (int i = 0; i < 100; ++i) {
    Step();
    const Transform& t = box.GetTransform();
    ExpectNear(t.TransformPoint(Vec3f(0.5f, 0, 0)), pivot, 1e-2f);  // it swings fast
    ExpectNear(t.Forward(), Vec3f(0, 0, 1), 1e-3f);                 // turned about z only
    widest = std::max(widest, std::abs(hinge.Angle()));
  }
  EXPECT_GT(widest, 60.0f);  // it swung down freely

  hinge.UseLimits(true);
  JointLimits limits;
  limits.min = -30.0f;
  limits.max = 30.0f;
  hinge.Limits(limits);
  box.GetTransform().Rotation(Quatf());  // back to the rest pose, at rest
  box.GetTransform().Position(Vec3f(0, 2, 0));
  box.Velocity(Vec3f(0.0f));
  box.AngularVelocity(Vec3f(0.0f));
  for (int i = 0; i < 100; ++i) {
    Step();
    EXPECT_GT(hinge.Angle(), -31.5f);
    EXPECT_LT(hinge.Angle(), 31.5f);
  }
  // Falling from the right of its pivot turns it up the z axis: it rests on its upper limit.
  EXPECT_NEAR(hinge.Angle(), 30.0f, 1.5f);
}

TEST_F(JointsTest, HingeMotorReachesItsTargetSpeed) {
  for (const bool freeSpin : {false, true}) {
    Rigidbody& wheel =
        Box(freeSpin ? "free" : "driven", Vec3f(freeSpin ? 3.0f : 0.0f, 2, 0), false);
    HingeJoint& hinge = Join<HingeJoint>(wheel);
    hinge.Axis(Vec3f(0, 1, 0));
    hinge.UseMotor(true);
    hinge.Motor(JointMotor{90.0f, 50.0f, freeSpin});
    Step(50);
    EXPECT_NEAR(hinge.Velocity(), 90.0f, 1.0f);
    EXPECT_NEAR(wheel.AngularVelocity().y, 90.0f * kDegToRad, 0.02f);
    if (freeSpin) {
      // Spun faster by hand, a free-spinning motor lets it run on instead of braking it.
      wheel.AngularVelocity(Vec3f(0, 4.0f, 0));
      Step(5);
      EXPECT_GT(hinge.Velocity(), 200.0f);
    }
  }
}

TEST_F(JointsTest, SpringOscillatesWithThePeriodOfItsStiffness) {
  // A free 2 kg body pulled back toward its rest point by k = 20: T = 2π·sqrt(m/k).
  Rigidbody& body = Box("bob", Vec3f(0, 2, 0), false);
  body.Mass(2.0f);
  SpringJoint& spring = Join<SpringJoint>(body);
  spring.Spring(20.0f);
  spring.Damper(0.0f);
  spring.Tolerance(0.0f);
  Step();
  body.GetTransform().Position(Vec3f(0.5f, 2, 0));  // pulled 0.5 m out
  std::vector<double> crossings;
  float previous = 0.5f;
  for (int i = 1; i <= 400; ++i) {
    Step();
    const float x = body.GetTransform().Position().x;
    if (previous > 0.0f && x <= 0.0f) crossings.push_back(i * kStep);
    previous = x;
  }
  ASSERT_GE(crossings.size(), 3u);
  const double period = (crossings.back() - crossings.front()) / double(crossings.size() - 1);
  const double expected = 2.0 * 3.14159265 * std::sqrt(2.0 / 20.0);
  EXPECT_NEAR(period, expected, 0.05 * expected);
}

TEST_F(JointsTest, SpringRestsInsideItsDistanceRange) {
  Rigidbody& body = Box("bob", Vec3f(0, 2, 0), false);
  SpringJoint& spring = Join<SpringJoint>(body);
  spring.MinDistance(1.0f);
  spring.MaxDistance(2.0f);
  spring.Damper(20.0f);  // over-damped: no overshoot into the range
  spring.Spring(50.0f);
  body.GetTransform().Position(Vec3f(4.0f, 2, 0));  // too far: pulled in to the range
  Step(300);
  const float d = glm::length(body.GetTransform().Position() - Vec3f(0, 2, 0));
  EXPECT_NEAR(d, 2.0f + spring.Tolerance(), 0.05f);
  body.GetTransform().Position(Vec3f(1.5f, 2, 0));  // inside: left alone
  body.Velocity(Vec3f(0.0f));
  Step(50);
  ExpectNear(body.GetTransform().Position(), Vec3f(1.5f, 2, 0), 1e-4f);
}

TEST_F(JointsTest, CharacterJointKeepsTheAnchorAndItsTwistLimits) {
  Rigidbody& body = Box("limb", Vec3f(0, 2, 0), false);
  CharacterJoint& joint = Join<CharacterJoint>(body);
  joint.Anchor(Vec3f(0, 0.5f, 0));
  joint.LowTwistLimit(SoftJointLimit{-20.0f});
  joint.HighTwistLimit(SoftJointLimit{30.0f});
  body.AngularVelocity(Vec3f(5.0f, 0, 0));  // twisting about the axis (x)
  Step(50);
  const Transform& t = body.GetTransform();
  ExpectNear(t.TransformPoint(Vec3f(0, 0.5f, 0)), Vec3f(0, 2.5f, 0), 2e-3f);
  const Vec3f up = t.Up();
  const float angle = glm::degrees(std::atan2(up.z, up.y));
  EXPECT_NEAR(angle, 30.0f, 2.0f);
}

TEST_F(JointsTest, ConfigurableJointLocksFreesAndDrivesItsAxes) {
  // A slider along x with a drive toward x = 0.5; everything else locked.
  Rigidbody& body = Box("carriage", Vec3f(0, 2, 0));
  ConfigurableJoint& joint = Join<ConfigurableJoint>(body);
  joint.XMotion(JointMotionKind::Free);
  joint.YMotion(JointMotionKind::Locked);
  joint.ZMotion(JointMotionKind::Locked);
  joint.AngularXMotion(JointMotionKind::Locked);
  joint.AngularYMotion(JointMotionKind::Locked);
  joint.AngularZMotion(JointMotionKind::Locked);
  joint.TargetPosition(Vec3f(0.5f, 0, 0));
  JointDrive drive;
  drive.positionSpring = 100.0f;
  drive.positionDamper = 20.0f;
  joint.XDrive(drive);
  Step(200);
  ExpectNear(body.GetTransform().Position(), Vec3f(0.5f, 2, 0), 5e-3f);
  EXPECT_LT(AngleBetween(body.GetTransform().Rotation(), Quatf()), 0.1f);

  joint.XMotion(JointMotionKind::Limited);  // the limit (0.2 m) wins over the drive
  joint.LinearLimit(SoftJointLimit{0.2f});
  Step(100);
  ExpectNear(body.GetTransform().Position(), Vec3f(0.2f, 2, 0), 5e-3f);
}

}  // namespace
}  // namespace orbitkit
