// The default view of scenes without a main camera.
#include "player/framing.hpp"

#include <gtest/gtest.h>

#include "support/expect_near.hpp"

#include "platform/physics2d/box_collider2d.hpp"
#include "platform/physics2d/circle_collider2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit::player {
namespace {

using testing::ExpectNear;

// Builds small scenes in a fresh engine for each test, asks DefaultView for a camera, and checks
// where known world points land on the screen. The tests tell apart scenes with bodies, flat
// scenes, static scenes and an empty one by which colliders and rigidbodies they add.
class FramingTest : public ::testing::Test {
 protected:
  // Both the size given to DefaultView and the limits ExpectOnScreen checks against, so the two
  // must agree.
  const Vec2f screen{1280, 720};
  Engine engine;
  // Bound from engine, so it has to be declared after it.
  Scene& scene = engine.ActiveScene();

  GameObject& Object(const char* name, Vec3f position) {
    GameObject& o = scene.CreateGameObject(name);
    o.GetTransform().Position(position);
    return o;
  }
  // The depth check matters because a point behind the camera can still project to x and y inside
  // the screen.
  void ExpectOnScreen(const CameraView& view, const Vec3f& point) {
    const Vec3f p = view.WorldToScreenPoint(point);
    EXPECT_GT(p.z, view.nearClipPlane) << point.x << " " << point.y << " " << point.z;
    EXPECT_TRUE(p.x >= 0 && p.x <= screen.x && p.y >= 0 && p.y <= screen.y)
        << "(" << point.x << ", " << point.y << ", " << point.z << ") lands at " << p.x << ", "
        << p.y;
  }
  // A wide floor whose top is at y = 0, and bodies above it.
  void FloorAndBodies() {
    Object("floor", {0, -0.5f, 0}).AddComponent<BoxCollider>().Size({40, 1, 40});
    for (const Vec3f& p : {Vec3f(-2, 4, 0), Vec3f(0, 6, 0), Vec3f(2, 8, 0)}) {
      GameObject& body = Object("body", p);
      body.AddComponent<SphereCollider>();
      body.AddComponent<Rigidbody>();
    }
  }
};

TEST_F(FramingTest, FramesTheBodiesAndTheFloorUnderThem) {
  FloorAndBodies();
  const CameraView view = DefaultView(scene, screen);
  EXPECT_LT(view.Forward().y, 0.0f);  // looking down on them
  EXPECT_GT(view.Forward().z, 0.0f);  // from the front
  // Outer points of the balls, such as x = -2 - 0.5 = -2.5, then floor points at y = 0 beneath and
  // just in front of them.
  for (const Vec3f& p : {Vec3f(-2.5f, 4, 0), Vec3f(0, 6.5f, 0), Vec3f(2.5f, 8.5f, 0),
                         Vec3f(-2, 0, 0), Vec3f(2, 0, 0), Vec3f(0, 0, -1)})
    ExpectOnScreen(view, p);
  // The floor's far reach does not push the bodies into the distance.
  EXPECT_LT(glm::length(view.position - Vec3f(0, 4, 0)), 25.0f);
}

TEST_F(FramingTest, FarStaticThingsAreLeftOut) {
  FloorAndBodies();
  // Taken before the moon is added, as the view to compare with.
  const CameraView before = DefaultView(scene, screen);
  // It has no Rigidbody, which makes it static.
  Object("moon", {0, 3, 500}).AddComponent<SphereCollider>().Radius(20);
  ExpectNear(DefaultView(scene, screen).position, before.position, 1e-3f);
}

TEST_F(FramingTest, FlatScenesAreSeenStraightOn) {
  Object("ground", {0, -3, 0}).AddComponent<BoxCollider2D>().Size({30, 1});
  GameObject& ball = Object("ball", {4, 5, 0});
  ball.AddComponent<CircleCollider2D>();
  ball.AddComponent<Rigidbody2D>();
  const CameraView view = DefaultView(scene, screen);
  ExpectNear(view.Forward(), {0, 0, 1});
  ExpectOnScreen(view, {4, 5.5f, 0});
  // The ground's top under the ball: -3 + 1 / 2 = -2.5.
  ExpectOnScreen(view, {4, -2.5f, 0});
}

TEST_F(FramingTest, StaticScenesFrameEverything) {
  // Neither box has a Rigidbody, so there are no bodies to favour and both ends, 61 units apart,
  // must fit.
  Object("a", {-30, 0, 0}).AddComponent<BoxCollider>();
  Object("b", {30, 0, 0}).AddComponent<BoxCollider>();
  const CameraView view = DefaultView(scene, screen);
  ExpectOnScreen(view, {-30.5f, 0.5f, 0});
  ExpectOnScreen(view, {30.5f, -0.5f, 0});
  // Nothing at all: a plain view from in front of the origin.
  Engine empty;
  // A second engine, since the fixture's scene already holds the two boxes.
  ExpectNear(DefaultView(empty.ActiveScene(), screen).position, {0, 1, -10});
}

}  // namespace
}  // namespace orbitkit::player
