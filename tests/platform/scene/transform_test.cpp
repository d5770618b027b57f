/*
 * Checks the pose arithmetic of transforms, their parent links and the news they send to watchers.
 * Most cases use a yaw of 90 degrees, which turns forward from +Z to +X and right from +X to -Z,
 * so the expected numbers can be worked out by hand. The transforms belong to objects of the
 * engine's active scene, and a change to a parent shows in the world pose of its child. Position
 * and EulerAngles are world values, and the Local variants are relative to the parent.
 */
#include "platform/scene/transform.hpp"

#include <gtest/gtest.h>

#include "support/expect_near.hpp"

#include "platform/scene/engine.hpp"

namespace orbitkit {
namespace {

using testing::ExpectNear;

class TransformTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene& scene = engine.ActiveScene();
  // The new object has no parent yet, so the world pose set here is its local pose too.
  Transform& Make(const char* name, Vec3f position = {}, Vec3f euler = {}) {
    Transform& t = scene.CreateGameObject(name).GetTransform();
    t.Position(position);
    t.EulerAngles(euler);
    return t;
  }
};

TEST_F(TransformTest, AxesFollowTheRotation) {
  Transform& t = Make("t", {}, {0, 90, 0});
  ExpectNear(t.Forward(), {1, 0, 0});
  ExpectNear(t.Right(), {0, 0, -1});
  ExpectNear(t.Up(), {0, 1, 0});
  t.Forward({0, 0, -1});
  ExpectNear(t.Forward(), {0, 0, -1});
  ExpectNear(t.Up(), {0, 1, 0});
  t.Right({0, 1, 0});
  ExpectNear(t.Right(), {0, 1, 0});
}

TEST_F(TransformTest, SetParentKeepingTheWorldPose) {
  Transform& parent = Make("parent", {10, 0, 0}, {0, 90, 0});
  parent.LocalScale({2, 2, 2});
  Transform& child = Make("child", {10, 0, 5}, {0, 0, 0});
  child.SetParent(&parent, true);
  ExpectNear(child.Position(), {10, 0, 5});
  ExpectNear(child.Forward(), {0, 0, 1});
  ExpectNear(child.LossyScale(), {1, 1, 1});
  // The offset from the parent is (0, 0, 5). Along the parent's right axis, (0, 0, -1), that is
  // -5, and dividing by the scale of 2 gives -2.5.
  ExpectNear(child.LocalPosition(), {-2.5f, 0, 0});
  // The child follows its parent from then on.
  parent.Position({0, 0, 0});
  ExpectNear(child.Position(), {0, 0, 5});
  // Back to the root, still where it is.
  child.SetParent(nullptr, true);
  ExpectNear(child.Position(), {0, 0, 5});
  EXPECT_EQ(child.Parent(), nullptr);
  EXPECT_EQ(scene.RootObjects().size(), 2u);
}

TEST_F(TransformTest, SetParentWithoutKeepingTakesTheParentsPose) {
  Transform& parent = Make("parent", {1, 2, 3}, {0, 90, 0});
  Transform& child = Make("child", {0, 0, 0});
  // The local pose is kept as it was, here zero, so the child jumps to its parent's place and
  // rotation.
  child.SetParent(&parent, false);
  ExpectNear(child.Position(), {1, 2, 3});
  ExpectNear(child.Forward(), {1, 0, 0});
  ExpectNear(child.LocalPosition(), {0, 0, 0});
}

TEST_F(TransformTest, RefusesToBecomeItsOwnAncestor) {
  Transform& a = Make("a");
  Transform& b = Make("b");
  b.SetParent(&a);
  // Refused without an exception, and the existing link from b to a stays as it was.
  a.SetParent(&b);
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_EQ(b.Parent(), &a);
}

TEST_F(TransformTest, PointAndDirectionConversions) {
  Transform& t = Make("t", {5, 0, 0}, {0, 90, 0});
  t.LocalScale({2, 1, 1});
  // Scale, then rotate, then move: (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2), then (5, 0, -2).
  // TransformVector below leaves out only the move.
  ExpectNear(t.TransformPoint({1, 0, 0}), {5, 0, -2});
  ExpectNear(t.InverseTransformPoint({5, 0, -2}), {1, 0, 0});
  ExpectNear(t.TransformDirection({1, 0, 0}), {0, 0, -1});  // rotation only
  ExpectNear(t.InverseTransformDirection({0, 0, -1}), {1, 0, 0});
  ExpectNear(t.TransformVector({1, 0, 0}), {0, 0, -2});
}

TEST_F(TransformTest, MotionAlongOwnAxes) {
  Transform& t = Make("t", {0, 0, 0}, {0, 90, 0});
  t.LocalScale({3, 3, 3});
  t.Translate({0, 0, 2});  // forward is +X; scale does not count
  ExpectNear(t.Position(), {2, 0, 0});
  t.Rotate({0, 90, 0});
  ExpectNear(t.Forward(), {0, 0, -1});
  // Turns the position as well as the heading: (2, 0, 0) swings to (0, 0, -2), and forward goes
  // from -Z to -X.
  t.RotateAround({0, 0, 0}, kUp, 90);
  ExpectNear(t.Position(), {0, 0, -2});
  ExpectNear(t.Forward(), {-1, 0, 0});
  t.LookAt({0, 0, 0});
  ExpectNear(t.Forward(), {0, 0, 1});
}

TEST_F(TransformTest, LocalRotationUnderARotatedParent) {
  Transform& parent = Make("parent", {}, {0, 90, 0});
  Transform& child = Make("child");
  child.SetParent(&parent, false);
  child.LocalEulerAngles({0, 90, 0});
  ExpectNear(child.EulerAngles(), {0, 180, 0}, 1e-3f);
  // Sets the world rotation, so the local one has to cancel the parent's 90 degrees. That is -90,
  // which reads back as 270.
  child.EulerAngles({0, 0, 0});
  ExpectNear(child.LocalEulerAngles(), {0, 270, 0}, 1e-3f);
}

TEST_F(TransformTest, WatchersHearOfPoseAndLayerChangesOfTheirBitOnly) {
  struct Counter : TransformWatcher {
    int poses = 0, layers = 0;
    void TransformChanged(Transform&) override { ++poses; }
    void LayerChanged(Transform&) override { ++layers; }
  } watcher;
  scene.SetTransformWatcher(2, &watcher);
  Transform& watched = Make("watched");
  Transform& child = Make("child");
  child.SetParent(&watched);
  // Set after the poses and the parent link, so that none of the setup is counted. Bit 2 matches
  // the slot in which the watcher was registered.
  watched.WatchBits(1u << 2);
  child.WatchBits(1u << 2);
  Transform& other = Make("other");
  watched.Position({1, 0, 0});  // the child's world pose changes too
  EXPECT_EQ(watcher.poses, 2);
  // The mask names the source of the change, and its watcher is left out for the child too, so the
  // count stays at 2.
  watched.SetWorldPoseFrom(1u << 2, {2, 0, 0}, Quatf());  // the source isn't told
  EXPECT_EQ(watcher.poses, 2);
  other.Position({1, 0, 0});
  watched.GetGameObject().Layer(3);
  watched.GetGameObject().Layer(3);  // unchanged: no news
  other.GetGameObject().Layer(3);
  EXPECT_EQ(watcher.layers, 1);
  EXPECT_EQ(watcher.poses, 2);
  // The watcher is a local and goes before the engine does, so the scene must let go of it here.
  scene.SetTransformWatcher(2, nullptr);
}

}  // namespace
}  // namespace orbitkit
