// Vrellmoor.Follow: target points, margins, locks, interpolation, turning and scaling.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "demo/gravity/follow.hpp"
#include "demo/kit_scene.hpp"
#include "support/expect_near.hpp"

namespace orbitkit::testing {
namespace {

using Vrellmoor::Follow;

// Each test starts with the follower 5 units along +x from a target at the origin and
// interpolation off, so that one frame shows the full result. The tests then change one setting
// after another on the same pair and read the position, rotation or scale. The target point itself
// is read directly through GetTargetVector. Later steps in a test build on where the earlier ones
// left the follower.
class FollowTest : public KitTest {
 protected:
  FollowTest() {
    target = &Object("target", Vec3f(0, 0, 0)).GetTransform();
    follow = &Add<Follow>("follower", Vec3f(5, 0, 0));
    follow->TargetTransform(*target);
    follow->Interpolation(false);
  }
  Vec3f Position() { return follow->GetTransform().Position(); }

  Transform* target = nullptr;
  Follow* follow = nullptr;
};

TEST_F(FollowTest, TheMarginKeepsTheObjectThatFarOnItsLine) {
  follow->MarginDistance(2);
  Frames();
  // The follower stops on its own side of the target: from x = 5 along the line to x = 0, with 2
  // units kept.
  ExpectNear(Position(), Vec3f(2, 0, 0), 1e-5f);
  follow->GetTransform().Position(Vec3f(0, 1, 0));  // within the margin: it stays
  Frames();
  ExpectNear(Position(), Vec3f(0, 1, 0), 1e-5f);
  // Both points coincide, so the line between them has no direction; the result must be the point
  // itself.
  EXPECT_EQ(Follow::CalculateMargin(Vec3f(3, 0, 0), Vec3f(3, 0, 0), 0), Vec3f(3, 0, 0));
}

TEST_F(FollowTest, ALockedAxisKeepsItsCoordinate) {
  follow->GetTransform().Position(Vec3f(5, 3, 0));
  follow->_lockPosition().Y(true);
  Frames();
  ExpectNear(Position(), Vec3f(0, 3, 0), 1e-5f);
}

TEST_F(FollowTest, InterpolationGoesPartWayOrAllTheWay) {
  follow->Interpolation(true);
  follow->MoveSpeed(10);  // 0.02 s x 10: a fifth of the way
  Frames();
  ExpectNear(Position(), Vec3f(4, 0, 0), 1e-4f);
  // From x = 4 an unclamped factor of 2 would overshoot to x = -4.
  follow->MoveSpeed(100);  // factor 2, clamped to 1: all the way
  Frames();
  ExpectNear(Position(), Vec3f(0, 0, 0), 1e-5f);
}

TEST_F(FollowTest, TurningFacesAwayFromTheTargetUnlessTheOffsetTurnsIt) {
  follow->_translateType(Follow::TranslateType::Rotate);
  Frames();
  // Rotate leaves the position at x = 5, so the direction from the target to the follower is +x.
  ExpectNear(follow->GetTransform().Forward(), Vec3f(1, 0, 0), 1e-5f);
  follow->RotateOffset(Vec3f(0, 180, 0));
  Frames();
  ExpectNear(follow->GetTransform().Forward(), Vec3f(-1, 0, 0), 1e-5f);
  // On the target point (or with every axis of the look locked): the identity, no offset.
  follow->GetTransform().Position(Vec3f(0, 0, 0));
  Frames();
  EXPECT_NEAR(AngleBetween(follow->GetTransform().Rotation(), Quatf()), 0, 1e-3);
}

TEST_F(FollowTest, TheOffsetTurnsWithTheTargetOrTheCameraAsTheTypeSays) {
  target->Rotation(AngleAxis(90, kUp));  // its forward is +x
  follow->PositionOffset(Vec3f(0, 0, 1));
  follow->UseLocalOffset(true);
  ExpectNear(follow->GetTargetVector(true), Vec3f(1, 0, 0), 1e-5f);
  follow->_targetType(Follow::TargetType::Vector);
  follow->TargetVector(Vec3f(0, 2, 0));
  // The local offset is still switched on, but a plain vector has no rotation to apply: (0, 2, 0)
  // + (0, 0, 1).
  ExpectNear(follow->GetTargetVector(true), Vec3f(0, 2, 1), 1e-5f);  // never turned
  ExpectNear(follow->GetTargetVector(false), Vec3f(0, 2, 0), 1e-5f);
  MainCamera(Vec3f(0, 1, 0), AngleAxis(-90, kUp));  // forward -x
  follow->_targetType(Follow::TargetType::MainCamera);
  follow->UseLocalOffset(false);
  // The camera turns the offset to (-1, 0, 0) even with the local offset off, and its height of 1
  // is added.
  ExpectNear(follow->GetTargetVector(true), Vec3f(-1, 1, 0), 1e-5f);  // always turned
  follow->_targetType(Follow::TargetType::Transform);
  target->GetGameObject().SetActive(false);
  scene.Destroy(target->GetGameObject());
  Frames();
  // The offset is still (0, 0, 1) and asked for, yet it is not added to the origin.
  EXPECT_EQ(follow->GetTargetVector(true), Vec3f(0.0f));  // no target: the origin
}

TEST_F(FollowTest, ScalingByDistanceAndMovesThroughAMissingBody) {
  follow->_translateType(Follow::TranslateType::Rotate);
  follow->ScaleByDistance(true);
  follow->ScaleFactor(0.5f);
  Frames();
  // Distance 5 times factor 0.5, on all three axes.
  ExpectNear(follow->GetTransform().LocalScale(), Vec3f(2.5f), 1e-5f);
  follow->_translateType(Follow::TranslateType::Move);
  Frames();
  // The scale uses the distance left after the move, 0, and not the 5 units before it.
  EXPECT_EQ(follow->GetTransform().LocalScale(), Vec3f(0.0f));  // on the target point
  follow->GetTransform().Position(Vec3f(5, 0, 0));
  follow->_updateType(Follow::UpdateType::Rigidbody);
  LogCapture log;
  Frames(2);
  // The warning comes once per frame, not once in total.
  EXPECT_EQ(log.Count(LogLevel::Warning, "GameObject needs Rigidbody!"), 2);
  EXPECT_EQ(Position(), Vec3f(5, 0, 0));
}

}  // namespace
}  // namespace orbitkit::testing
