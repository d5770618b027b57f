// 2D bodies: forces, velocities in their units, gravity, and the sync with their objects.
#include "scene2d.hpp"

#include "platform/physics2d/plane2d.hpp"

namespace orbitkit {
namespace {

using testing::Scene2DTest;
using Rigidbody2DTest = Scene2DTest;

TEST_F(Rigidbody2DTest, ForceAndImpulseGiveTheirVelocityChangeOnAMassOfTwo) {
  struct Case {
    ForceApplyMode2D mode;
    float dvBeforeStep;  // read right after AddForce
    float dvAfterStep;
  };
  // Force: F·dt/m = 10 · 0.02 / 2; Impulse: J/m = 10 / 2; both at the next step, as in 3D.
  for (const Case& c :
       {Case{ForceApplyMode2D::Force, 0.0f, 0.1f}, Case{ForceApplyMode2D::Impulse, 0.0f, 5.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    GameObject& o = Object("body", {0.0f, 0.0f});
    Box(o, {3.0f, 3.0f});  // the shapes don't decide the mass
    Rigidbody2D& body = Body(o, 0.0f);
    body.Mass(2.0f);
    body.AddForce({10.0f, 0.0f}, c.mode);
    EXPECT_NEAR(body.Velocity().x, c.dvBeforeStep, 1e-5f);
    Steps(1);
    EXPECT_NEAR(body.Velocity().x, c.dvAfterStep, 1e-5f);
    Steps(1);  // a force acts for one step only
    EXPECT_NEAR(body.Velocity().x, c.dvAfterStep, 1e-5f);
    scene.Destroy(o);
    Steps(1);
  }
}

TEST_F(Rigidbody2DTest, AngularVelocityIsInDegreesPerSecond) {
  GameObject& o = Object("spinner", {0.0f, 0.0f});
  Circle(o, 0.5f);
  Rigidbody2D& body = Body(o, 0.0f);
  body.AngularVelocity(90.0f);
  EXPECT_FLOAT_EQ(body.AngularVelocity(), 90.0f);
  Steps(50);  // one second
  EXPECT_NEAR(body.Rotation(), 90.0f, 1e-3f);
  EXPECT_NEAR(o.GetTransform().EulerAngles().z, 90.0f, 1e-3f);
  EXPECT_NEAR(o.GetTransform().Right().y, 1.0f, 1e-5f);  // a quarter turn counter-clockwise
  Steps(150);
  EXPECT_NEAR(body.Rotation(), 360.0f, 1e-2f);  // not wrapped
}

TEST_F(Rigidbody2DTest, TorqueActsThroughTheInertiaOfTheShapesScaledToTheMass) {
  GameObject& o = Object("box", {0.0f, 0.0f});
  Box(o, {1.0f, 1.0f});
  Rigidbody2D& body = Body(o, 0.0f);
  body.Mass(2.0f);  // I = m (w² + h²) / 12 = 1/3
  body.AddTorque(1.0f);
  Steps(1);
  EXPECT_NEAR(body.AngularVelocity(), 1.0f * 0.02f * 3.0f * kRadToDeg, 1e-3f);
  body.AngularVelocity(0.0f);
  body.AddTorque(1.0f, ForceApplyMode2D::Impulse);
  EXPECT_NEAR(body.AngularVelocity(), 0.0f, 1e-6f);  // at the next step
  Steps(1);
  EXPECT_NEAR(body.AngularVelocity(), 3.0f * kRadToDeg, 1e-3f);
}

TEST_F(Rigidbody2DTest, ATorqueImpulseBeforeTheFirstStepTurnsThroughTheShapesInertia) {
  // A circle r 0.5 of mass 1: I = m r² / 2 = 0.125, so -2 N·m·s gives -16 rad/s (-916.7 °/s),
  // not the -12 rad/s of the 1 m square a body without colliders turns like.
  GameObject& o = Object("wheel", {0.0f, 0.0f});
  Circle(o, 0.5f);
  Rigidbody2D& body = Body(o, 0.0f);
  body.AddTorque(-2.0f, ForceApplyMode2D::Impulse);
  Steps(1);
  EXPECT_NEAR(body.AngularVelocity(), -16.0f * kRadToDeg, 0.05f);
}

TEST_F(Rigidbody2DTest, ForceAtAnOffCentrePointAlsoTurnsTheBody) {
  GameObject& o = Object("box", {2.0f, 0.0f});
  Box(o, {1.0f, 1.0f});
  Rigidbody2D& body = Body(o, 0.0f);
  body.AddForceAtPosition({0.0f, 1.0f}, {2.5f, 0.0f}, ForceApplyMode2D::Impulse);
  Steps(1);
  EXPECT_NEAR(body.Velocity().y, 1.0f, 1e-5f);
  // Pushed up on its right side: counter-clockwise, ω = r J / I = 0.5 · 1 / (1/6) = 3 rad/s.
  EXPECT_NEAR(body.AngularVelocity(), 3.0f * kRadToDeg, 1e-3f);
}

TEST_F(Rigidbody2DTest, GravityScaleAndTheGravitySettingDecideTheFall) {
  struct Case {
    float scale;
    Vec2f gravity;
    Vec2f velocityAfterOneSecond;
  };
  for (const Case& c :
       {Case{1.0f, {0.0f, -9.81f}, {0.0f, -9.81f}}, Case{0.0f, {0.0f, -9.81f}, {0.0f, 0.0f}},
        Case{2.0f, {0.0f, -9.81f}, {0.0f, -19.62f}}, Case{1.0f, {3.0f, 0.0f}, {3.0f, 0.0f}}}) {
    SCOPED_TRACE(c.scale);
    Physics2D::Gravity(c.gravity);
    GameObject& o = Object("body", {0.0f, 0.0f});
    Rigidbody2D& body = Body(o, c.scale);
    Steps(50);
    EXPECT_NEAR(body.Velocity().x, c.velocityAfterOneSecond.x, 1e-3f);
    EXPECT_NEAR(body.Velocity().y, c.velocityAfterOneSecond.y, 1e-3f);
    scene.Destroy(o);
    Steps(1);
  }
}

TEST_F(Rigidbody2DTest, ASleepingBodyFallsWhenItsGravityComesBack) {
  GameObject& o = Object("floater", {0.0f, 5.0f});
  Circle(o, 0.5f);
  Rigidbody2D& body = Body(o, 0.0f);
  Steps(100);  // at rest long enough to fall asleep
  EXPECT_FALSE(body.IsAwake());
  body.GravityScale(1.0f);
  Steps(10);
  EXPECT_LT(o.GetTransform().Position().y, 5.0f);
}

TEST_F(Rigidbody2DTest, MovingTheObjectTeleportsTheBodyAndTheSimulationMovesTheObject) {
  GameObject& o = Object("body", {1.0f, 2.0f}, 7.0f);
  o.GetTransform().EulerAngles({20.0f, 30.0f, 0.0f});
  Rigidbody2D& body = Body(o, 0.0f);
  // Object to body, read at once.
  o.GetTransform().Position({4.0f, -1.0f, 7.0f});
  EXPECT_NEAR(body.Position().x, 4.0f, 1e-5f);
  EXPECT_NEAR(body.Position().y, -1.0f, 1e-5f);
  // Body to object: x, y and the z angle change; z and the x and y angles stay.
  body.Velocity({1.0f, 0.0f});
  body.AngularVelocity(45.0f);
  Steps(50);
  const Transform& t = o.GetTransform();
  EXPECT_NEAR(t.Position().x, 5.0f, 1e-3f);
  EXPECT_NEAR(t.Position().y, -1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(t.Position().z, 7.0f);
  const Vec3f euler = t.EulerAngles();
  EXPECT_NEAR(euler.x, 20.0f, 1e-3f);
  EXPECT_NEAR(euler.y, 30.0f, 1e-3f);
  EXPECT_NEAR(euler.z, 45.0f, 1e-2f);
  // Teleporting a turned object keeps the body's unwrapped angle continuous.
  o.GetTransform().Position({0.0f, 0.0f, 7.0f});
  EXPECT_NEAR(body.Rotation(), 45.0f, 1e-2f);
}

TEST_F(Rigidbody2DTest, AChildColliderMovesWithItsBody) {
  GameObject& o = Object("body", {0.0f, 0.0f});
  Rigidbody2D& body = Body(o, 0.0f);
  GameObject& child = Object("child", {2.0f, 0.0f});
  child.GetTransform().SetParent(&o.GetTransform());
  CircleCollider2D& c = Circle(child, 0.5f);
  body.Velocity({0.0f, 1.0f});
  Steps(50);
  EXPECT_NEAR(child.GetTransform().Position().y, 1.0f, 1e-3f);
  EXPECT_NEAR(c.Bounds().center.y, 1.0f, 1e-3f);
  EXPECT_EQ(Physics2D::OverlapCircleAll({2.0f, 1.0f}, 0.1f).size(), 1u);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({2.0f, 0.0f}, 0.1f).empty());
}

TEST_F(Rigidbody2DTest, KinematicMovePositionReachesTheTargetInOneStepAndKeepsItsVelocity) {
  GameObject& o = Object("mover", {0.0f, 0.0f});
  Box(o, {1.0f, 1.0f});
  Rigidbody2D& body = Body(o);
  body.BodyType(RigidbodyType2D::Kinematic);
  body.MovePosition({1.0f, 1.0f});
  body.MoveRotation(30.0f);
  Steps(1);
  EXPECT_NEAR(body.Position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(body.Position().y, 1.0f, 1e-4f);
  EXPECT_NEAR(body.Rotation(), 30.0f, 1e-3f);
  EXPECT_EQ(body.Velocity(), Vec2f(0.0f));
  Steps(5);
  EXPECT_NEAR(o.GetTransform().Position().y, 1.0f, 1e-4f);  // a kinematic body ignores gravity
  // Farther than the simulation moves a body in one step: it is placed there.
  body.MovePosition({10.0f, 1.0f});
  body.MoveRotation(200.0f);
  Steps(1);
  EXPECT_NEAR(o.GetTransform().Position().x, 10.0f, 1e-4f);
  EXPECT_NEAR(body.Rotation(), 200.0f, 1e-3f);
}

TEST_F(Rigidbody2DTest, AKinematicMoverPushesADynamicBody) {
  GameObject& pusher = Object("pusher", {0.0f, 0.0f});
  Box(pusher, {1.0f, 1.0f});
  Rigidbody2D& mover = Body(pusher, 0.0f);
  mover.BodyType(RigidbodyType2D::Kinematic);
  GameObject& o = Object("crate", {1.5f, 0.0f});
  Box(o, {1.0f, 1.0f});
  Body(o, 0.0f);
  for (int i = 1; i <= 20; ++i) {
    mover.MovePosition({0.05f * static_cast<float>(i), 0.0f});
    Steps(1);
  }
  EXPECT_GT(o.GetTransform().Position().x, 1.9f);
}

TEST_F(Rigidbody2DTest, LeavingAndReturningToTheWorldKeepsTheVelocity) {
  GameObject& o = Object("body", {0.0f, 0.0f});
  Circle(o, 0.5f);
  Rigidbody2D& body = Body(o, 0.0f);
  body.Velocity({2.0f, 0.0f});
  Steps(1);
  o.SetActive(false);
  EXPECT_FALSE(body.IsSimulated());
  EXPECT_EQ(World().BodyCount(), 0);
  EXPECT_TRUE(Physics2D::OverlapCircleAll(body.Position(), 0.1f).empty());
  body.AddForce({100.0f, 0.0f}, ForceApplyMode2D::Impulse);  // out of the world: nothing
  o.SetActive(true);
  EXPECT_EQ(World().BodyCount(), 1);
  EXPECT_NEAR(body.Velocity().x, 2.0f, 1e-5f);
  EXPECT_EQ(Physics2D::OverlapCircleAll(body.Position(), 0.1f).size(), 1u);
  body.Enabled(false);
  EXPECT_FALSE(body.IsSimulated());
  EXPECT_TRUE(Physics2D::OverlapCircleAll(body.Position(), 0.1f).empty());  // its colliders too
  body.Enabled(true);
  scene.Destroy(o);
  Steps(1);
  EXPECT_EQ(World().BodyCount(), 0);
  EXPECT_EQ(World().ColliderCount(), 0);
}

TEST_F(Rigidbody2DTest, AStaticBodyNeitherFallsNorTakesVelocity) {
  GameObject& o = Object("post", {0.0f, 3.0f});
  Box(o, {1.0f, 1.0f});
  Rigidbody2D& body = Body(o);
  body.BodyType(RigidbodyType2D::Static);
  body.Velocity({1.0f, 1.0f});
  body.AddForce({0.0f, 100.0f}, ForceApplyMode2D::Impulse);
  Steps(20);
  EXPECT_EQ(body.Velocity(), Vec2f(0.0f));
  EXPECT_FLOAT_EQ(o.GetTransform().Position().y, 3.0f);
  body.BodyType(RigidbodyType2D::Dynamic);
  Steps(20);
  EXPECT_LT(o.GetTransform().Position().y, 3.0f);
}

TEST(PlaneAngle, ReadsTheZEulerAngleAndReplacesOnlyIt) {
  const Quatf q = FromEulerDegrees({10.0f, 20.0f, 30.0f});
  EXPECT_NEAR(PlaneAngleRadians(q) * kRadToDeg, 30.0f, 1e-4f);
  const Vec3f e = ToEulerDegrees(WithPlaneAngle(q, -60.0f * kDegToRad));
  EXPECT_NEAR(e.x, 10.0f, 1e-3f);
  EXPECT_NEAR(e.y, 20.0f, 1e-3f);
  EXPECT_NEAR(e.z, 300.0f, 1e-3f);
}

}  // namespace
}  // namespace orbitkit
