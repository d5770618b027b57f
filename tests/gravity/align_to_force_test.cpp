// The align-to-force companion: it turns the bodies its own field pushes until the chosen axis
// points at the force origin, and announces every turn with the origin it used. Then the 2D twin,
// which steers with a torque of fixed size and changing sign.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "gravity/companion_scene.hpp"
#include "gravity/vrell_align_to_force.hpp"

namespace Vrellmoor {
namespace {

using orbitkit::Rigidbody;
using orbitkit::SphereCollider;
using testing::ExpectNear;
using Direction = Vrell_AlignToForce::AlignDirection;

class AlignToForceTest : public testing::CompanionTest {
 protected:
  struct Turned {
    Ref<Vrell> field;
    Ref<Rigidbody> body;
    Ref<Collider> collider;
    Vec3f origin;
  };
  std::vector<Turned> turned;
  int key = 0;

  // A field of power 0 at `at` (it pushes, so it notifies, but moves nothing) with a companion
  // that has its filter record, as one loaded from a scene has.
  Vrell_AlignToForce& AlignField(const Vec3f& at = Vec3f(0.0f)) {
    Vrell& f = Field(at, [](Vrell& v) { v.ForcePower(0.0f); });
    Vrell_AlignToForce& c = Companion<Vrell_AlignToForce>(f);
    c._filterProperties().emplace();
    return c;
  }
  void Listen() {
    Vrell_AlignToForce::OnApplyAlignToForceEvent.Subscribe(
        &key, [this](Vrell& v, Rigidbody& rb, Collider& coll, Vec3f origin) {
          turned.push_back({Ref<Vrell>(v), Ref<Rigidbody>(rb), Ref<Collider>(coll), origin});
        });
  }
  // A ball at `at` turned by Euler angles `degrees`.
  Rigidbody& TiltedBall(const Vec3f& at, const Vec3f& degrees) {
    Rigidbody& rb = Ball("ball", at);
    rb.GetTransform().EulerAngles(degrees);
    return rb;
  }
};

TEST_F(AlignToForceTest, ANewCompanionHasItsDefaultsAndNeedsAField) {
  GameObject& bare = Object("bare");
  Vrell_AlignToForce& c = bare.AddComponent<Vrell_AlignToForce>();
  EXPECT_NE(bare.GetComponent<Vrell>(), nullptr);
  EXPECT_TRUE(c.Enable());
  EXPECT_EQ(c._alignDirection(), Direction::Down);
  EXPECT_EQ(c.RotateSpeed(), 1.0f);
  EXPECT_EQ(c.MaxAngularVelocity(), 7.0f);
  EXPECT_EQ(c.AngularVelocityDamping(), 1.0f);
  EXPECT_FALSE(c.UseClosestColliderHeightOffset());
  EXPECT_FALSE(c._filterProperties().has_value());
}

TEST_F(AlignToForceTest, RelativeAnglesAreWithinPlusMinus180) {
  ExpectNear(Vrell_AlignToForce::GetRelativeAngles(Vec3f(0, 180, 359)), Vec3f(0, 180, -1));
  ExpectNear(Vrell_AlignToForce::GetRelativeAngles(Vec3f(180.5f, 90, 270)),
             Vec3f(-179.5f, 90, -90));
}

TEST_F(AlignToForceTest, ABodyTilted90DegreesEndsUprightOverTheField) {
  AlignField();
  Rigidbody& rb = TiltedBall(Vec3f(0, 3, 0), Vec3f(0, 0, 90));
  ASSERT_LT(std::abs(rb.GetTransform().Up().y), 1e-4f);
  Step(150);  // three seconds
  const orbitkit::Transform& t = rb.GetTransform();
  EXPECT_GT(t.Up().y, 0.999f);  // its underside faces the field below it
  EXPECT_LT(glm::length(rb.AngularVelocity()), 0.05f);
  ExpectNear(t.Position(), Vec3f(0, 3, 0));
}

TEST_F(AlignToForceTest, EachDirectionEndsPointingItsNamedAxisAtTheOrigin) {
  struct Case {
    Direction direction;
    Vec3f (*axis)(const orbitkit::Transform&);
  };
  const Case cases[] = {
      {Direction::Up, [](const orbitkit::Transform& t) { return t.Up(); }},
      {Direction::Down, [](const orbitkit::Transform& t) { return -t.Up(); }},
      {Direction::Left, [](const orbitkit::Transform& t) { return -t.Right(); }},
      {Direction::Right, [](const orbitkit::Transform& t) { return t.Right(); }},
      {Direction::Forward, [](const orbitkit::Transform& t) { return t.Forward(); }},
      {Direction::Backward, [](const orbitkit::Transform& t) { return -t.Forward(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    Vrell_AlignToForce& companion = AlignField(Vec3f(0.0f));
    companion._alignDirection(c.direction);
    Rigidbody& rb = TiltedBall(Vec3f(2, 1, -2), Vec3f(20, 40, 10));
    Step(200);
    const Vec3f towardOrigin = glm::normalize(-rb.GetTransform().Position());
    EXPECT_GT(glm::dot(c.axis(rb.GetTransform()), towardOrigin), 0.999f);
    scene.Destroy(companion.GetGameObject());
    scene.Destroy(rb.GetGameObject());
    Step();
  }
}

TEST_F(AlignToForceTest, EveryTurnIsAnnouncedOnceWithItsOrigin) {
  Vrell_AlignToForce& companion = AlignField(Vec3f(1, 2, 3));
  Rigidbody& a = Ball("a", Vec3f(1, 4, 3));
  Rigidbody& b = Ball("b", Vec3f(3, 2, 3));
  Step();  // no listener: nothing to call
  Listen();
  Step(2);
  ASSERT_EQ(turned.size(), 4u);
  for (const Turned& t : turned) {
    EXPECT_EQ(t.field, companion.GetComponent<Vrell>());
    EXPECT_EQ(t.collider, t.body->GetComponent<Collider>());
    ExpectNear(t.origin, Vec3f(1, 2, 3));
  }
  EXPECT_EQ(turned[0].body, Ref<Rigidbody>(a));
  EXPECT_EQ(turned[1].body, Ref<Rigidbody>(b));
}

// Cases where the companion turns nothing and announces nothing.
TEST_F(AlignToForceTest, NothingIsTurnedWithoutARecordWhenOffRefusedOrForAnotherField) {
  struct Case {
    const char* name;
    void (*setUp)(Vrell_AlignToForce& companion);
  };
  const Case cases[] = {
      {"no filter record", [](Vrell_AlignToForce& c) { c._filterProperties().reset(); }},
      {"companion off", [](Vrell_AlignToForce& c) { c.Enable(false); }},
      {"refused by its filter",
       [](Vrell_AlignToForce& c) { c._filterProperties()->_layerMaskFilter(0); }},
      {"field events off",
       [](Vrell_AlignToForce& c) {
         c.GetComponent<Vrell>()->_eventProperties().EnableEvents(false);
       }},
      {"pushed by another field",
       [](Vrell_AlignToForce& c) { c.GetTransform().Position(Vec3f(40, 0, 0)); }},
  };
  Listen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vrell_AlignToForce& companion = AlignField();
    Field(Vec3f(0.0f), [](Vrell& v) { v.ForcePower(0.0f); });  // a field without a companion
    c.setUp(companion);
    Rigidbody& rb = TiltedBall(Vec3f(0, 2, 0), Vec3f(0, 0, 90));
    Step(5);
    EXPECT_TRUE(turned.empty());
    ExpectNear(rb.AngularVelocity(), Vec3f(0.0f));
    scene.Destroy(rb.GetGameObject());
    for (const Ref<Vrell>& f : scene.FindObjectsOfType<Vrell>())
      scene.Destroy(f->GetGameObject());
    Step();
  }
}

TEST_F(AlignToForceTest, ABodyWithNothingToTurnGetsNoTorque) {
  Listen();
  for (const Vec3f& at : {Vec3f(0, 3, 0), Vec3f(0.0f)}) {  // already upright; exactly at O
    Vrell_AlignToForce& companion = AlignField();
    Rigidbody& rb = Ball("ball", at);
    turned.clear();
    Step(5);
    EXPECT_FALSE(turned.empty());
    ExpectNear(rb.AngularVelocity(), Vec3f(0.0f));
    ExpectNear(rb.GetTransform().Up(), Vec3f(0, 1, 0));
    scene.Destroy(companion.GetGameObject());
    scene.Destroy(rb.GetGameObject());
    Step();
  }
}

TEST_F(AlignToForceTest, ItWritesItsMaximumAngularVelocityAfterTheFieldsLaw) {
  Vrell_AlignToForce& companion = AlignField();
  companion.MaxAngularVelocity(4.0f);
  Vrell& field = *companion.GetComponent<Vrell>();
  field._forceType(Vrell::ForceType::Torque);
  field._forceTypeProperties().TorqueMaxAngularVelocity(2.0f);
  Rigidbody& rb = Ball("ball", Vec3f(0, 2, 0));
  Step();
  EXPECT_EQ(rb.MaxAngularVelocity(), 4.0f);
}

TEST_F(AlignToForceTest, AClosestColliderOriginCountsTheHeightOffsetOnlyWhenAsked) {
  // The listed sphere (radius 1, centre 5 below) is out of the field's reach; the body sits at
  // the field's centre, so the nearest point on the sphere is (0, -4, 0).
  struct Case {
    bool useHeightOffset;
    Vec3f origin;
  };
  for (const Case& c : {Case{false, Vec3f(0, -4, 0)}, Case{true, Vec3f(0, -2, 0)}}) {
    SCOPED_TRACE(c.useHeightOffset);
    Vrell_AlignToForce& companion = AlignField();
    companion.UseClosestColliderHeightOffset(c.useHeightOffset);
    SphereCollider& planet = StaticSphere("planet", Vec3f(0, -5, 0), 1.0f);
    auto& fp = companion.GetComponent<Vrell>()->_forcePositionProperties();
    fp.ForcePosition(ForcePosition::ClosestCollider);
    fp.ClosestColliders({Ref<Collider>(planet)});
    fp.HeightOffset(2.0f);
    Rigidbody& rb = Ball("ball", Vec3f(0.0f));
    Listen();
    Step();
    ASSERT_EQ(turned.size(), 1u);
    ExpectNear(turned[0].origin, c.origin);
    Vrell_AlignToForce::OnApplyAlignToForceEvent.Clear();
    turned.clear();
    for (GameObject* o : {&companion.GetGameObject(), &planet.GetGameObject(), &rb.GetGameObject()})
      scene.Destroy(*o);
    Step();
  }
}

// --- The 2D twin ------------------------------------------------------------------------------

using orbitkit::Collider2D;
using orbitkit::Rigidbody2D;
using Direction2D = Vrell_AlignToForce2D::AlignDirection;

class AlignToForce2DTest : public testing::Companion2DTest {
 protected:
  // A circle of radius 0.5 and mass 1 turns by Δω = τ·dt/I with I = m·r²/2, in degrees.
  static constexpr float kInertia = 0.125f;
  static float SpinAfterOneStep(float torque) {
    return torque * kDt / kInertia * orbitkit::kRadToDeg;
  }

  struct Turned {
    Ref<Vrell2D> field;
    Ref<Rigidbody2D> body;
    Ref<Collider2D> collider;
    Vec3f origin;
  };
  std::vector<Turned> turned;
  int key = 0;

  // A 2D field of power 0 at `at` with a companion that has its filter record.
  Vrell_AlignToForce2D& AlignField(const Vec3f& at = Vec3f(0.0f)) {
    Vrell2D& f = Field(at, [](Vrell2D& v) { v.ForcePower(0.0f); });
    Vrell_AlignToForce2D& c = Companion<Vrell_AlignToForce2D>(f);
    c._filterProperties().emplace();
    return c;
  }
  void Listen() {
    Vrell_AlignToForce2D::OnApplyAlignToForceEvent.Subscribe(
        &key, [this](Vrell2D& v, Rigidbody2D& rb, Collider2D& coll, Vec3f origin) {
          turned.push_back({Ref<Vrell2D>(v), Ref<Rigidbody2D>(rb), Ref<Collider2D>(coll), origin});
        });
  }
  // A ball at `at` turned by `degrees` in the plane.
  Rigidbody2D& TiltedBall(const Vec3f& at, float degrees) {
    Rigidbody2D& rb = Ball("ball", at);
    rb.GetTransform().EulerAngles(Vec3f(0, 0, degrees));
    return rb;
  }
};

TEST_F(AlignToForce2DTest, ANewCompanionHasItsDefaultsAndNeedsA2DField) {
  GameObject& bare = Object("bare");
  Vrell_AlignToForce2D& c = bare.AddComponent<Vrell_AlignToForce2D>();
  EXPECT_NE(bare.GetComponent<Vrell2D>(), nullptr);
  EXPECT_TRUE(c.Enable());
  EXPECT_EQ(c._alignDirection(), Direction2D::Down);
  EXPECT_EQ(c.RotateSpeed(), 1.0f);
  EXPECT_EQ(c.AngularVelocityDamping(), 0.1f);
  EXPECT_FALSE(c.UseClosestColliderHeightOffset());
  EXPECT_FALSE(c._filterProperties().has_value());
}

TEST_F(AlignToForce2DTest, LookAtAngleGivesTheWayTheAxisMustTurn) {
  struct Case {
    const char* name;
    Vec3f axis;
    Vec3f target;  // the body is at (0, 3)
    float sign;
  };
  const Case cases[] = {
      {"target clockwise of the axis", Vec3f(1, 0, 0), Vec3f(0, 0, 0), -1},
      {"target counter-clockwise of the axis", Vec3f(-1, 0, 0), Vec3f(0, 0, 0), 1},
      {"axis already facing the target", Vec3f(0, -1, 0), Vec3f(0, 0, 0), 1},
      {"axis facing away from the target", Vec3f(0, 1, 0), Vec3f(0, 0, 0), 1},
      {"z plays no part", Vec3f(1, 0, 5), Vec3f(2, 4, -7), 1},
  };
  Rigidbody2D& rb = Ball("ball", Vec3f(0, 3, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Vrell_AlignToForce2D::LookAtAngle(rb, c.axis, c.target), c.sign);
  }
}

TEST_F(AlignToForce2DTest, EachDirectionSteersItsNamedAxisTowardTheOrigin) {
  // The ball sits 3 above the field, at rest, turned by `tilt`; one step of the fixed-size
  // torque spins it by ±rotateSpeed·dt/I.
  struct Case {
    Direction2D direction;
    float tilt;
    float sign;  // + counter-clockwise
  };
  const Case cases[] = {
      {Direction2D::Down, 90, -1},  // the underside faces +x: turn clockwise
      {Direction2D::Down, -90, 1},  // faces -x: counter-clockwise
      {Direction2D::Up, 90, 1},     // the top faces -x: counter-clockwise, toward -y
      {Direction2D::Left, 0, 1},    // -x, counter-clockwise
      {Direction2D::Right, 0, -1},  // +x, clockwise
      {Direction2D::Down, 0, 1},    // already facing it: the steering term stays +1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(static_cast<int>(c.direction)) + " tilted " +
                 ::testing::PrintToString(c.tilt));
    Vrell_AlignToForce2D& companion = AlignField();
    companion._alignDirection(c.direction);
    companion.RotateSpeed(2.0f);
    Rigidbody2D& rb = TiltedBall(Vec3f(0, 3, 0), c.tilt);
    Step();
    EXPECT_NEAR(rb.AngularVelocity(), c.sign * SpinAfterOneStep(2.0f), 1e-3f);
    ClearScene();
  }
}

TEST_F(AlignToForce2DTest, TheDampingIsScaledByTheStepsDelta) {
  Vrell_AlignToForce2D& companion = AlignField();
  companion.RotateSpeed(0.0f);  // damping only
  Rigidbody2D& rb = Ball("ball", Vec3f(0, 3, 0));
  rb.AngularVelocity(100.0f);
  Step();
  // τ = −ω·0.1·dt = −0.2 N·m, against the spin.
  EXPECT_NEAR(rb.AngularVelocity(), 100.0f + SpinAfterOneStep(-100.0f * 0.1f * kDt), 1e-2f);
}

TEST_F(AlignToForce2DTest, ABodyTilted90DegreesSettlesUprightOverTheField) {
  AlignField();
  Rigidbody2D& rb = TiltedBall(Vec3f(0, 3, 0), 90);
  ASSERT_LT(std::abs(rb.GetTransform().Up().y), 1e-4f);
  // The fixed-size steering swings it to and fro about upright; the damping narrows the swing
  // until, four seconds on, it stays within 10 degrees (its underside facing the field below).
  Step(200);
  for (int frame = 0; frame < 50; ++frame) {
    Step();
    ASSERT_GT(rb.GetTransform().Up().y, std::cos(10.0f * orbitkit::kDegToRad)) << "frame " << frame;
  }
  ExpectNear(rb.GetTransform().Position(), Vec3f(0, 3, 0));
}

TEST_F(AlignToForce2DTest, EveryTurnIsAnnouncedOnItsOwnEventWithItsOrigin) {
  Vrell_AlignToForce2D& companion = AlignField(Vec3f(1, 2, 0));
  Rigidbody2D& a = Ball("a", Vec3f(1, 4, 0));
  Ball("b", Vec3f(3, 2, 0));
  int heard3D = 0;
  Vrell_AlignToForce::OnApplyAlignToForceEvent.Subscribe(
      &heard3D, [&](Vrell&, orbitkit::Rigidbody&, Collider&, Vec3f) { ++heard3D; });
  Listen();
  Step(2);
  Vrell_AlignToForce::OnApplyAlignToForceEvent.Unsubscribe(&heard3D);
  EXPECT_EQ(heard3D, 0);
  ASSERT_EQ(turned.size(), 4u);
  for (const Turned& t : turned) {
    EXPECT_EQ(t.field, companion.GetComponent<Vrell2D>());
    EXPECT_EQ(t.collider, t.body->GetComponent<Collider2D>());
    ExpectNear(t.origin, Vec3f(1, 2, 0));
  }
  EXPECT_TRUE(turned[0].body == Ref<Rigidbody2D>(a) || turned[1].body == Ref<Rigidbody2D>(a));
}

TEST_F(AlignToForce2DTest, NothingIsTurnedWithoutARecordWhenOffRefusedOrForAnotherField) {
  struct Case {
    const char* name;
    void (*setUp)(Vrell_AlignToForce2D& companion);
  };
  const Case cases[] = {
      {"no filter record", [](Vrell_AlignToForce2D& c) { c._filterProperties().reset(); }},
      {"companion off", [](Vrell_AlignToForce2D& c) { c.Enable(false); }},
      {"refused by its filter",
       [](Vrell_AlignToForce2D& c) { c._filterProperties()->_layerMaskFilter(0); }},
      {"field events off",
       [](Vrell_AlignToForce2D& c) {
         c.GetComponent<Vrell2D>()->_eventProperties().EnableEvents(false);
       }},
      {"pushed by another field",
       [](Vrell_AlignToForce2D& c) { c.GetTransform().Position(Vec3f(40, 0, 0)); }},
  };
  Listen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vrell_AlignToForce2D& companion = AlignField();
    Field(Vec3f(0.0f), [](Vrell2D& v) { v.ForcePower(0.0f); });  // a field without a companion
    c.setUp(companion);
    Rigidbody2D& rb = TiltedBall(Vec3f(0, 2, 0), 90);
    Step(5);
    EXPECT_TRUE(turned.empty());
    EXPECT_EQ(rb.AngularVelocity(), 0.0f);
    ClearScene();
  }
}

TEST_F(AlignToForce2DTest, AClosestColliderOriginCountsTheHeightOffsetOnlyWhenAsked) {
  // The listed circle (radius 1, centre 5 below) has no body, so the field never pushes it; the
  // ball sits at the field's centre, so the nearest point on the circle is (0, -4).
  struct Case {
    bool useHeightOffset;
    Vec3f origin;
  };
  Listen();
  for (const Case& c : {Case{false, Vec3f(0, -4, 0)}, Case{true, Vec3f(0, -2, 0)}}) {
    SCOPED_TRACE(c.useHeightOffset);
    Vrell_AlignToForce2D& companion = AlignField();
    companion.UseClosestColliderHeightOffset(c.useHeightOffset);
    orbitkit::CircleCollider2D& planet = StaticCircle("planet", Vec3f(0, -5, 0), 1.0f);
    auto& fp = companion.GetComponent<Vrell2D>()->_forcePositionProperties();
    fp.ForcePosition(ForcePosition::ClosestCollider);
    fp.ClosestColliders({Ref<Collider2D>(planet)});
    fp.HeightOffset(2.0f);
    Ball("ball", Vec3f(0.0f));
    Step();
    ASSERT_EQ(turned.size(), 1u);
    ExpectNear(turned[0].origin, c.origin);
    turned.clear();
    ClearScene();
  }
}

}  // namespace
}  // namespace Vrellmoor
