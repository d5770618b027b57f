// What each 2D joint kind holds in a stepped world.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics2d/joint_kinds2d.hpp"
#include "platform/physics2d/plane2d.hpp"
#include "scene2d.hpp"
#include "support/expect_near.hpp"

namespace orbitkit {
namespace {

using testing::ExpectNear;

constexpr float kPi = 3.14159265f;

class Joints2DTest : public testing::Scene2DTest {
 protected:
  // A 1 kg, 0.5 m box body at `at`.
  Rigidbody2D& Crate(const std::string& name, Vec2f at, float gravityScale = 1.0f) {
    GameObject& o = Object(name, at);
    Box(o, {0.5f, 0.5f});
    return Body(o, gravityScale);
  }
  template <class J>
  J& Join(Rigidbody2D& body, Rigidbody2D* connected = nullptr) {
    J& joint = body.GetGameObject().AddComponent<J>();
    joint.ConnectedBody(connected);
    return joint;
  }
  static Vec2f At(const Rigidbody2D& body) {
    const Vec3f p = body.GetTransform().Position();
    return {p.x, p.y};
  }
  static float AngleOf(const Rigidbody2D& body) {
    return PlaneAngleRadians(body.GetTransform().Rotation()) * kRadToDeg;
  }
};

TEST_F(Joints2DTest, FixedJointHoldsAHangingBodyWhereItStands) {
  Rigidbody2D& body = Crate("hanging", {1.0f, 2.0f});
  body.GetTransform().Rotation(AngleAxis(25.0f, kForward));
  FixedJoint2D& joint = Join<FixedJoint2D>(body);
  joint.Anchor({0.0f, 0.5f});
  float worst = 0.0f;
  for (int i = 0; i < 200; ++i) {
    Steps(1);
    worst = std::max(worst, glm::length(At(body) - Vec2f(1.0f, 2.0f)));
  }
  EXPECT_TRUE(joint.IsSimulated());
  EXPECT_LT(worst, 1e-3f);
  EXPECT_NEAR(AngleOf(body), 25.0f, 0.1f);
}

TEST_F(Joints2DTest, DistanceJointKeepsItsLengthOrAtMostIt) {
  for (const bool rope : {false, true}) {
    SCOPED_TRACE(rope ? "rope" : "rod");
    Rigidbody2D& bob = Crate(rope ? "rope" : "rod", {1.0f, 3.0f});
    DistanceJoint2D& joint = Join<DistanceJoint2D>(bob);
    joint.Distance(1.0f);
    joint.MaxDistanceOnly(rope);
    joint.AutoConfigureConnectedAnchor(false);
    joint.ConnectedAnchor({0.0f, 3.0f});  // the pivot 1 m to the left: the bob swings down
    float shortest = 10.0f, longest = 0.0f;
    for (int i = 0; i < 200; ++i) {
      Steps(1);
      const float d = glm::length(At(bob) - Vec2f(0.0f, 3.0f));
      shortest = std::min(shortest, d);
      longest = std::max(longest, d);
    }
    EXPECT_LT(longest, 1.01f);
    if (!rope) {
      EXPECT_GT(shortest, 0.99f);
    }
    bob.Velocity({-3.0f, 6.0f});  // thrown up toward the pivot: only the rope lets it come closer
    Steps(5);
    const float d = glm::length(At(bob) - Vec2f(0.0f, 3.0f));
    if (rope) {
      EXPECT_LT(d, 0.9f);
    } else {
      EXPECT_NEAR(d, 1.0f, 0.01f);
    }
    scene.Destroy(bob.GetGameObject());
    Steps(1);
  }
}

TEST_F(Joints2DTest, SpringOscillatesAtItsFrequency) {
  // Frequency f on a body joined to the world: k = m·(2πf)², so T = 2π·sqrt(m/k) = 1/f.
  Rigidbody2D& bob = Crate("bob", {0.0f, 2.0f}, 0.0f);
  bob.Mass(3.0f);
  SpringJoint2D& spring = Join<SpringJoint2D>(bob);
  spring.Frequency(1.25f);
  spring.Distance(1.0f);
  spring.AutoConfigureConnectedAnchor(false);
  spring.ConnectedAnchor({-1.0f, 2.0f});  // at rest 1 m from the pivot
  bob.GetTransform().Position(Vec3f(0.3f, 2.0f, 0.0f));
  std::vector<double> crossings;
  float previous = 0.3f;
  for (int i = 1; i <= 300; ++i) {
    Steps(1);
    const float x = At(bob).x;
    if (previous > 0.0f && x <= 0.0f) crossings.push_back(i * kStep);
    previous = x;
  }
  ASSERT_GE(crossings.size(), 3u);
  const double period = (crossings.back() - crossings.front()) / double(crossings.size() - 1);
  EXPECT_NEAR(period, 1.0 / 1.25, 0.05 / 1.25);
}

TEST_F(Joints2DTest, FrictionJointBrakesWithItsMaximumForce) {
  Rigidbody2D& puck = Crate("puck", {0.0f, 0.0f}, 0.0f);
  puck.Mass(2.0f);
  FrictionJoint2D& joint = Join<FrictionJoint2D>(puck);
  joint.MaxForce(4.0f);  // 2 m/s² on 2 kg
  puck.Velocity({3.0f, 0.0f});
  Steps(25);  // 0.5 s
  EXPECT_NEAR(puck.Velocity().x, 2.0f, 0.05f);
  Steps(100);
  EXPECT_NEAR(puck.Velocity().x, 0.0f, 1e-3f);
}

TEST_F(Joints2DTest, HingeTurnsAboutItsAnchorWithinItsLimitsAndMotor) {
  Rigidbody2D& arm = Crate("arm", {0.0f, 2.0f});
  HingeJoint2D& hinge = Join<HingeJoint2D>(arm);
  hinge.Anchor({0.5f, 0.0f});  // the pivot on the right: the arm swings down counter-clockwise
  hinge.UseLimits(true);
  hinge.Limits({-10.0f, 40.0f});
  float widest = 0.0f;
  for (int i = 0; i < 100; ++i) {
    Steps(1);
    const Vec3f pivot = arm.GetTransform().TransformPoint(Vec3f(0.5f, 0.0f, 0.0f));
    ExpectNear(Vec2f(pivot.x, pivot.y), Vec2f(0.5f, 2.0f), 5e-3f);
    widest = std::max(widest, hinge.JointAngle());
  }
  EXPECT_LT(widest, 42.5f);  // the engine lets limits give by up to 2°
  EXPECT_NEAR(hinge.JointAngle(), 40.0f, 1.0f);
  EXPECT_NEAR(AngleOf(arm), 40.0f, 1.0f);

  hinge.UseLimits(false);
  hinge.UseMotor(true);
  hinge.Motor({-90.0f, 1000.0f});
  Steps(30);
  EXPECT_NEAR(hinge.JointSpeed(), -90.0f, 0.5f);
  EXPECT_NEAR(arm.AngularVelocity(), -90.0f, 0.5f);
}

TEST_F(Joints2DTest, RelativeJointKeepsTheOffsetBetweenTheBodies) {
  Rigidbody2D& leader = Crate("leader", {0.0f, 0.0f}, 0.0f);
  leader.BodyType(RigidbodyType2D::Kinematic);
  // (An offset of many times the follower's size would be more than the engine's joint can
  // hold steady: its angular and linear parts are solved one after the other.)
  Rigidbody2D& follower = Crate("follower", {1.0f, 0.5f});
  follower.GetGameObject().GetComponent<BoxCollider2D>()->Size({1.0f, 1.0f});
  RelativeJoint2D& joint = Join<RelativeJoint2D>(follower, &leader);
  ExpectNear(joint.LinearOffset(), Vec2f(-1.0f, -0.5f));  // the leader, seen from the follower
  leader.Velocity({1.0f, 0.0f});
  Steps(100);
  ExpectNear(At(follower) - At(leader), Vec2f(1.0f, 0.5f), 0.05f);
}

TEST_F(Joints2DTest, SliderMovesOnlyAlongItsLineWithinItsLimits) {
  Rigidbody2D& block = Crate("block", {0.0f, 0.0f});
  SliderJoint2D& slider = Join<SliderJoint2D>(block);
  slider.Angle(30.0f);  // gravity pulls it down the line, toward negative translations
  for (int i = 0; i < 50; ++i) {
    Steps(1);
    const Vec2f p = At(block);
    EXPECT_NEAR(p.y * std::cos(30.0f * kDegToRad) - p.x * std::sin(30.0f * kDegToRad), 0.0f,
                2e-3f);  // on the line
    EXPECT_NEAR(AngleOf(block), 0.0f, 0.1f);
  }
  EXPECT_LT(slider.JointTranslation(), -1.0f);

  slider.UseLimits(true);
  slider.Limits({-0.5f, 2.0f});  // from the rest pose: it is pulled back up to -0.5
  Steps(50);
  EXPECT_NEAR(slider.JointTranslation(), -0.5f, 0.01f);
  slider.UseMotor(true);
  slider.Motor({1.0f, 1000.0f});
  Steps(20);
  EXPECT_NEAR(slider.JointSpeed(), 1.0f, 0.01f);
}

TEST_F(Joints2DTest, TargetJointPullsItsBodyToTheTarget) {
  Rigidbody2D& body = Crate("dragged", {0.0f, 0.0f});
  TargetJoint2D& joint = body.GetGameObject().AddComponent<TargetJoint2D>();
  joint.Anchor({0.25f, 0.0f});
  joint.Target({3.0f, 1.0f});
  Steps(150);
  const Vec3f anchor = body.GetTransform().TransformPoint(Vec3f(0.25f, 0.0f, 0.0f));
  // The pull (a 5 Hz spring) holds it against gravity with a small sag: g / (2π·5)².
  ExpectNear(Vec2f(anchor.x, anchor.y), Vec2f(3.0f, 1.0f), 0.02f);
  joint.Target({-2.0f, 0.0f});  // moved at once, without a rebuild
  Steps(150);
  EXPECT_NEAR(body.GetTransform().TransformPoint(Vec3f(0.25f, 0.0f, 0.0f)).x, -2.0f, 0.02f);
}

TEST_F(Joints2DTest, WheelSuspensionSagsUnderGravity) {
  // A car body held up by its wheel's suspension (vertical, 2 Hz): k = m·(2π·2)², the sag
  // m·g / k = g / (4π)².
  Rigidbody2D& car = Crate("car", {0.0f, 2.0f});
  car.Mass(4.0f);
  WheelJoint2D& wheel = Join<WheelJoint2D>(car);
  Steps(200);
  const float k = car.Mass() * std::pow(2.0f * kPi * wheel.Suspension().frequency, 2.0f);
  const float sag = 2.0f - At(car).y;
  EXPECT_NEAR(sag, car.Mass() * 9.81f / k, 0.1f * car.Mass() * 9.81f / k);
  EXPECT_NEAR(At(car).x, 0.0f, 1e-3f);  // only along the suspension
}

}  // namespace
}  // namespace orbitkit
