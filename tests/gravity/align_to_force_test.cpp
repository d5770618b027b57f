// The align-to-force companion: it turns the bodies its own field pushes until the chosen axis
// points at the force origin, and announces every turn with the origin it used. Then the 2D twin,
// which steers with a torque of fixed size and changing sign.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "gravity/twin_scene.hpp"
#include "gravity/vrell_align_to_force.hpp"

namespace Vrellmoor {
namespace {

using orbitkit::Rigidbody;
using orbitkit::SphereCollider;
using testing::ExpectNear;
using Direction = Vrell_AlignToForce::AlignDirection;

// The scene of both dimensions: a field of power 0 (it pushes, so it notifies, but moves
// nothing) with a companion that has its filter record, as one loaded from a scene has, and the
// turns the companions of the dimension announce.
template <class D>
class AlignScene : public testing::TwinTest<D> {
 protected:
  using FieldType = typename D::Field;
  using Align = AlignToForceCompanion<D>;
  struct Turned {
    Ref<FieldType> field;
    Ref<typename D::Body> body;
    Ref<typename D::Collider> collider;
    Vec3f origin;
  };
  std::vector<Turned> turned;
  int key = 0;

  Align& AlignField(const Vec3f& at = Vec3f(0.0f)) {
    FieldType& f = this->Field(at, [](FieldType& v) { v.ForcePower(0.0f); });
    Align& c = this->template Companion<Align>(f);
    c._filterProperties().emplace();
    return c;
  }
  void Listen() {
    Align::OnApplyAlignToForceEvent.Subscribe(
        &key, [this](FieldType& v, typename D::Body& rb, typename D::Collider& coll, Vec3f origin) {
          turned.push_back({&v, &rb, &coll, origin});
        });
  }
};

// --- What the twins share case for case ------------------------------------------------------

template <class D>
class AlignTwinTest : public AlignScene<D> {};
TYPED_TEST_SUITE(AlignTwinTest, testing::Dims, testing::DimName);

// Cases where the companion turns nothing and announces nothing.
TYPED_TEST(AlignTwinTest, NothingIsTurnedWithoutARecordWhenOffRefusedOrForAnotherField) {
  using FieldType = typename TypeParam::Field;
  using Align = AlignToForceCompanion<TypeParam>;
  struct Case {
    const char* name;
    void (*setUp)(Align& companion);
  };
  const Case cases[] = {
      {"no filter record", [](Align& c) { c._filterProperties().reset(); }},
      {"companion off", [](Align& c) { c.Enable(false); }},
      {"refused by its filter", [](Align& c) { c._filterProperties()->_layerMaskFilter(0); }},
      {"field events off",
       [](Align& c) {
         c.template GetComponent<FieldType>()->_eventProperties().EnableEvents(false);
       }},
      {"pushed by another field", [](Align& c) { c.GetTransform().Position(Vec3f(40, 0, 0)); }},
  };
  this->Listen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Align& companion = this->AlignField();
    this->Field(Vec3f(0.0f), [](FieldType& v) { v.ForcePower(0.0f); });  // no companion on it
    c.setUp(companion);
    auto& rb = this->Ball("ball", Vec3f(0, 2, 0));
    rb.GetTransform().EulerAngles(Vec3f(0, 0, 90));
    this->Step(5);
    EXPECT_TRUE(this->turned.empty());
    if constexpr (TypeParam::kAxes == 3)
      ExpectNear(rb.AngularVelocity(), Vec3f(0.0f));
    else
      EXPECT_EQ(rb.AngularVelocity(), 0.0f);
    this->ClearScene();
  }
}

TYPED_TEST(AlignTwinTest, AClosestColliderOriginCountsTheHeightOffsetOnlyWhenAsked) {
  // The listed sphere or circle (radius 1, centre 5 below) has no body, so the field never
  // pushes it; the ball sits at the field's centre, so the nearest point on it is (0, -4, 0).
  struct Case {
    bool useHeightOffset;
    Vec3f origin;
  };
  this->Listen();
  for (const Case& c : {Case{false, Vec3f(0, -4, 0)}, Case{true, Vec3f(0, -2, 0)}}) {
    SCOPED_TRACE(c.useHeightOffset);
    auto& companion = this->AlignField();
    companion.UseClosestColliderHeightOffset(c.useHeightOffset);
    auto& planet = this->StaticRound("planet", Vec3f(0, -5, 0), 1.0f);
    auto& fp =
        companion.template GetComponent<typename TypeParam::Field>()->_forcePositionProperties();
    fp.ForcePosition(ForcePosition::ClosestCollider);
    fp.ClosestColliders({Ref<typename TypeParam::Collider>(planet)});
    fp.HeightOffset(2.0f);
    this->Ball("ball", Vec3f(0.0f));
    this->Step();
    ASSERT_EQ(this->turned.size(), 1u);
    ExpectNear(this->turned[0].origin, c.origin);
    this->turned.clear();
    this->ClearScene();
  }
}

// --- The 3D companion -------------------------------------------------------------------------

class AlignToForceTest : public AlignScene<Gravity3D> {
 protected:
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

TEST_F(AlignToForceTest, ABodyTiltedOrUpsideDownEndsUprightOverTheField) {
  struct Case {
    Vec3f tilt;     // Euler degrees
    float upright;  // the start's up.y
  };
  // Upside down, its named axis points straight away from the origin: the half turn.
  for (const Case& c : {Case{Vec3f(0, 0, 90), 0.0f}, Case{Vec3f(0, 0, 180), -1.0f},
                        Case{Vec3f(180, 0, 0), -1.0f}}) {
    SCOPED_TRACE(c.tilt.x + c.tilt.z);
    Vrell_AlignToForce& companion = AlignField();
    Rigidbody& rb = TiltedBall(Vec3f(0, 3, 0), c.tilt);
    ASSERT_NEAR(rb.GetTransform().Up().y, c.upright, 1e-4f);
    Step(150);  // three seconds
    const orbitkit::Transform& t = rb.GetTransform();
    EXPECT_GT(t.Up().y, 0.999f);  // its underside faces the field below it
    EXPECT_LT(glm::length(rb.AngularVelocity()), 0.05f);
    ExpectNear(t.Position(), Vec3f(0, 3, 0));
    scene.Destroy(companion.GetGameObject());
    scene.Destroy(rb.GetGameObject());
    Step();
  }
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

// --- The 2D twin ------------------------------------------------------------------------------

using orbitkit::Collider2D;
using orbitkit::Rigidbody2D;
using Direction2D = Vrell_AlignToForce2D::AlignDirection;

class AlignToForce2DTest : public AlignScene<Gravity2D> {
 protected:
  // A circle of radius 0.5 and mass 1 turns by Δω = τ·dt/I with I = m·r²/2, in degrees.
  static constexpr float kInertia = 0.125f;
  static float SpinAfterOneStep(float torque) {
    return torque * kDt / kInertia * orbitkit::kRadToDeg;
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

}  // namespace
}  // namespace Vrellmoor
