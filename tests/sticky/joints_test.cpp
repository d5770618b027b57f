// The joint of each kind, made from its settings record: every value reaches the joint, in 3D
// and in 2D; a stick without a joint; a record the joint refuses.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "sticky/sticky_scene.hpp"

namespace Quibbledorn::testing {
namespace {

using orbitkit::LogCapture;
using orbitkit::LogLevel;

// A dart that sticks with `kind` to a wall, `configure` run on it first; the record made.
template <class D>
class KindTest : public StickyTest<D> {
 protected:
  using Q = typename D::Quib;
  // The dart gets its kind and its record values before the hit, because the joint is built from
  // them at the moment of sticking. The returned reference points into the dart's own list, so it
  // is good only while the dart lives and that list stays unchanged. A caller that writes
  // `*StickWith(...)._fixedJoint()` binds to the joint itself, not to the handle that led there.
  const typename Q::ConnectedObjectData& StickWith(typename D::JointType kind,
                                                   const std::function<void(Q&)>& configure) {
    // Counted up before use, so the first dart is "Dart 1" at y = 10 and the second "Dart 2" at y
    // = 20. The gap keeps a new pair apart from those still stuck from earlier calls in the same
    // test.
    ++darts;
    Q& q = this->StickyBall("Dart " + std::to_string(darts), Vec3f(0, 10.0f * darts, 0));
    q._jointType(kind);
    configure(q);
    // The wall's centre lies one unit to the right of the dart's. The 2D check of the target point
    // depends on this distance.
    this->Hit(q, this->Wall("Wall", q.GetTransform().Position() + Vec3f(1, 0, 0)));
    // GoogleTest's fatal ASSERT macros compile only in functions that return void, so this check
    // has to be an EXPECT.
    EXPECT_EQ(q.ConnectedObjectDataLists().size(), 1u);
    return q.ConnectedObjectDataLists().back();
  }
  // GoogleTest makes a new fixture object for each test, so the count starts from 0 again in each.
  int darts = 0;
};
using Joints3DTest = KindTest<Sticky3D>;
using Joints2DTest = KindTest<Sticky2D>;

TEST_F(Joints3DTest, EachKindGetsEveryValueOfItsRecord) {
  using M = orbitkit::JointMotionKind;
  const auto& fixed = *StickWith(Kind::Fixed, [](Quib& q) {
                         auto& r = *q._fixedJointProperties();
                         r.BreakForce(50);
                         r.BreakTorque(60);
                         r.EnableCollision(true);
                         r.EnablePreprocessing(false);
                         // 3 differs from the 1 expected below, so a mass scale that was passed on
                         // would show.
                         r.MassScale(3);
                       })._fixedJoint();
  EXPECT_EQ(fixed.BreakForce(), 50);
  EXPECT_EQ(fixed.BreakTorque(), 60);
  EXPECT_TRUE(fixed.EnableCollision());
  EXPECT_FALSE(fixed.EnablePreprocessing());
  EXPECT_EQ(fixed.MassScale(), 1);  // the fixed kind is given no mass scales

  const auto& character = *StickWith(Kind::Character, [](Quib& q) {
                             auto& r = *q._characterJointProperties();
                             // The nested records get different numbers, so that two of them mixed
                             // up, such as the low and the high twist limit, would give a wrong
                             // value on the joint.
                             r._twistLimitSpring()->Spring(2);
                             r._lowTwistLimit()->Limit(-10);
                             r._highTwistLimit()->Bounciness(0.5f);
                             r._swingLimitSpring()->Damper(4);
                             r._swing2Limit()->Limit(35);
                             r.EnableProjection(true);
                             r.ProjectionDistance(0.3f);
                             r.ConnectedMassScale(4);
                           })._characterJoint();
  EXPECT_EQ(character.TwistLimitSpring().spring, 2);
  EXPECT_EQ(character.LowTwistLimit().limit, -10);
  EXPECT_EQ(character.HighTwistLimit().bounciness, 0.5f);
  EXPECT_EQ(character.SwingLimitSpring().damper, 4);
  // Left alone, so the record's default of 40 must arrive. Next to the 35 of the second swing
  // limit it also shows that the two are not swapped or fed from one record.
  EXPECT_EQ(character.Swing1Limit().limit, 40);
  EXPECT_EQ(character.Swing2Limit().limit, 35);
  EXPECT_TRUE(character.EnableProjection());
  // The comparison is exact: 0.3f has to arrive bit for bit, and a conversion that rounds on the
  // way would fail here.
  EXPECT_EQ(character.ProjectionDistance(), 0.3f);
  EXPECT_EQ(character.ConnectedMassScale(), 4);

  const auto& spring = *StickWith(Kind::Spring, [](Quib& q) {
                          auto& r = *q._springJointProperties();
                          r.Spring(20);
                          r.Damper(1);
                          r.MinDistance(0.1f);
                          r.MaxDistance(0.5f);
                          r.Tolerance(0.05f);
                          r.MassScale(2);
                        })._springJoint();
  EXPECT_EQ(spring.Spring(), 20);
  EXPECT_EQ(spring.Damper(), 1);
  EXPECT_EQ(spring.MinDistance(), 0.1f);
  EXPECT_EQ(spring.MaxDistance(), 0.5f);
  EXPECT_EQ(spring.Tolerance(), 0.05f);
  // The spring kind does pass its mass scale on, unlike the fixed kind above.
  EXPECT_EQ(spring.MassScale(), 2);

  const auto& hinge = *StickWith(Kind::Hinge, [](Quib& q) {
                         auto& r = *q._hingeJointProperties();
                         // Spring, motor and limits each have a switch in the hinge record and a
                         // nested record with their values. Both parts have to reach the joint, so
                         // both are set.
                         r.UseSpring(true);
                         r._spring()->TargetPosition(30);
                         r.UseMotor(true);
                         r._motor()->TargetVelocity(90);
                         r._motor()->FreeSpin(true);
                         r.UseLimits(true);
                         r._limits()->Min(-45);
                         r._limits()->BounceMinVelocity(0.3f);
                       })._hingeJoint();
  EXPECT_TRUE(hinge.UseSpring() && hinge.UseMotor() && hinge.UseLimits());
  EXPECT_EQ(hinge.Spring().targetPosition, 30);
  EXPECT_EQ(hinge.Motor().targetVelocity, 90);
  EXPECT_TRUE(hinge.Motor().freeSpin);
  EXPECT_EQ(hinge.Limits().min, -45);
  EXPECT_EQ(hinge.Limits().bounceMinVelocity, 0.3f);

  const auto& conf = *StickWith(Kind::Configurable, [](Quib& q) {
                        auto& r = *q._configurableJointProperties();
                        // With x locked, y limited and z left at its default of free, the three
                        // axes hold three different values, and any exchange of axes fails a check
                        // below.
                        r._xMotion(M::Locked);
                        r._yMotion(M::Limited);
                        r._angularYLimit()->Limit(10);
                        r._angularZLimit()->Limit(20);
                        r._angularYZLinitSpring()->Spring(7);
                        r._yDrive()->PositionSpring(8);
                        // A fresh record holds four zeros here, so this rotation can only come
                        // from the line above the joint's making.
                        r._targetRotation(orbitkit::Quatf(1, 0, 0, 0));
                        r._configuredInWorldSpace(true);
                        r._swapBodies(true);
                        r.BreakForce(70);
                      })._configurableJoint();
  EXPECT_EQ(conf.XMotion(), M::Locked);
  EXPECT_EQ(conf.YMotion(), M::Limited);
  EXPECT_EQ(conf.ZMotion(), M::Free);
  EXPECT_EQ(conf.AngularYLimit().limit, 10);
  EXPECT_EQ(conf.AngularZLimit().limit, 20);
  EXPECT_EQ(conf.AngularYZLimitSpring().spring, 7);
  EXPECT_EQ(conf.YDrive().positionSpring, 8);
  // The x drive is untouched, so this is the record's default. The bit pattern names one exact
  // float; even the largest finite one, 0x7f7fffff, would not be equal to it.
  EXPECT_EQ(conf.XDrive().maximumForce, std::bit_cast<float>(0x7f7ffffdu));
  EXPECT_EQ(conf.TargetRotation(), orbitkit::Quatf(1, 0, 0, 0));
  EXPECT_TRUE(conf.ConfiguredInWorldSpace() && conf.SwapBodies());
  EXPECT_EQ(conf.BreakForce(), 70);
}

TEST_F(Joints2DTest, EachKindGetsEveryValueOfItsRecord) {
  const auto& fixed = *StickWith(Kind::Fixed, [](Quib2D& q) {
                         auto& r = *q._fixedJointProperties();
                         r.DampingRatio(0.5f);
                         r.Frequency(3);
                         r.BreakForce(40);
                         r.EnableCollision(true);
                       })._fixedJoint();
  EXPECT_EQ(fixed.DampingRatio(), 0.5f);
  EXPECT_EQ(fixed.Frequency(), 3);
  EXPECT_EQ(fixed.BreakForce(), 40);
  // Break torque was not set, so it stays infinite: a finite break force does not bring a torque
  // limit with it.
  EXPECT_TRUE(std::isinf(fixed.BreakTorque()));
  EXPECT_TRUE(fixed.EnableCollision());

  const auto& spring = *StickWith(Kind::Spring, [](Quib2D& q) {
                          q._springJointProperties()->Distance(0.2f);
                          q._springJointProperties()->DampingRatio(0.3f);
                        })._springJoint();
  EXPECT_EQ(spring.Distance(), 0.2f);
  EXPECT_EQ(spring.DampingRatio(), 0.3f);
  EXPECT_EQ(spring.Frequency(), 1);

  const auto& distance = *StickWith(Kind::Distance, [](Quib2D& q) {
                            q._distanceJointProperties()->MaxDistanceOnly(true);
                          })._distanceJoint();
  // Only the flag was set on this record; the distance is its default and has to be handed over
  // all the same.
  EXPECT_EQ(distance.Distance(), 0.005f);
  EXPECT_TRUE(distance.MaxDistanceOnly());

  const auto& friction = *StickWith(Kind::Friction, [](Quib2D& q) {
                            q._frictionJointProperties()->MaxTorque(6);
                          })._frictionJoint();
  // The untouched force stays 1 beside a torque of 6, so the two maxima are not confused.
  EXPECT_EQ(friction.MaxForce(), 1);
  EXPECT_EQ(friction.MaxTorque(), 6);

  const auto& hinge = *StickWith(Kind::Hinge, [](Quib2D& q) {
                         auto& r = *q._hingeJointProperties();
                         r._useMotor(true);
                         r._motor()->_motorSpeed(45);
                         r._useLimits(true);
                         r._angleLimits()->_lowerAngle(-30);
                       })._hingeJoint();
  EXPECT_TRUE(hinge.UseMotor() && hinge.UseLimits());
  EXPECT_EQ(hinge.Motor().motorSpeed, 45);
  // The record calls this value _maximumMotorForce and the joint maxMotorTorque; 10000 is the
  // record's default.
  EXPECT_EQ(hinge.Motor().maxMotorTorque, 10000);
  EXPECT_EQ(hinge.Limits().min, -30);
  // The lower and upper angle of the record become min and max of the joint's limits. Only the
  // lower was set, so max shows the default of 359.
  EXPECT_EQ(hinge.Limits().max, 359);

  const auto& relative = *StickWith(Kind::Relative, [](Quib2D& q) {
                            auto& r = *q._relativeJointProperties();
                            r.CorrectionScale(0.6f);
                            // A fresh record has true here, so false is the value that proves the
                            // copy.
                            r.AutoConfigureOffset(false);
                            r.LinearOffset(Vec2f(1, 2));
                            r.AngularOffset(15);
                          })._relativeJoint();
  EXPECT_EQ(relative.CorrectionScale(), 0.6f);
  EXPECT_FALSE(relative.AutoConfigureOffset());
  EXPECT_EQ(relative.LinearOffset(), Vec2f(1, 2));
  EXPECT_EQ(relative.AngularOffset(), 15);

  const auto& slider = *StickWith(Kind::Slider, [](Quib2D& q) {
                          auto& r = *q._sliderJointProperties();
                          r.Angle(30);
                          r._useLimits(true);
                          r._translateLimits()->_upperTranslation(2);
                          // This test never switches the slider's motor on, yet the motor's values
                          // are still expected on the joint.
                          r._motor()->_maximumMotorForce(50);
                        })._sliderJoint();
  EXPECT_EQ(slider.Angle(), 30);
  EXPECT_TRUE(slider.UseLimits());
  EXPECT_EQ(slider.Limits().max, 2);
  EXPECT_EQ(slider.Motor().maxMotorTorque, 50);

  const auto& record = StickWith(Kind::Target, [](Quib2D& q) {
    q._targetJointProperties()->_dampingRatio(2);
    q._targetJointProperties()->_frequency(7);
  });
  const auto& target = *record._targetJoint();
  EXPECT_EQ(target.DampingRatio(), 2.0f);
  EXPECT_EQ(target.Frequency(), 7);
  // The target point is the connected anchor: the contact point in the wall's space.
  orbitkit::testing::ExpectNear(target.Target(), Vec2f(-0.5f, 0));

  const auto& wheel = *StickWith(Kind::Wheel, [](Quib2D& q) {
                         q._wheelJointProperties()->_suspensio()->_angle(45);
                         q._wheelJointProperties()->_useMotor(true);
                       })._wheelJoint();
  EXPECT_EQ(wheel.Suspension().angle, 45);
  EXPECT_EQ(wheel.Suspension().frequency, 2);
  EXPECT_TRUE(wheel.UseMotor());
}

template <class D>
class NoJointTest : public StickyTest<D> {};
// Each TYPED_TEST of this suite is built and run once per entry of Dims. The base class depends on
// the type parameter, which is why the tests reach its members through `this->`.
TYPED_TEST_SUITE(NoJointTest, Dims, DimName);

// None, or a value outside the kinds, makes a stick without a joint: the record, the
// announcements and the spreading still happen.
TYPED_TEST(NoJointTest, AStickWithoutAJointIsStillAStick) {
  using Kind = typename TestFixture::Kind;
  float y = 0;
  // Each round works 10 units above the last, at y = 10 and then y = 20, with a dart and wall of
  // its own.
  for (const Kind kind : {Kind::None, static_cast<Kind>(42)}) {
    y += 10;
    auto& q = this->StickyBall("Dart", Vec3f(0, y, 0));
    q._jointType(kind);
    q.StickRecursively(true);
    auto& wall = this->Wall("Wall", Vec3f(1, y, 0));
    int stuck = 0;
    // The address of the counter serves as the key of the subscription. The listener holds a
    // reference to that counter, which ends with the round, so it has to be removed under the same
    // key before then.
    this->StickEvent().Subscribe(&stuck, [&stuck](typename TestFixture::Q&) { ++stuck; });
    this->Hit(q, wall);
    this->StickEvent().Unsubscribe(&stuck);
    ASSERT_EQ(q.ConnectedObjectDataLists().size(), 1u);
    EXPECT_EQ(this->JointOf(q.ConnectedObjectDataLists()[0]), nullptr);
    EXPECT_EQ(stuck, 1);
    // The wall now carries a sticky component of its own, the copy that recursive sticking puts on
    // its target.
    EXPECT_NE(wall.GetGameObject().template GetComponent<typename TestFixture::Q>(), nullptr);
    // The release is begun here and the step gives postponed destruction its moment, so the next
    // round starts without leftovers.
    q.CleanUp();
    this->Step();
  }
}

// A value the joint cannot simulate leaves that joint out of the simulation, with an error that
// names the object and the setting; the stick stands and is released as any other.
TYPED_TEST(NoJointTest, ARecordTheJointRefusesIsReportedAndNothingBreaks) {
  auto& q = this->StickyBall("Dart", Vec3f(0, 0, 0));
  q._fixedJointProperties()->BreakForce(-5);
  auto& wall = this->Wall("Wall", Vec3f(5, 0, 0));  // out of reach: only the hit below sticks
  // The capture has to exist before the hit, or an error logged while the joint is made would be
  // missed.
  LogCapture log;
  this->Hit(q, wall);
  this->Step();
  ASSERT_EQ(q.ConnectedObjectDataLists().size(), 1u);
  // A copy of the handle, not a reference into the list, because the record is gone after CleanUp.
  // The handle compares equal to null once the joint is destroyed, which the last check uses.
  const auto joint = q.ConnectedObjectDataLists()[0]._fixedJoint();
  ASSERT_NE(joint, nullptr);
  EXPECT_FALSE(joint->IsSimulated());
  // Exactly one error over the hit and the step together, so the refusal is not reported again as
  // the simulation goes on.
  EXPECT_EQ(log.Count(LogLevel::Error, "breakForce"), 1);
  EXPECT_NE(log.Count(LogLevel::Error, "Dart"), 0);
  q.CleanUp();
  this->Step();
  EXPECT_TRUE(q.ConnectedObjectDataLists().empty());
  EXPECT_EQ(joint, nullptr);
}

}  // namespace
}  // namespace Quibbledorn::testing
