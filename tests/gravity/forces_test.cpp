// The force laws, the direction rule, counter-gravity and the force origin, measured on bodies
// at rest after one step (Δv = F·dt/m for a force; sphere bodies of radius 0.5 have the inertia
// 0.4·m·0.25).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "gravity/field_scene.hpp"

namespace Vrellmoor {
namespace {

using orbitkit::Engine;
using orbitkit::ForceApplyMode;
using orbitkit::Physics;
using orbitkit::Rigidbody;
using orbitkit::Scene;
using testing::ExpectNear;
using Law = Vrell::ForceType;

class ForcesTest : public testing::FieldTest {};

TEST_F(ForcesTest, EachLawChangesTheBodyAsItsFormulaSays) {
  struct Case {
    const char* name;
    Law law;
    float power;
    float kv, kw;
    bool lerp;
    Vec3f at;  // the body's position; the field sits at the origin, unturned
    Vec3f v0, w0;
    float mass;
    Vec3f v, w;  // after one step
  };
  const Vec3f o(0.0f);
  const Case cases[] = {
      {"force at position, 2 m",
       Law::ForceAtPosition,
       10,
       0,
       0,
       false,
       {2, 0, 0},
       o,
       o,
       1,
       {0.4f, 0, 0},
       o},
      {"force at position, 4 m",
       Law::ForceAtPosition,
       10,
       0,
       0,
       false,
       {4, 0, 0},
       o,
       o,
       1,
       {0.8f, 0, 0},
       o},
      {"pulling force", Law::Force, -10, 0, 0, false, {0, 3, 0}, o, o, 2, {0, -0.3f, 0}, o},
      {"damped force",
       Law::Force,
       10,
       0.5f,
       0,
       false,
       {0, 3, 0},
       {2, 0, 0},
       o,
       1,
       {2 - 0.02f, 0.6f, 0},
       o},
      // Length 5 toward the origin: Δv = 5·dt/m.
      {"attraction",
       Law::GravitationalAttraction,
       -10,
       0,
       0,
       false,
       {2, 0, 0},
       o,
       o,
       2,
       {-0.05f, 0, 0},
       o},
      {"attraction at 4 m",
       Law::GravitationalAttraction,
       -10,
       0,
       0,
       false,
       {0, 0, 4},
       o,
       o,
       1,
       {0, 0, -10.0f / 16 * 0.02f},
       o},
      // 0/0 at the origin: no force at all, the damping term included.
      {"attraction at the origin",
       Law::GravitationalAttraction,
       -10,
       0.5f,
       0,
       false,
       o,
       {2, 0, 0},
       o,
       1,
       {2, 0, 0},
       o},
      {"velocity", Law::Velocity, 1, 0, 0, false, {3, 0, 0}, {0, 0, 1}, o, 1, {3, 0, 0}, o},
      {"blended velocity",
       Law::Velocity,
       1,
       0,
       0,
       true,
       {3, 0, 0},
       {0, 0, 1},
       o,
       1,
       {0.06f, 0, 0.98f},
       o},
      {"power 0 stops the body", Law::Velocity, 0, 0, 0, false, {3, 0, 0}, {1, 2, 3}, o, 1, o, o},
      // The torque axis is the field's right axis wherever the body is.
      {"torque", Law::Torque, 10, 0, 0, false, {0, 2, 1}, o, o, 1, o, {2, 0, 0}},
      {"damped torque",
       Law::Torque,
       10,
       0,
       0.5f,
       false,
       {0, 2, 1},
       o,
       {0, 0, 4},
       1,
       o,
       {2, 0, 4 - 0.4f}},
      {"angular velocity",
       Law::AngularVelocity,
       3,
       0,
       0,
       false,
       {1, 0, 0},
       o,
       {0, 1, 0},
       1,
       o,
       {3, 0, 0}},
      {"blended angular velocity",
       Law::AngularVelocity,
       3,
       0,
       0,
       true,
       {1, 0, 0},
       o,
       {0, 1, 0},
       1,
       o,
       {0.06f, 0.98f, 0}},
      // Strength 10 at 2 m of radius 5: 10·(1 - 2/5).
      {"explosion",
       Law::ExplosionForce,
       10,
       0.5f,
       0,
       false,
       {2, 0, 0},
       {1, 0, 0},
       o,
       1,
       {1 + 6 * 0.02f, 0, 0},
       o},
      {"an unknown law does nothing",
       static_cast<Law>(9),
       10,
       0,
       0,
       false,
       {2, 0, 0},
       {1, 0, 0},
       o,
       1,
       {1, 0, 0},
       o},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine fresh;  // a scene of its own per case
    Physics::Gravity(Vec3f(0.0f));
    Scene& s = fresh.ActiveScene();
    GameObject& fo = s.CreateGameObject("field");
    Vrell& v = fo.AddComponent<Vrell>();
    v._forceType(c.law);
    v.ForcePower(c.power);
    v.VelocityDamping(c.kv);
    v.AngularVelocityDamping(c.kw);
    v.LerpVelocity(c.lerp);
    v.CounterGravity(true);  // with gravity off it adds nothing, but must not break anything
    GameObject& bo = s.CreateGameObject("body");
    bo.GetTransform().Position(c.at);
    bo.AddComponent<orbitkit::SphereCollider>();
    Rigidbody& rb = bo.AddComponent<Rigidbody>();
    rb.UseGravity(false);
    rb.AngularDrag(0.0f);
    rb.Mass(c.mass);
    rb.Velocity(c.v0);
    rb.AngularVelocity(c.w0);
    fresh.RunFrames(1, kStep);
    ExpectNear(rb.Velocity(), c.v, 1e-4f);
    ExpectNear(rb.AngularVelocity(), c.w, 1e-3f);
  }
}

TEST_F(ForcesTest, ForceAtPositionPushesAtTheOrigin) {
  // Centres of mass 1 m above the objects: a push at the origin also turns the body; the Force
  // law pushes at the centre of mass and does not.
  Vrell& v = Field();
  auto offsetBall = [&](const char* name, const Vec3f& at) -> Rigidbody& {
    Rigidbody& rb = Ball(name, at);
    rb.GetComponent<orbitkit::SphereCollider>()->Center(Vec3f(0, 1, 0));
    return rb;
  };
  Rigidbody& atPosition = offsetBall("at position", Vec3f(2, 0, 0));
  Step();
  // τ = (O - centre) × F = (-2, -1, 0) × (20, 0, 0) = (0, 0, 20); Δω = τ·dt / 0.1.
  ExpectNear(atPosition.Velocity(), Vec3f(0.4f, 0, 0));
  ExpectNear(atPosition.AngularVelocity(), Vec3f(0, 0, 4), 1e-3f);

  v._forceType(Law::Force);
  Rigidbody& centred = offsetBall("centred", Vec3f(0, 0, 2));
  Step();
  ExpectNear(centred.Velocity(), Vec3f(0, 0, 0.4f));
  ExpectNear(centred.AngularVelocity(), Vec3f(0.0f), 1e-4f);
}

TEST_F(ForcesTest, ForwardProjectionAndRaysPushAlongTheForwardAxis) {
  // Turned so that its forward axis is +y; power 10: D = (0, 10, 0) wherever the body is.
  const orbitkit::Quatf upward = orbitkit::FromToRotation(orbitkit::kForward, orbitkit::kUp);
  struct Case {
    Vrell::Shape shape;
    bool project;
    Law law;
    Vec3f at;
    float mass;
    Vec3f v;
  };
  const Case cases[] = {
      {Vrell::Shape::Sphere, true, Law::ForceAtPosition, {2, 0, 0}, 1, {0, 0.2f, 0}},
      {Vrell::Shape::Sphere, true, Law::ForceAtPosition, {0, -3, 1}, 1, {0, 0.2f, 0}},
      {Vrell::Shape::Sphere, true, Law::Force, {1, 1, 1}, 1, {0, 0.2f, 0}},
      {Vrell::Shape::Sphere, true, Law::Velocity, {-2, 0, 0}, 1, {0, 10, 0}},
      // G = Fw·m·P/|Fw|²: the same acceleration for any mass.
      {Vrell::Shape::Sphere, true, Law::GravitationalAttraction, {0, 2, 0}, 4, {0, 0.2f, 0}},
      {Vrell::Shape::Raycast, false, Law::ForceAtPosition, {0, 1, 0}, 1, {0, 0.2f, 0}},
      {Vrell::Shape::Raycast, false, Law::ForceAtPosition, {0, 4, 0}, 1, {0, 0.2f, 0}},
      {Vrell::Shape::Raycast, false, Law::Force, {0, 3, 0}, 1, {0, 0.2f, 0}},
      {Vrell::Shape::Raycast, false, Law::Velocity, {0, 3, 0}, 1, {0, 10, 0}},
      {Vrell::Shape::Raycast, false, Law::GravitationalAttraction, {0, 3, 0}, 2, {0, 0.2f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "shape " << static_cast<int>(c.shape) << " law "
                                      << static_cast<int>(c.law) << " at " << c.at.y);
    Engine fresh;
    Physics::Gravity(Vec3f(0.0f));
    Scene& s = fresh.ActiveScene();
    GameObject& fo = s.CreateGameObject("field");
    fo.GetTransform().Rotation(upward);
    Vrell& v = fo.AddComponent<Vrell>();
    v._shape(c.shape);
    v._projectForward(c.project);
    v._forceType(c.law);
    GameObject& bo = s.CreateGameObject("body");
    bo.GetTransform().Position(c.at);
    bo.AddComponent<orbitkit::SphereCollider>();
    Rigidbody& rb = bo.AddComponent<Rigidbody>();
    rb.UseGravity(false);
    rb.Mass(c.mass);
    fresh.RunFrames(1, kStep);
    ExpectNear(rb.Velocity(), c.v);
  }
}

TEST_F(ForcesTest, CounterGravityCancelsGravityOnlyForBodiesThatUseIt) {
  Physics::Gravity(Vec3f(0, -9.81f, 0));
  Vrell& v = Field();
  v.ForcePower(0.0f);  // only counter-gravity remains
  v.CounterGravity(true);
  Rigidbody& heavy = Ball("heavy", Vec3f(1, 0, 0), 5.0f);
  heavy.UseGravity(true);
  Rigidbody& floating = Ball("floating", Vec3f(-1, 0, 0));
  Rigidbody& outside = Ball("outside", Vec3f(0, 0, 20));
  outside.UseGravity(true);
  Step();
  ExpectNear(heavy.Velocity(), Vec3f(0.0f));     // an acceleration: the mass does not matter
  ExpectNear(floating.Velocity(), Vec3f(0.0f));  // no gravity, so nothing to cancel
  ExpectNear(outside.Velocity(), Vec3f(0, -9.81f * kDt, 0));

  v.CounterGravityMultiplier(2.0f);
  Step();
  ExpectNear(heavy.Velocity(), Vec3f(0, 9.81f * kDt, 0));
}

TEST_F(ForcesTest, TheTorqueLawsSetTheSpeedLimitFirst) {
  Vrell& v = Field();
  v._forceType(Law::AngularVelocity);
  v.ForcePower(10.0f);
  v._forceTypeProperties().TorqueMaxAngularVelocity(4.0f);
  Rigidbody& rb = Ball("ball", Vec3f(1, 0, 0));
  rb.MaxAngularVelocity(50.0f);
  Step();
  EXPECT_EQ(rb.MaxAngularVelocity(), 4.0f);
  ExpectNear(rb.AngularVelocity(), Vec3f(4, 0, 0), 1e-3f);
}

TEST_F(ForcesTest, ClosestColliderMovesTheOrigin) {
  // One listed sphere of radius 1 at (0, 10, 0); the body's sphere of radius 0.5 sits at the
  // origin, 6 m below the field, which is a 20 m sphere.
  struct Case {
    const char* name;
    bool effected;
    float height;
    Vec3f origin;
  };
  const Case cases[] = {
      {"nearest point", false, 0, {0, 9, 0}},
      {"raised by the height offset", false, 2, {0, 7, 0}},
      // q = (0, 0.5, 0); the origin goes down by |9 - 8.5| = 0.5.
      {"measured from the pushed collider", true, 0, {0, 8.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine fresh;
    Physics::Gravity(Vec3f(0.0f));
    Scene& s = fresh.ActiveScene();
    GameObject& listed = s.CreateGameObject("listed");
    listed.GetTransform().Position(Vec3f(0, 10, 0));
    orbitkit::SphereCollider& sphere = listed.AddComponent<orbitkit::SphereCollider>();
    sphere.Radius(1.0f);
    GameObject& fo = s.CreateGameObject("field");
    fo.GetTransform().Position(Vec3f(0, 6, 0));
    Vrell& v = fo.AddComponent<Vrell>();
    v.Size(20.0f);
    v.ForcePower(1.0f);
    v._forceType(Law::Velocity);  // velocity = P·(body - O) = -O for a body at the origin
    auto& fp = v._forcePositionProperties();
    fp.ForcePosition(ForcePosition::ClosestCollider);
    fp.ClosestColliders({Ref<Collider>(sphere)});
    fp.UseEffectedClosestPoint(c.effected);
    fp.HeightOffset(c.height);
    GameObject& bo = s.CreateGameObject("body");
    bo.AddComponent<orbitkit::SphereCollider>();
    Rigidbody& rb = bo.AddComponent<Rigidbody>();
    rb.UseGravity(false);
    fresh.RunFrames(1, kStep);
    ExpectNear(rb.Velocity(), -c.origin);
  }
}

TEST_F(ForcesTest, AnEmptyOrUnusableListLeavesTheOriginAtTheField) {
  Vrell& v = Field(Vec3f(0, 1, 0));
  v._forceType(Law::Velocity);
  v.ForcePower(1.0f);
  v._forcePositionProperties().ForcePosition(ForcePosition::ClosestCollider);
  Rigidbody& rb = Ball("ball", Vec3f(2, 1, 0));
  Step();
  ExpectNear(rb.Velocity(), Vec3f(2, 0, 0));

  // Only an inactive entry: no usable point, so the field's own position serves.
  orbitkit::SphereCollider& hidden = StaticSphere("hidden", Vec3f(0, 10, 0));
  hidden.GetGameObject().SetActive(false);
  v._forcePositionProperties().ClosestColliders({Ref<Collider>(hidden)});
  rb.GetTransform().Position(Vec3f(2, 1, 0));
  Step();
  ExpectNear(rb.Velocity(), Vec3f(2, 0, 0));
}

TEST_F(ForcesTest, ClosestPointsSkipUnusableEntriesAndKeepTheEarlierOnATie) {
  orbitkit::SphereCollider& above = StaticSphere("above", Vec3f(0, 3, 0));
  orbitkit::SphereCollider& below = StaticSphere("below", Vec3f(0, -3, 0));
  orbitkit::SphereCollider& near = StaticSphere("near", Vec3f(1, 0, 0));
  orbitkit::SphereCollider& gone = StaticSphere("gone", Vec3f(0.5f, 0, 0));
  const Ref<Collider> goneRef(gone);
  scene.Destroy(gone.GetGameObject());
  Step();
  const Vec3f origin(0.0f);
  ExpectNear(Vrell::FindClosestPoints(origin, {Ref<Collider>(above), Ref<Collider>(below)}),
             Vec3f(0, 2.5f, 0));
  ExpectNear(Vrell::FindClosestPoints(origin, {Ref<Collider>(below), Ref<Collider>(above)}),
             Vec3f(0, -2.5f, 0));
  near.Enabled(false);
  ExpectNear(Vrell::FindClosestPoints(
                 origin, {goneRef, Ref<Collider>(near), Ref<Collider>(below), Ref<Collider>()}),
             Vec3f(0, -2.5f, 0));
  near.Enabled(true);
  ExpectNear(Vrell::FindClosestPoints(origin, {Ref<Collider>(below), Ref<Collider>(near)}),
             Vec3f(0.5f, 0, 0));
  // Only the entry's own active flag counts, not its parents'.
  GameObject& hiddenParent = Object("hidden parent");
  orbitkit::SphereCollider& child = StaticSphere("child", Vec3f(0, 1.5f, 0));
  child.GetTransform().SetParent(&hiddenParent.GetTransform());
  hiddenParent.SetActive(false);
  ExpectNear(Vrell::FindClosestPoints(origin, {Ref<Collider>(below), Ref<Collider>(child)}),
             Vec3f(0, 1, 0));
  // No usable entry: the infinite point.
  const Vec3f none = Vrell::FindClosestPoints(origin, std::vector<Ref<Collider>>{goneRef});
  EXPECT_TRUE(std::isinf(none.x) && std::isinf(none.y) && std::isinf(none.z));
  // One collider: the point itself when missing or inside.
  ExpectNear(Vrell::FindClosestPoints(Vec3f(7, 7, 7), goneRef), Vec3f(7, 7, 7));
  ExpectNear(Vrell::FindClosestPoints(Vec3f(0, 3.2f, 0), Ref<Collider>(above)), Vec3f(0, 3.2f, 0));
}

TEST_F(ForcesTest, HeightOffsetMovesTowardTheSecondPoint) {
  ExpectNear(Vrell::GetVectorHeightOffset(Vec3f(0, 9, 0), Vec3f(0, 0, 0), 2), Vec3f(0, 7, 0));
  ExpectNear(Vrell::GetVectorHeightOffset(Vec3f(1, 1, 1), Vec3f(4, 5, 1), -5), Vec3f(-2, -3, 1));
  ExpectNear(Vrell::GetVectorHeightOffset(Vec3f(1, 1, 1), Vec3f(1, 1, 1.000005f), 3),
             Vec3f(1, 1, 1));
}

}  // namespace
}  // namespace Vrellmoor
