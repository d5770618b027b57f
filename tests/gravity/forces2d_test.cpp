// The 2D force laws, the direction rule, counter-gravity and the force origin, measured on
// circle bodies at rest after one step (Δv = F·dt/m; a circle of radius 0.5 has the inertia
// 0.125·m, and Δω = τ·dt/I comes out in degrees per second).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gravity/field_scene2d.hpp"
#include "gravity/vrell.hpp"

namespace Vrellmoor {
namespace {

using orbitkit::Engine;
using orbitkit::kRadToDeg;
using orbitkit::Physics;
using orbitkit::Physics2D;
using orbitkit::Scene;
using testing::ExpectNear;
using Law = Vrell2D::ForceType2D;
using Mode = ForceApplyMode2D;

class Forces2DTest : public testing::Field2DTest {};

// Δω in degrees per second of a torque `tau` over one step on a circle of radius 0.5.
constexpr float Spin(float tau, float mass) {
  return tau * 0.02f / (0.125f * mass) * kRadToDeg;
}

// One step of a scene of its own: a field at the origin, unturned, of radius 10, and a circle body
// of radius 0.5 at `at`, of mass `mass`, moving at `v0` and spinning at `w0`.
struct Shot {
  Law law;
  bool impulse;
  float power, kv, kw;
  bool lerp;
  Vec3f at;
  Vec2f v0;
  float w0;
  float mass;
};
template <class Check>
void Shoot(const Shot& s, Check&& check) {
  Engine fresh;
  Physics2D::Gravity(Vec2f(0.0f));
  Scene& scene = fresh.ActiveScene();
  Vrell2D& v = scene.CreateGameObject("field").AddComponent<Vrell2D>();
  v._forceType2D(s.law);
  v._forceMode2D(s.impulse ? Mode::Impulse : Mode::Force);
  v.ForcePower(s.power);
  v.VelocityDamping(s.kv);
  v.AngularVelocityDamping(s.kw);
  v.LerpVelocity(s.lerp);
  v.Size(10.0f);
  GameObject& bo = scene.CreateGameObject("body");
  bo.GetTransform().Position(s.at);
  bo.AddComponent<orbitkit::CircleCollider2D>().Radius(0.5f);
  Rigidbody2D& rb = bo.AddComponent<Rigidbody2D>();
  rb.Mass(s.mass);
  rb.Velocity(s.v0);
  rb.AngularVelocity(s.w0);
  fresh.RunFrames(1, 0.02);
  check(rb);
}

TEST_F(Forces2DTest, TheLinearLawsSetOrPushTheVelocityAsTheirFormulasSay) {
  using enum Law;
  struct Case {
    const char* name;
    Law law;
    bool impulse;
    float power, kv;
    bool lerp;
    Vec3f at;
    Vec2f v0;
    float mass;
    Vec2f v;  // after one step
  };
  constexpr Law Attraction = GravitationalAttraction;
  const Vec2f o(0.0f);
  const Case cases[] = {
      // (20, 0) and (40, 0): the push grows with the distance.
      {"at position, 2 m", ForceAtPosition, false, 10, 0, false, {2, 0, 0}, o, 1, {0.4f, 0}},
      {"at position, 4 m", ForceAtPosition, false, 10, 0, false, {4, 0, 0}, o, 1, {0.8f, 0}},
      {"pulling force", Force, false, -10, 0, false, {0, 3, 0}, o, 2, {0, -0.3f}},
      {"damped force", Force, false, 10, 0.5f, false, {0, 3, 0}, {2, 0}, 1, {1.98f, 0.6f}},
      {"impulse", Force, true, 10, 0, false, {0, 1, 0}, o, 2, {0, 5}},
      // The object's z takes no part in the direction, only in the lengths of the attraction.
      {"force ignores z", Force, false, 1, 0, false, {1, 0, 7}, o, 1, {0.02f, 0}},
      // Length 5 toward O: Δv = 5·dt/m.
      {"attraction", Attraction, false, -10, 0, false, {2, 0, 0}, o, 2, {-0.05f, 0}},
      // |d| = 5, n = (0.6, 0, 0.8): G.x = 0.6·(-10)/25.
      {"attraction in 3D", Attraction, false, -10, 0, false, {3, 0, 4}, o, 1, {-0.0048f, 0}},
      // 0/0 at the origin is caught before the damping: the damping force (-1, 0) remains.
      {"attraction at O", Attraction, false, -10, 0.5f, false, {0, 0, 0}, {2, 0}, 1, {1.98f, 0}},
      {"velocity", Velocity, false, 1, 0, false, {3, 0, 0}, {0, 1}, 1, {3, 0}},
      {"blended velocity", Velocity, false, 1, 0, true, {3, 0, 0}, {0, 1}, 1, {0.06f, 0.98f}},
      {"damped velocity", Velocity, false, 1, 0.5f, false, {3, 0, 0}, {0, 2}, 1, {3, -1}},
      {"unknown law", static_cast<Law>(6), false, 10, 0, false, {2, 0, 0}, {1, 0}, 1, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shoot({c.law, c.impulse, c.power, c.kv, 0, c.lerp, c.at, c.v0, 0, c.mass},
          [&](const Rigidbody2D& rb) { ExpectNear(rb.Velocity(), c.v); });
  }
}

TEST_F(Forces2DTest, TheAngularLawsTurnAgainstThePowerWithDampingScaledByTheStep) {
  // A positive power turns clockwise; the damping, scaled by dt, is added to the power before
  // the sign flips, so it opposes the spin. The body's position plays no part.
  using enum Law;
  struct Case {
    const char* name;
    Law law;
    bool impulse;
    float power, kw;
    bool lerp;
    Vec3f at;
    float w0, mass;
    float w;  // after one step, degrees per second
  };
  const Case cases[] = {
      {"torque", Torque, false, 10, 0, false, {0, 2, 0}, 0, 1, Spin(-10, 1)},
      {"torque elsewhere", Torque, false, 10, 0, false, {-3, 1, 0}, 0, 1, Spin(-10, 1)},
      {"torque impulse", Torque, true, 10, 0, false, {1, 1, 0}, 0, 10, -10 / 1.25f * kRadToDeg},
      // -(10 + 0.5·100·0.02) = -11.
      {"damped torque", Torque, false, 10, 0.5f, false, {0, 2, 0}, 100, 1, 100 + Spin(-11, 1)},
      {"angular velocity", AngularVelocity, false, 90, 0, false, {1, 0, 0}, 30, 1, -90},
      {"damped angular velocity", AngularVelocity, false, 90, 0.5f, false, {1, 0, 0}, 100, 1, -91},
      {"blended angular velocity", AngularVelocity, false, 90, 0, true, {1, 0, 0}, 10, 1, 8},
      {"negative power", AngularVelocity, false, -45, 0, false, {1, 0, 0}, 0, 1, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shoot({c.law, c.impulse, c.power, 0, c.kw, c.lerp, c.at, Vec2f(0.0f), c.w0, c.mass},
          [&](const Rigidbody2D& rb) {
            EXPECT_NEAR(rb.AngularVelocity(), c.w, 1e-2f);
            ExpectNear(rb.Velocity(), Vec2f(0.0f));
          });
  }
}
TEST_F(Forces2DTest, ForceAtPositionPushesAtTheOrigin) {
  // Centres of mass 1 m above the objects: a push at the origin also turns the body; the Force
  // law pushes at the centre of mass and does not.
  Vrell2D& v = Field();
  auto offsetBall = [&](const char* name, const Vec3f& at) -> Rigidbody2D& {
    Rigidbody2D& rb = Ball(name, at);
    rb.GetComponent<orbitkit::CircleCollider2D>()->Offset(Vec2f(0, 1));
    return rb;
  };
  Rigidbody2D& atPosition = offsetBall("at position", Vec3f(2, 0, 0));
  Step();
  // τ = (O - centre) × F = (-2, -1) × (20, 0) = 20, counter-clockwise.
  ExpectNear(atPosition.Velocity(), Vec2f(0.4f, 0));
  EXPECT_NEAR(atPosition.AngularVelocity(), Spin(20, 1), 1e-2f);

  v._forceType2D(Law::Force);
  Rigidbody2D& centred = offsetBall("centred", Vec3f(-2, 0, 0));
  Step();
  ExpectNear(centred.Velocity(), Vec2f(-0.4f, 0));
  EXPECT_NEAR(centred.AngularVelocity(), 0.0f, 1e-3f);
}

TEST_F(Forces2DTest, RaysAndRightProjectionPushAlongTheRightAxis) {
  // Turned so that its right axis is +y; power 10: D = (0, 10) wherever the body is.
  struct Case {
    Vrell2D::Shape2D shape;
    bool project;
    Law law;
    Vec3f at;
    float mass;
    Vec2f v;
  };
  using Shape = Vrell2D::Shape2D;
  const Case cases[] = {
      {Shape::Raycast, false, Law::ForceAtPosition, {0, 1, 0}, 1, {0, 0.2f}},
      {Shape::Raycast, false, Law::ForceAtPosition, {0, 4, 0}, 1, {0, 0.2f}},
      {Shape::Raycast, false, Law::Force, {0, 3, 0}, 1, {0, 0.2f}},
      {Shape::Raycast, false, Law::Velocity, {0, 3, 0}, 1, {0, 10}},
      // G = n·m·Pw/|Rt|²: the same acceleration for any mass.
      {Shape::Raycast, false, Law::GravitationalAttraction, {0, 2, 0}, 4, {0, 0.2f}},
      {Shape::Sphere, true, Law::ForceAtPosition, {2, 0, 0}, 1, {0, 0.2f}},
      {Shape::Sphere, true, Law::ForceAtPosition, {0, -3, 0}, 1, {0, 0.2f}},
      {Shape::Sphere, true, Law::Force, {-1, 1, 0}, 1, {0, 0.2f}},
      {Shape::Sphere, true, Law::GravitationalAttraction, {3, 0, 0}, 2, {0, 0.2f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "shape " << static_cast<int>(c.shape) << " law " << static_cast<int>(c.law)
                 << " at " << c.at.x << "," << c.at.y);
    Engine fresh;
    Physics2D::Gravity(Vec2f(0.0f));
    Scene& s = fresh.ActiveScene();
    GameObject& fo = s.CreateGameObject("field");
    fo.GetTransform().EulerAngles(Vec3f(0, 0, 90));
    Vrell2D& v = fo.AddComponent<Vrell2D>();
    v._shape2D(c.shape);
    v._projectRight(c.project);
    v._forceType2D(c.law);
    GameObject& bo = s.CreateGameObject("body");
    bo.GetTransform().Position(c.at);
    bo.AddComponent<orbitkit::CircleCollider2D>().Radius(0.5f);
    Rigidbody2D& rb = bo.AddComponent<Rigidbody2D>();
    rb.Mass(c.mass);
    fresh.RunFrames(1, kStep);
    ExpectNear(rb.Velocity(), c.v);
  }
}

TEST_F(Forces2DTest, CounterGravityIsAForceAgainstThe3DGravityScaledByTheBody) {
  Physics::Gravity(Vec3f(0, -9.81f, 0));
  Vrell2D& v = Field();
  v.ForcePower(0.0f);  // only counter-gravity remains
  v.CounterGravity(true);
  v._forceMode2D(Mode::Impulse);  // counter-gravity is a force whatever the mode
  Rigidbody2D& light = Ball("light", Vec3f(1, 0, 0));
  Rigidbody2D& heavy = Ball("heavy", Vec3f(-1, 0, 0), 2.0f);
  Rigidbody2D& weightless = Ball("weightless", Vec3f(0, 1, 0));
  weightless.GravityScale(0.0f);
  Rigidbody2D& outside = Ball("outside", Vec3f(20, 0, 0));
  struct Expect {
    const Rigidbody2D* body;
    float vy;
  };
  // Each check starts the four bodies at rest where they were made.
  auto check = [&](const std::vector<Expect>& expected) {
    const Vec3f starts[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {20, 0, 0}};
    Rigidbody2D* bodies[] = {&light, &heavy, &weightless, &outside};
    for (int i = 0; i < 4; ++i) {
      bodies[i]->Velocity(Vec2f(0.0f));
      bodies[i]->GetTransform().Position(starts[i]);
    }
    Step();
    for (const Expect& e : expected) {
      SCOPED_TRACE(e.body->GetGameObject().Name());
      ExpectNear(e.body->Velocity(), Vec2f(0, e.vy));
    }
  };
  // The 2D world without gravity: the push alone, 9.81 N.
  check({{&light, 9.81f * kDt}, {&heavy, 9.81f / 2 * kDt}, {&weightless, 0}, {&outside, 0}});
  // The 2D gravity setting plays no part in the push.
  Physics2D::Gravity(Vec2f(0, -20));
  check({{&light, (9.81f - 20) * kDt}, {&weightless, 0}});
  // Both settings agreeing: mass 1 floats, mass 2 falls at half its usual rate.
  Physics2D::Gravity(Vec2f(0, -9.81f));
  check({{&light, 0}, {&heavy, -9.81f / 2 * kDt}, {&outside, -9.81f * kDt}});
  v.CounterGravityMultiplier(2.0f);
  check({{&light, 9.81f * kDt}});
  // No law, no counter-gravity.
  v._forceType2D(static_cast<Law>(8));
  check({{&light, -9.81f * kDt}});
}

TEST_F(Forces2DTest, ClosestColliderMovesTheOrigin) {
  // One listed circle of radius 1 centred at (0, 10); the body's circle of radius 0.5 sits at
  // the origin, 6 m below the field, a circle of radius 20.
  struct Case {
    const char* name;
    bool effected;
    float height;
    Vec2f partAt;  // where the body's collider sits, on a child of the body's object
    Vec2f origin;
  };
  const Case cases[] = {
      {"nearest point", false, 0, {0, 0}, {0, 9}},
      {"raised by the height offset", false, 2, {0, 0}, {0, 7}},
      // q = (0, 0.5); the origin goes down by |9 - 8.5| = 0.5.
      {"measured from the pushed collider", true, 0, {0, 0}, {0, 8.5f}},
      // The body's object at (3, 0), its collider at (0, 2): the height offset points from the
      // nearest point toward the collider, not toward the body.
      {"toward the collider's transform", false, 2, {-3, 2}, {0, 7}},
      {"effected, toward the collider's transform", true, 0, {-3, 2}, {0, 8.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine fresh;
    Physics2D::Gravity(Vec2f(0.0f));
    Scene& s = fresh.ActiveScene();
    GameObject& listed = s.CreateGameObject("listed");
    listed.GetTransform().Position(Vec3f(0, 10, 0));
    orbitkit::CircleCollider2D& circle = listed.AddComponent<orbitkit::CircleCollider2D>();
    circle.Radius(1.0f);
    GameObject& fo = s.CreateGameObject("field");
    fo.GetTransform().Position(Vec3f(0, 6, 0));
    Vrell2D& v = fo.AddComponent<Vrell2D>();
    v.Size(20.0f);
    v.ForcePower(1.0f);
    v._forceType2D(Law::Velocity);  // velocity = B - O
    auto& fp = v._forcePositionProperties();
    fp.ForcePosition(ForcePosition::ClosestCollider);
    fp.ClosestColliders({Ref<Collider2D>(circle)});
    fp.UseEffectedClosestPoint(c.effected);
    fp.HeightOffset(c.height);
    const bool apart = c.partAt != Vec2f(0.0f);
    const Vec2f b = apart ? Vec2f(3, 0) : Vec2f(0.0f);
    GameObject& bo = s.CreateGameObject("body");
    bo.GetTransform().Position(Vec3f(b.x, b.y, 0));
    GameObject& part = s.CreateGameObject("part");
    part.GetTransform().SetParent(&bo.GetTransform(), false);
    part.GetTransform().LocalPosition(Vec3f(c.partAt.x, c.partAt.y, 0));
    part.AddComponent<orbitkit::CircleCollider2D>().Radius(0.5f);
    Rigidbody2D& rb = bo.AddComponent<Rigidbody2D>();
    fresh.RunFrames(1, kStep);
    ExpectNear(rb.Velocity(), b - c.origin);
  }
}

TEST_F(Forces2DTest, ClosestPointsComeFromTheSeparationOfTwoColliders) {
  Rigidbody2D& rb = Ball("body", Vec3f(0.0f));
  const Collider2D& body = *rb.GetComponent<Collider2D>();
  orbitkit::CircleCollider2D& above = StaticCircle("above", Vec3f(0, 10, 0), 1.0f);
  orbitkit::CircleCollider2D& below = StaticCircle("below", Vec3f(0, -10, 0), 1.0f);
  orbitkit::CircleCollider2D& near = StaticCircle("near", Vec3f(3, 0, 5), 1.0f);
  orbitkit::CircleCollider2D& gone = StaticCircle("gone", Vec3f(1.5f, 0, 0), 0.5f);
  const Ref<Collider2D> goneRef(gone);
  scene.Destroy(gone.GetGameObject());
  Step();
  using List = std::vector<Ref<Collider2D>>;
  // The point on the listed collider, or on the body's own collider; z is always 0.
  ExpectNear(Vrell2D::FindClosestPoints(body, Ref<Collider2D>(above), false), Vec3f(0, 9, 0));
  ExpectNear(Vrell2D::FindClosestPoints(body, Ref<Collider2D>(above), true), Vec3f(0, 0.5f, 0));
  ExpectNear(Vrell2D::FindClosestPoints(body, Ref<Collider2D>(near), false), Vec3f(2, 0, 0));
  // A tie keeps the earlier entry; unusable entries are skipped.
  ExpectNear(
      Vrell2D::FindClosestPoints(body, List{Ref<Collider2D>(above), Ref<Collider2D>(below)}, false),
      Vec3f(0, 9, 0));
  ExpectNear(
      Vrell2D::FindClosestPoints(body, List{Ref<Collider2D>(below), Ref<Collider2D>(above)}, true),
      Vec3f(0, -0.5f, 0));
  near.Enabled(false);
  ExpectNear(Vrell2D::FindClosestPoints(
                 body, List{goneRef, Ref<Collider2D>(near), Ref<Collider2D>(below)}, false),
             Vec3f(0, -9, 0));
  near.Enabled(true);
  near.GetGameObject().SetActive(false);
  const Vec3f none = Vrell2D::FindClosestPoints(body, List{goneRef, Ref<Collider2D>(near)}, false);
  EXPECT_TRUE(std::isinf(none.x) && std::isinf(none.y) && std::isinf(none.z));
  // A missing collider: the position of the collider being measured.
  rb.GetTransform().Position(Vec3f(1, 2, 3));
  ExpectNear(Vrell2D::FindClosestPoints(body, goneRef, true), Vec3f(1, 2, 3));
  // The height offset is the 3D field's.
  ExpectNear(Vrell2D::GetVectorHeightOffset(Vec3f(0, 9, 0), Vec3f(0, 0, 0), 2), Vec3f(0, 7, 0));
  ExpectNear(Vrell2D::GetVectorHeightOffset(Vec3f(1, 1, 1), Vec3f(1, 1, 1.000005f), 3),
             Vec3f(1, 1, 1));
}

}  // namespace
}  // namespace Vrellmoor
