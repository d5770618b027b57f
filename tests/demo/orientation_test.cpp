// The orientation components and the force pivot.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "demo/gravity/follow.hpp"
#include "demo/gravity/orientation.hpp"
#include "demo/gravity/vrell_pivot.hpp"
#include "demo/kit_scene.hpp"
#include "gravity/vrell.hpp"
#include "support/expect_near.hpp"

namespace orbitkit::testing {
namespace {

using Direction = Vrellmoor::LockOnTo::AlignDirection;

// Places one orientation component at a time in an empty scene, runs frames and compares the
// resulting rotation, position or field power with values worked out by hand. Turning components
// get a speed of 50, which over a frame of 0.02 s makes a full step (50 * 0.02 = 1), so a few
// frames are enough to reach the goal. The pivot test also joins two objects: the distance to the
// follow component's target goes through a curve and becomes the field's power.
class OrientationTest : public KitTest {};

// Every axis LockOnTo can turn ends up pointing away from the target, whatever the start.
TEST_F(OrientationTest, LockOnToTurnsTheNamedAxisAwayFromTheTarget) {
  const Direction directions[] = {Direction::Up,    Direction::Down,    Direction::Left,
                                  Direction::Right, Direction::Forward, Direction::Backward};
  Transform& target = Object("target", Vec3f(3, 4, 0)).GetTransform();
  for (const Direction d : directions) {
    SCOPED_TRACE(static_cast<int>(d));
    auto& lock = Add<Vrellmoor::LockOnTo>("turned");
    lock.GetTransform().Rotation(FromEulerDegrees(Vec3f(10, 20, 30)));
    lock._alignDirection(d);
    lock.Target(target);
    lock.SlerpSpeed(50);  // a full turn each step
    Frames(3);
    // The component sits at the origin and the target is 5 away, so this is (-0.6, -0.8, 0).
    const Vec3f away = glm::normalize(-target.Position());
    // A dot product above 0.999 allows an error of about 2.5 degrees.
    EXPECT_GT(
        glm::dot(Vrellmoor::AlignRules<Vrellmoor::Gravity3D>::NamedAxis(d, lock.GetTransform()),
                 away),
        0.999f);
    scene.Destroy(lock.GetGameObject());
  }
}

TEST_F(OrientationTest, LockOnToDownLeavesAnUpAxisThatFacesTheTargetAlone) {
  auto& lock = Add<Vrellmoor::LockOnTo>("turned");
  lock._alignDirection(Direction::Down);
  // With the target overhead, the down axis already points away from it, so no turn is needed.
  lock.Target(Object("above", Vec3f(0, 5, 0)).GetTransform());
  Frames(5);
  EXPECT_NEAR(AngleBetween(lock.GetTransform().Rotation(), Quatf()), 0, 1e-3);
}

// LookTo2D turns only about z, its up axis away from the target, wherever the target is.
TEST_F(OrientationTest, LookTo2DTurnsAboutZSoThatItsUpAxisPointsAway) {
  const Vec3f targets[] = {{0, -3, 0}, {4, 0, 0}, {-2, 2, 0}, {1, 5, 0}};
  for (const Vec3f& at : targets) {
    Quatf goal;
    ASSERT_TRUE(Vrellmoor::LookTo2D::GoalRotation(Vec3f(0), at, Vec3f(0, 0, -1), goal));
    // With x and y at zero the quaternion is a turn about z alone.
    EXPECT_NEAR(goal.x, 0, 1e-6);
    EXPECT_NEAR(goal.y, 0, 1e-6);
    EXPECT_GT(glm::dot(goal * kUp, glm::normalize(-at)), 0.999f) << at.x << " " << at.y;
  }
  auto& look = Add<Vrellmoor::LookTo2D>("needle");
  look.Target(Object("well", Vec3f(4, 0, 0)).GetTransform());
  look.SlerpSpeed(50);
  Frames(2);
  // The target lies at +x, so the up axis ends at -x, a quarter turn from the start.
  ExpectNear(look.GetTransform().Up(), Vec3f(-1, 0, 0), 1e-4f);
}

TEST_F(OrientationTest, RotateAroundOrbitsLevelAtItsSpeed) {
  auto& orbit = Add<Vrellmoor::RotateAround>("moon", Vec3f(2, 0, 0));
  Frames(5);  // nothing without a centre
  ExpectNear(orbit.GetTransform().Position(), Vec3f(2, 0, 0));
  orbit.RotateAroundObject(Object("planet").GetTransform());
  Frames(50);  // one second: 10 degrees
  const Vec3f p = orbit.GetTransform().Position();
  EXPECT_NEAR(p.y, 0, 1e-5);
  EXPECT_NEAR(glm::length(p), 2, 1e-4);
  // From (2, 0, 0), 10 degrees lead to x 1.97 and z 0.35 in size; the absolute value accepts
  // either direction of travel.
  EXPECT_NEAR(std::atan2(std::abs(p.z), p.x) * kRadToDeg, 10, 0.05);
}

TEST_F(OrientationTest, LockToPutsTheFirstRotationBackWhileItIsOn) {
  auto& lock = Add<Vrellmoor::LockTo>("locked");
  const Quatf start = FromEulerDegrees(Vec3f(0, 30, 0));
  lock.GetTransform().Rotation(start);
  // The component has to see the start rotation in a frame before the test changes it.
  Frames();
  lock.LockTransform(false);
  lock.GetTransform().Rotation(Quatf());
  Frames();
  EXPECT_NEAR(AngleBetween(lock.GetTransform().Rotation(), Quatf()), 0, 1e-3);
  lock.LockTransform(true);
  Frames();
  EXPECT_NEAR(AngleBetween(lock.GetTransform().Rotation(), start), 0, 1e-3);
}

// --- Vrell_Pivot --------------------------------------------------------------------------------

TEST_F(OrientationTest, ThePivotDrivesThePowerThroughItsCurve) {
  GameObject& o = Object("pivot");
  // Off until the field and the target are set, so the pivot doesn't wake without them.
  o.SetActive(false);
  auto& pivot = o.AddComponent<Vrellmoor::Vrell_Pivot>();  // adds its follow component
  auto& field = Add<Vrellmoor::Vrell>("field");
  field.ForcePower(7);
  pivot._vrell(field);
  auto& follow = *o.GetComponent<Vrellmoor::Follow>();
  // Its target is still read for the distance, but it must not move the pivot, which has to stay
  // 0.5 away.
  follow.Enable(false);
  follow._targetType(Vrellmoor::Follow::TargetType::Vector);
  follow.TargetVector(Vec3f(0, 0.5f, 0));
  o.SetActive(true);
  Frames();
  EXPECT_FLOAT_EQ(pivot.Distance(), 0.5f);
  EXPECT_NEAR(field.ForcePower(), 0.5f, 1e-5);  // the default line from (0, 0) to (1, 1)
  // An unset target transform keeps the last distance.
  follow._targetType(Vrellmoor::Follow::TargetType::Transform);
  // If the vector were still used, the distance would become 3.
  follow.TargetVector(Vec3f(0, 3, 0));
  Frames();
  EXPECT_FLOAT_EQ(pivot.Distance(), 0.5f);
  // A curve without keys leaves the power alone.
  pivot.ForceByDistance()._animationCurve(AnimationCurve());
  // The curve had set the power to 0.5, so 7 is put back to show that nothing writes over it.
  field.ForcePower(7);
  Frames();
  EXPECT_FLOAT_EQ(field.ForcePower(), 7);
}

}  // namespace
}  // namespace orbitkit::testing
