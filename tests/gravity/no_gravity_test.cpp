// The no-gravity companion: bodies its own field pushes lose gravity and get it back once their
// time is up; its switches, its filter record and its life span. Then the 2D twin, which sets
// gravity scales.
#include <gtest/gtest.h>

#include <vector>

#include "gravity/twin_scene.hpp"
#include "gravity/vrell_no_gravity.hpp"
#include "platform/scene/log.hpp"

namespace Vrellmoor {
namespace {

using orbitkit::Rigidbody;
using orbitkit::Rigidbody2D;

// The scene of both dimensions: a field of power 0 (it pushes, so it notifies, but moves
// nothing) with a companion that has its filter record, as one loaded from a scene has.
template <class D>
class NoGravityScene : public testing::TwinTest<D> {
 protected:
  using FieldType = typename D::Field;
  using NoGravity = NoGravityCompanion<D>;

  FieldType& Field(const Vec3f& at = Vec3f(0.0f)) {
    FieldType& f = testing::SceneOf<D>::Type::Field(at, [](FieldType& v) { v.ForcePower(0.0f); });
    this->template Companion<NoGravity>(f)._filterProperties().emplace();
    return f;
  }
  static NoGravity& CompanionOf(const FieldType& field) {
    return *field.GetGameObject().template GetComponent<NoGravity>();
  }
  // Lets `field` push for one step, then switches it off; returns the step's game time.
  float PushOnce(FieldType& field) {
    float pushedAt = -1.0f;
    int key = 0;
    FieldType::OnApplyVrellEvent.Subscribe(
        &key, [&](FieldType&, typename D::Body&, typename D::Collider&) {
          pushedAt = orbitkit::Time::Get().GameTime();
        });
    field.Enable(true);
    this->Step();
    field.Enable(false);
    FieldType::OnApplyVrellEvent.Unsubscribe(&key);
    return pushedAt;
  }
};

// --- What the twins share case for case ------------------------------------------------------

template <class D>
class NoGravityTwinTest : public NoGravityScene<D> {
 protected:
  // A ball with gravity as it had it before any push (3D: on; 2D: a scale of 2), and whether it
  // still has exactly that.
  typename D::Body& Weighted(const Vec3f& at) {
    auto& rb = this->Ball("ball", at);
    if constexpr (D::kAxes == 3)
      rb.UseGravity(true);
    else
      rb.GravityScale(2.0f);
    return rb;
  }
  static bool AsBefore(const typename D::Body& rb) {
    if constexpr (D::kAxes == 3)
      return rb.UseGravity();
    else
      return rb.GravityScale() == 2.0f;
  }
};
TYPED_TEST_SUITE(NoGravityTwinTest, testing::Dims, testing::DimName);

// Cases where pushes take no gravity away.
TYPED_TEST(NoGravityTwinTest, PushesChangeNothingWithoutARecordWhenOffRefusedOrUnannounced) {
  using FieldType = typename TypeParam::Field;
  using NoGravity = NoGravityCompanion<TypeParam>;
  struct Case {
    const char* name;
    void (*setUp)(FieldType& field, NoGravity& companion);
  };
  const Case cases[] = {
      {"no filter record", [](FieldType&, NoGravity& c) { c._filterProperties().reset(); }},
      {"companion off", [](FieldType&, NoGravity& c) { c.Enable(false); }},
      {"refused by its filter",
       [](FieldType&, NoGravity& c) { c._filterProperties()->_layerMaskFilter(0); }},
      {"field events off",
       [](FieldType& f, NoGravity&) { f._eventProperties().EnableEvents(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldType& field = this->Field();
    auto& rb = this->Weighted(Vec3f(1, 0, 0));
    c.setUp(field, this->CompanionOf(field));
    this->Step(3);
    EXPECT_TRUE(this->AsBefore(rb));
    EXPECT_TRUE(this->CompanionOf(field)._vrellCollection().EffectedObjects().empty());
    this->ClearScene();
  }
}

// A body kept without gravity stays awake while its field pushes it (a power of 0 moves nothing);
// once the pushes stop it may fall asleep.
TYPED_TEST(NoGravityTwinTest, ABodyPushedEveryStepWithoutGravityNeverFallsAsleep) {
  const auto asleep = [](const typename TypeParam::Body& rb) {
    if constexpr (TypeParam::kAxes == 3)
      return rb.IsSleeping();
    else
      return !rb.IsAwake();
  };
  auto& field = this->Field();
  auto& rb = this->Weighted(Vec3f(1, 0, 0));
  for (int step = 0; step < 200; ++step) {  // four seconds, past either engine's time to sleep
    this->Step();
    ASSERT_FALSE(asleep(rb)) << "step " << step;
  }
  EXPECT_FALSE(this->AsBefore(rb));
  field.Enable(false);
  this->Step(150);
  EXPECT_TRUE(asleep(rb));
}

// --- The 3D companion -------------------------------------------------------------------------

class NoGravityTest : public NoGravityScene<Gravity3D> {
 protected:
  // A ball that uses gravity.
  Rigidbody& Falling(const std::string& name, const Vec3f& at) {
    Rigidbody& rb = Ball(name, at);
    rb.UseGravity(true);
    return rb;
  }
};

TEST_F(NoGravityTest, ANewCompanionHasItsDefaultsAndNeedsAField) {
  GameObject& bare = Object("bare");
  Vrell_NoGravity& c = bare.AddComponent<Vrell_NoGravity>();
  EXPECT_TRUE(c.Enable());
  EXPECT_EQ(c.TimeEffected(), 3.0f);
  EXPECT_FALSE(c._filterProperties().has_value());  // made at run time: no record
  EXPECT_TRUE(c._vrellCollection().EffectedObjects().empty());
  // The field it requires came first, and stays while the companion is there.
  const Ref<Vrell> field = bare.GetComponent<Vrell>();
  ASSERT_NE(field, nullptr);
  orbitkit::LogCapture log;
  scene.Destroy(*field);
  Step();
  EXPECT_NE(field, nullptr);
  EXPECT_EQ(log.Count(orbitkit::LogLevel::Error, "depends on it"), 1);
}

TEST_F(NoGravityTest, APushedBodyHasNoGravityUntilTheFirstFrameMoreThanItsTimeLater) {
  Vrell& field = Field();
  field.Enable(false);
  Rigidbody& falling = Falling("falling", Vec3f(1, 0, 0));
  Rigidbody& floating = Ball("floating", Vec3f(-1, 0, 0));  // used no gravity before
  Step(3);
  const float t = PushOnce(field);
  ASSERT_GT(t, 0.0f);
  EXPECT_FALSE(falling.UseGravity());
  bool given = false;
  for (int frame = 0; frame < 200 && !given; ++frame) {
    Step();
    given = Now() - t > 3.0f;
    ASSERT_EQ(falling.UseGravity(), given) << "at " << Now();
    ASSERT_EQ(floating.UseGravity(), given) << "at " << Now();
  }
  EXPECT_TRUE(given);
}

TEST_F(NoGravityTest, ABodyPushedEveryStepNeverGetsGravityBackAndKeepsOneEntry) {
  Vrell& field = Field();
  Rigidbody& rb = Falling("ball", Vec3f(1, 0, 0));
  Step(250);  // five seconds
  EXPECT_FALSE(rb.UseGravity());
  EXPECT_EQ(CompanionOf(field)._vrellCollection().EffectedObjects().size(), 1u);
  // Out of the field it gets gravity back three seconds later.
  rb.GetTransform().Position(Vec3f(20, 0, 0));
  Step(140);
  EXPECT_FALSE(rb.UseGravity());
  Step(20);
  EXPECT_TRUE(rb.UseGravity());
}

TEST_F(NoGravityTest, ACompanionHearsOnlyItsOwnField) {
  Vrell& first = Field(Vec3f(0.0f));
  Vrell& second = Field(Vec3f(50, 0, 0));
  Rigidbody& nearFirst = Falling("near first", Vec3f(1, 0, 0));
  Rigidbody& nearSecond = Falling("near second", Vec3f(51, 0, 0));
  Step(2);
  EXPECT_FALSE(nearFirst.UseGravity());
  EXPECT_FALSE(nearSecond.UseGravity());
  const auto& firstBodies = CompanionOf(first)._vrellCollection().EffectedObjects();
  const auto& secondBodies = CompanionOf(second)._vrellCollection().EffectedObjects();
  ASSERT_EQ(firstBodies.size(), 1u);
  ASSERT_EQ(secondBodies.size(), 1u);
  EXPECT_EQ(firstBodies[0]._rigidbody(), Ref<Rigidbody>(nearFirst));
  EXPECT_EQ(secondBodies[0]._rigidbody(), Ref<Rigidbody>(nearSecond));
}

TEST_F(NoGravityTest, SwitchedOffItStillGivesGravityBackOnTime) {
  Vrell& field = Field();
  Rigidbody& rb = Falling("ball", Vec3f(1, 0, 0));
  const float t = PushOnce(field);
  CompanionOf(field).Enable(false);
  field.Enable(true);  // pushes again, but takes nothing more
  while (Now() - t <= 3.0f)
    Step();
  EXPECT_TRUE(rb.UseGravity());
}

TEST_F(NoGravityTest, DisabledByTheEngineItTakesGravityButGivesNoneBackUntilEnabled) {
  Vrell& field = Field();
  Vrell_NoGravity& companion = CompanionOf(field);
  companion.Enabled(false);
  Rigidbody& rb = Falling("ball", Vec3f(1, 0, 0));
  PushOnce(field);
  EXPECT_FALSE(rb.UseGravity());  // the handler runs all the same
  Step(200);
  EXPECT_FALSE(rb.UseGravity());  // no frame moment gives it back
  companion.Enabled(true);
  Step();
  EXPECT_TRUE(rb.UseGravity());
}

TEST_F(NoGravityTest, DestroyingTheCompanionLeavesItsBodiesWithoutGravity) {
  Vrell& field = Field();
  Rigidbody& rb = Falling("ball", Vec3f(1, 0, 0));
  Step();
  const std::size_t listeners = Vrell::OnApplyVrellEvent.Count();
  scene.Destroy(CompanionOf(field));
  Step();
  EXPECT_EQ(Vrell::OnApplyVrellEvent.Count(), listeners - 1);
  field.Enable(false);
  Step(200);
  EXPECT_FALSE(rb.UseGravity());
}

// --- The 2D twin ------------------------------------------------------------------------------

class NoGravity2DTest : public NoGravityScene<Gravity2D> {};

TEST_F(NoGravity2DTest, ANewCompanionHasItsDefaultsAndNeedsA2DField) {
  GameObject& bare = Object("bare");
  Vrell_NoGravity2D& c = bare.AddComponent<Vrell_NoGravity2D>();
  EXPECT_NE(bare.GetComponent<Vrell2D>(), nullptr);
  EXPECT_EQ(bare.GetComponent<Vrell>(), nullptr);
  EXPECT_TRUE(c.Enable());
  EXPECT_EQ(c.TimeEffected(), 3.0f);
  EXPECT_FALSE(c._filterProperties().has_value());
  EXPECT_TRUE(c._vrellCollection().EffectedObjects().empty());
}

TEST_F(NoGravity2DTest, APushedBodyHasScaleZeroUntilMoreThanItsTimeLaterThenScaleOne) {
  Vrell2D& field = Field();
  field.Enable(false);
  Rigidbody2D& heavy = Ball("heavy", Vec3f(1, 0, 0));
  heavy.GravityScale(2.0f);
  Rigidbody2D& floating = Ball("floating", Vec3f(-1, 0, 0));
  floating.GravityScale(0.0f);
  Step(3);
  const float t = PushOnce(field);
  ASSERT_GT(t, 0.0f);
  EXPECT_EQ(heavy.GravityScale(), 0.0f);
  bool given = false;
  for (int frame = 0; frame < 200 && !given; ++frame) {
    Step();
    given = Now() - t > 3.0f;
    const float expected = given ? 1.0f : 0.0f;  // back to 1, not to the scale from before
    ASSERT_EQ(heavy.GravityScale(), expected) << "at " << Now();
    ASSERT_EQ(floating.GravityScale(), expected) << "at " << Now();
  }
  EXPECT_TRUE(given);
}

TEST_F(NoGravity2DTest, ABodyPushedEveryStepKeepsScaleZeroAndEachCompanionHearsItsOwnField) {
  Vrell2D& first = Field(Vec3f(0.0f));
  Vrell2D& second = Field(Vec3f(50, 0, 0));
  Rigidbody2D& nearFirst = Ball("near first", Vec3f(1, 0, 0));
  Rigidbody2D& nearSecond = Ball("near second", Vec3f(51, 0, 0));
  Step(250);  // five seconds
  EXPECT_EQ(nearFirst.GravityScale(), 0.0f);
  EXPECT_EQ(nearSecond.GravityScale(), 0.0f);
  const auto& firstBodies = CompanionOf(first)._vrellCollection().EffectedObjects();
  const auto& secondBodies = CompanionOf(second)._vrellCollection().EffectedObjects();
  ASSERT_EQ(firstBodies.size(), 1u);
  ASSERT_EQ(secondBodies.size(), 1u);
  EXPECT_EQ(firstBodies[0]._rigidbody(), Ref<Rigidbody2D>(nearFirst));
  EXPECT_EQ(secondBodies[0]._rigidbody(), Ref<Rigidbody2D>(nearSecond));
}

TEST_F(NoGravity2DTest, AnEntryWhoseBodyWasDestroyedIsSkippedAndTheRestServed) {
  Vrell2D& field = Field();
  Rigidbody2D& gone = Ball("gone", Vec3f(1, 0, 0));
  Rigidbody2D& kept = Ball("kept", Vec3f(30, 0, 0));
  PushOnce(field);
  kept.GetTransform().Position(Vec3f(-1, 0, 0));  // its entry comes after the first one
  PushOnce(field);
  const auto& entries = CompanionOf(field)._vrellCollection().EffectedObjects();
  ASSERT_EQ(entries.size(), 2u);
  ASSERT_EQ(entries[1]._rigidbody(), Ref<Rigidbody2D>(kept));
  scene.Destroy(gone.GetGameObject());
  Step(160);
  EXPECT_EQ(kept.GravityScale(), 1.0f);
  EXPECT_EQ(entries.size(), 2u);
}

}  // namespace
}  // namespace Vrellmoor
