// Moving a rigid body to a position through the physics engine.
#include <gtest/gtest.h>

#include "behaviours/actions/movement_actions.hpp"
#include "platform/physics3d/collider.hpp"
#include "support/action_scene.hpp"
#include "support/expect_near.hpp"

namespace {

using orbitkit::Rigidbody;
using orbitkit::VarKind;
using orbitkit::Vec3f;
using orbitkit::testing::ActionScene;

// Checks MoveRigidbodyToPosition on a sphere body whose target and every-frame flag are bound to
// machine variables, so a test can change both between frames. The action asks for a move in one
// frame and the physics step of the next frame carries it out, so positions are compared one frame
// after the request. The last test builds scenes of its own for the cases without a body.
class MoveTest : public ::testing::Test {
 protected:
  MoveTest() {
    orbitkit::GameObject& o = m.Object("Crate");
    o.AddComponent<orbitkit::SphereCollider>();
    body = &o.AddComponent<Rigidbody>();
    // With gravity on, the body would also fall and the comparisons with y = 0 would fail.
    body->UseGravity(false);
    m.Def().AddVariable("target", Vec3f(1, 0, 0));
    m.Def().AddVariable("follow", true);
    move = &m.Add<MoveRigidbodyToPosition>();
    move->gameObject.Constant(&o);
    move->targetPosition.Bind("target");
    move->everyFrame.Bind("follow");
  }
  Vec3f& Target() { return *m.machine.Value<VarKind::Vector3>("target"); }

  ActionScene m;
  Rigidbody* body = nullptr;
  MoveRigidbodyToPosition* move = nullptr;
};

TEST_F(MoveTest, EveryFrameFollowsATargetThatChangesEveryFrame) {
  for (int i = 1; i <= 4; ++i) {
    m.Frames(1);  // this frame's step takes the move the previous frame asked for
    if (i > 1)
      orbitkit::testing::ExpectNear(body->Position(), Vec3f(static_cast<float>(i - 1), 0, 0));
    Target() = Vec3f(static_cast<float>(i + 1), 0, 0);
  }
  *m.machine.Value<VarKind::Bool>("follow") = false;  // no more moves; the action stays
  // The loop's last frame asked for x = 4, and only afterwards was the target set to 5. The first
  // frame here carries out that pending move; 5 is not asked for, as the flag is off by then.
  m.Frames(2);
  orbitkit::testing::ExpectNear(body->Position(), Vec3f(4, 0, 0));
  Target() = Vec3f(9, 0, 0);
  m.Frames(2);
  orbitkit::testing::ExpectNear(body->Position(), Vec3f(4, 0, 0));
  EXPECT_FALSE(move->IsFinished());
}

TEST_F(MoveTest, WithoutEveryFrameItMovesOnceAndFinishes) {
  *m.machine.Value<VarKind::Bool>("follow") = false;
  m.Frames(2);
  orbitkit::testing::ExpectNear(body->Position(), Vec3f(1, 0, 0));
  EXPECT_TRUE(m.Finished());
}

// Only the component is destroyed, while the action is still following. A body lost after the
// entry is neither an error nor a finish, unlike one that is missing at the entry.
TEST_F(MoveTest, ABodyDestroyedAfterTheEntryIsNotMoved) {
  m.Frames(1);
  m.scene.Destroy(*body);
  m.Frames(2);
  EXPECT_EQ(m.Errors(), 0);
  EXPECT_FALSE(move->IsFinished());
}

TEST_F(MoveTest, NoBodyIsReportedThroughTheMachineAndFinishes) {
  for (bool noObject : {false, true}) {
    // A fresh scene for each case keeps the error count at 1 and makes the first log entry belong
    // to this case.
    ActionScene other;
    auto& a = other.Add<MoveRigidbodyToPosition>();
    a.gameObject.Constant(noObject ? nullptr : &other.Object("Bare"));
    a.targetPosition.Constant(Vec3f(1, 1, 1));
    other.Frames(2);
    ASSERT_EQ(other.Errors(), 1);
    EXPECT_EQ(other.log.Entries()[0].message, "GameObject must have a Rigidbody component");
    EXPECT_EQ(other.log.Entries()[0].context, "Board > Rules > S > 0 MoveRigidbodyToPosition");
    EXPECT_TRUE(other.Finished());
  }
}

}  // namespace
