// What a fresh sticky component holds: its settings, and every joint settings record with its
// defaults, each nested record its own instance.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <set>

#include "sticky/sticky_scene.hpp"

namespace Quibbledorn::testing {
namespace {

template <class D>
class FreshTest : public StickyTest<D> {};
TYPED_TEST_SUITE(FreshTest, Dims, DimName);

TYPED_TEST(FreshTest, AFreshComponentHasTheDefaultsAndEveryRecord) {
  auto& q = this->StickyBall("Dart", Vec3f(0.0f));
  EXPECT_TRUE(q.Enable());
  EXPECT_FALSE(q.Paused());
  EXPECT_EQ(q._jointType(), TestFixture::Kind::Fixed);
  EXPECT_EQ(q._parentType(), ParentType::None);
  // One stick at a time unless raised; tests that need two targets on a dart set this to 2 first.
  EXPECT_EQ(q.MaxEffectedItems(), 1);
  // True marks a component that was set up directly; the copies made by spreading carry false.
  EXPECT_TRUE(q.IsInfectParent());
  EXPECT_EQ(q.StickOffset(), Vec3f(0.0f));
  EXPECT_EQ(q.StickImpactVelocity(), 0.0f);
  EXPECT_FALSE(q.StickToTrigger() || q.StickInTriggerArea() || q.StickToNonRigidbody() ||
               q.StickOnSticky() || q.IgnoreColliders() || q.StickRecursively());
  // An ASSERT, because the lines below go through these pointers and would crash on a null one.
  ASSERT_TRUE(q._eventProperties() && q._filterProperties() && q._debugProperties());
  EXPECT_TRUE(q._eventProperties()->OnStickHandler().Empty());
  EXPECT_FALSE(q._debugProperties()->OutputVelocity() || q._debugProperties()->OutputHitVelocity());
  // As a signed integer, -1 has all its bits set, so no layer is masked out by default.
  EXPECT_EQ(q._filterProperties()->_layerMaskFilter(), -1);
  EXPECT_TRUE(q.ConnectedObjectDataLists().empty());
  // Its object got a body with it, found at wake.
  EXPECT_NE(q.mainRigidbody, nullptr);
  EXPECT_EQ(q.colliders.size(), 1u);
}

// (On an object without colliders, which the component reports: nothing can touch it.)
TEST(Records3DTest, EveryRecordAndNestedRecordIsThereWithItsDefaults) {
  // These are plain tests without the shared fixture, so each builds an engine and an object of
  // its own.
  Engine engine;
  GameObject& o = engine.ActiveScene().CreateGameObject("Dart");
  // Made before the component is added, since the warning about the missing collider is logged
  // during that call.
  orbitkit::LogCapture log;
  const Quib& q = o.AddComponent<Quib>();
  EXPECT_EQ(log.Count(orbitkit::LogLevel::Warning, "'Dart': the sticky component has no collider"),
            1);
  const float inf = std::numeric_limits<float>::infinity();
  // The two break limits are sampled in turn over the five kinds, force on one and torque on the
  // next. Infinity equals itself, so an exact comparison works.
  EXPECT_EQ(q._fixedJointProperties()->BreakForce(), inf);
  EXPECT_EQ(q._characterJointProperties()->BreakTorque(), inf);
  EXPECT_EQ(q._springJointProperties()->BreakForce(), inf);
  EXPECT_EQ(q._hingeJointProperties()->BreakTorque(), inf);
  EXPECT_EQ(q._configurableJointProperties()->BreakForce(), inf);
  EXPECT_EQ(q._fixedJointProperties()->MassScale(), 1);
  EXPECT_TRUE(q._fixedJointProperties()->EnablePreprocessing());

  const auto& c = *q._characterJointProperties();
  EXPECT_EQ(c._swing1Limit()->Limit(), 40);
  EXPECT_EQ(c._swing2Limit()->Limit(), 40);
  EXPECT_EQ(c._lowTwistLimit()->Limit(), 0);
  // Both swing limits hold 40, so their values could not reveal one record used twice. The
  // pointers are compared instead.
  EXPECT_NE(c._swing1Limit(), c._swing2Limit());
  EXPECT_NE(c._lowTwistLimit(), c._highTwistLimit());
  EXPECT_EQ(c.ProjectionDistance(), 0.1f);
  EXPECT_EQ(c.ProjectionAngle(), 180);

  const auto& s = *q._springJointProperties();
  EXPECT_EQ(s.Spring(), 10);
  EXPECT_EQ(s.Damper(), 0.2f);
  EXPECT_EQ(s.Tolerance(), 0.025f);
  EXPECT_EQ(q._hingeJointProperties()->_limits()->BounceMinVelocity(), 0.2f);

  const auto& k = *q._configurableJointProperties();
  using M = orbitkit::JointMotionKind;
  for (const M motion : {k._xMotion(), k._yMotion(), k._zMotion(), k._angularXMotion(),
                         k._angularYMotion(), k._angularZMotion()})
    EXPECT_EQ(motion, M::Free);
  // A set keeps one entry per address, so two accessors that returned the same record would leave
  // 7 entries and not 8. The addresses are held as `const void*` because the records are of
  // different types.
  const std::set<const void*> limits{
      k._linearLimitSpring().get(), k._linearLimit().get(),       k._angularXLimitSpring().get(),
      k._lowAngularXLimit().get(),  k._highAngularXLimit().get(), k._angularYZLinitSpring().get(),
      k._angularYLimit().get(),     k._angularZLimit().get()};
  EXPECT_EQ(limits.size(), 8u);
  const std::set<const void*> drives{k._xDrive().get(),         k._yDrive().get(),
                                     k._zDrive().get(),         k._angularXDrive().get(),
                                     k._angularYZDrive().get(), k._slerpDrive().get()};
  EXPECT_EQ(drives.size(), 6u);
  // Compared as raw bits, so that a neighbouring float does not pass.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(k._slerpDrive()->MaximumForce()), 0x7f7ffffdu);
  EXPECT_EQ(k._slerpDrive()->PositionSpring(), 0);
  // All four components are zero, so this default is not a unit quaternion and does not describe a
  // rotation.
  EXPECT_EQ(k._targetRotation(), orbitkit::Quatf(0, 0, 0, 0));
  EXPECT_EQ(k._projectionAngle(), 180);
  EXPECT_EQ(k._rotationDriveMode(), orbitkit::RotationDriveKind::XAndYZ);
  // A write to one limit must leave its neighbour at 0. It compiles although the component is
  // const here, because that constness does not extend to the records its pointers lead to.
  k._angularYLimit()->Limit(12);
  EXPECT_EQ(k._angularZLimit()->Limit(), 0);
}

TEST(Records2DTest, EveryRecordAndNestedRecordIsThereWithItsDefaults) {
  Engine engine;
  GameObject& o = engine.ActiveScene().CreateGameObject("Dart");
  orbitkit::LogCapture log;
  const Quib2D& q = o.AddComponent<Quib2D>();
  const auto& hinge = *q._hingeJointProperties();
  const auto& slider = *q._sliderJointProperties();
  const auto& wheel = *q._wheelJointProperties();
  // Hinge, slider and wheel use the same motor type, so one instance could serve all three by
  // mistake. Three different addresses rule that out.
  const std::set<const void*> motors{hinge._motor().get(), slider._motor().get(),
                                     wheel._motor().get()};
  EXPECT_EQ(motors.size(), 3u);
  for (const auto* motor : {hinge._motor().get(), slider._motor().get(), wheel._motor().get()}) {
    EXPECT_EQ(motor->_maximumMotorForce(), 10000);
    EXPECT_EQ(motor->_motorSpeed(), 0);
  }
  EXPECT_EQ(hinge._angleLimits()->_lowerAngle(), 0);
  EXPECT_EQ(hinge._angleLimits()->_upperAngle(), 359);
  EXPECT_EQ(slider._translateLimits()->_upperTranslation(), 0);
  // 0x3ba3d70a is the bit pattern of 0.005f, the same default as the distance record has on the
  // next line.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(q._springJointProperties()->Distance()), 0x3ba3d70au);
  EXPECT_EQ(q._distanceJointProperties()->Distance(), 0.005f);
  // Defaults belong to the kind and not to the field name: frequency starts at 1 for the spring, 0
  // for the fixed and 5 for the target record.
  EXPECT_EQ(q._springJointProperties()->Frequency(), 1);
  EXPECT_EQ(q._fixedJointProperties()->Frequency(), 0);
  EXPECT_EQ(q._targetJointProperties()->_dampingRatio(), 1);
  EXPECT_EQ(q._targetJointProperties()->_frequency(), 5);
  const auto& relative = *q._relativeJointProperties();
  EXPECT_TRUE(relative.AutoConfigureOffset());
  EXPECT_EQ(relative.MaxForce(), 10000);
  EXPECT_EQ(relative.MaxTorque(), 10000);
  EXPECT_EQ(relative.CorrectionScale(), 0.3f);
  EXPECT_EQ(q._frictionJointProperties()->MaxForce(), 1);
  EXPECT_EQ(q._frictionJointProperties()->MaxTorque(), 1);
  EXPECT_EQ(wheel._suspensio()->_dampingRatio(), 0.7f);
  EXPECT_EQ(wheel._suspensio()->_frequency(), 2);
  EXPECT_EQ(wheel._suspensio()->_angle(), 90);
  EXPECT_TRUE(std::isinf(q._wheelJointProperties()->BreakForce()));
}

// Shared by reference: a change through a copy shows in its source; a record replaced on one
// leaves the other on the old one.
TYPED_TEST(FreshTest, ACopySharesItsSourcesRecordsUntilOneIsReplaced) {
  auto& source = this->StickyBall("Source", Vec3f(0.0f));
  auto& copy = this->StickyBall("Copy", Vec3f(0, 5, 0));
  source.MaxEffectedItems(3);
  // The direction is from the object called on to the argument: `copy` takes over the 3 set on
  // `source`, and its record pointers now lead to the records of `source`.
  source.CopyQuibbledorn(copy);
  EXPECT_EQ(copy.MaxEffectedItems(), 3);
  EXPECT_TRUE(copy.IsInfectParent());  // not copied
  // Written through the copy and read through the source, which shows that both hold the same
  // record.
  copy._fixedJointProperties()->BreakForce(12);
  EXPECT_EQ(source._fixedJointProperties()->BreakForce(), 12);
  // This swaps only the copy's pointer. The source keeps the old record with its 12, and the 13
  // written next goes to the new one alone.
  copy._fixedJointProperties(std::make_shared<typename TestFixture::Q::FixedJointProperties>());
  copy._fixedJointProperties()->BreakForce(13);
  EXPECT_EQ(source._fixedJointProperties()->BreakForce(), 12);
  // Replacing the fixed joint record does not detach the others; the event record is still the
  // shared one.
  EXPECT_EQ(copy._eventProperties(), source._eventProperties());
}

}  // namespace
}  // namespace Quibbledorn::testing
