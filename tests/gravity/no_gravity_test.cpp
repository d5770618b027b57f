// The no-gravity companion: bodies its own field pushes lose gravity and get it back once their
// time is up; its switches, its filter record and its life span. Then the 2D twin, which sets
// gravity scales.
#include <gtest/gtest.h>

#include <vector>

#include "gravity/companion_scene.hpp"
#include "gravity/vrell_no_gravity.hpp"
#include "platform/scene/log.hpp"

namespace Vrellmoor {
namespace {

using orbitkit::Rigidbody;
using orbitkit::Rigidbody2D;

class NoGravityTest : public testing::CompanionTest {
 protected:
  // A field of power 0 (it pushes, so it notifies, but moves nothing) with a companion that
  // has its filter record, as one loaded from a scene has.
  Vrell& Field(const Vec3f& at = Vec3f(0.0f)) {
    Vrell& f = CompanionTest::Field(at, [](Vrell& v) { v.ForcePower(0.0f); });
    Companion<Vrell_NoGravity>(f)._filterProperties().emplace();
    return f;
  }
  static Vrell_NoGravity& CompanionOf(const Vrell& field) {
    return *field.GetGameObject().GetComponent<Vrell_NoGravity>();
  }
  // A ball that uses gravity.
  Rigidbody& Falling(const std::string& name, const Vec3f& at) {
    Rigidbody& rb = Ball(name, at);
    rb.UseGravity(true);
    return rb;
  }
  // Lets `field` push for one step, then switches it off; returns the step's game time.
  float PushOnce(Vrell& field) {
    float pushedAt = -1.0f;
    int key = 0;
    Vrell::OnApplyVrellEvent.Subscribe(
        &key, [&](Vrell&, Rigidbody&, Collider&) { pushedAt = orbitkit::Time::Get().GameTime(); });
    field.Enable(true);
    Step();
    field.Enable(false);
    Vrell::OnApplyVrellEvent.Unsubscribe(&key);
    return pushedAt;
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

// Cases where pushes take no gravity away.
TEST_F(NoGravityTest, PushesChangeNothingWithoutARecordWhenOffRefusedOrUnannounced) {
  struct Case {
    const char* name;
    void (*setUp)(Vrell& field, Vrell_NoGravity& companion);
  };
  const Case cases[] = {
      {"no filter record", [](Vrell&, Vrell_NoGravity& c) { c._filterProperties().reset(); }},
      {"companion off", [](Vrell&, Vrell_NoGravity& c) { c.Enable(false); }},
      {"refused by its filter",
       [](Vrell&, Vrell_NoGravity& c) { c._filterProperties()->_layerMaskFilter(0); }},
      {"field events off",
       [](Vrell& f, Vrell_NoGravity&) { f._eventProperties().EnableEvents(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vrell& field = Field(Vec3f(0.0f));
    Rigidbody& rb = Falling("ball", Vec3f(1, 0, 0));
    c.setUp(field, CompanionOf(field));
    Step(3);
    EXPECT_TRUE(rb.UseGravity());
    EXPECT_TRUE(CompanionOf(field)._vrellCollection().EffectedObjects().empty());
    scene.Destroy(field.GetGameObject());
    scene.Destroy(rb.GetGameObject());
    Step();
  }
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

class NoGravity2DTest : public testing::Companion2DTest {
 protected:
  // A 2D field of power 0 with a companion that has its filter record.
  Vrell2D& Field(const Vec3f& at = Vec3f(0.0f)) {
    Vrell2D& f = Companion2DTest::Field(at, [](Vrell2D& v) { v.ForcePower(0.0f); });
    Companion<Vrell_NoGravity2D>(f)._filterProperties().emplace();
    return f;
  }
  static Vrell_NoGravity2D& CompanionOf(const Vrell2D& field) {
    return *field.GetGameObject().GetComponent<Vrell_NoGravity2D>();
  }
  // Lets `field` push for one step, then switches it off; returns the step's game time.
  float PushOnce(Vrell2D& field) {
    float pushedAt = -1.0f;
    int key = 0;
    Vrell2D::OnApplyVrellEvent.Subscribe(&key, [&](Vrell2D&, Rigidbody2D&, orbitkit::Collider2D&) {
      pushedAt = orbitkit::Time::Get().GameTime();
    });
    field.Enable(true);
    Step();
    field.Enable(false);
    Vrell2D::OnApplyVrellEvent.Unsubscribe(&key);
    return pushedAt;
  }
};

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

TEST_F(NoGravity2DTest, PushesChangeNothingWithoutARecordWhenOffRefusedOrUnannounced) {
  struct Case {
    const char* name;
    void (*setUp)(Vrell2D& field, Vrell_NoGravity2D& companion);
  };
  const Case cases[] = {
      {"no filter record", [](Vrell2D&, Vrell_NoGravity2D& c) { c._filterProperties().reset(); }},
      {"companion off", [](Vrell2D&, Vrell_NoGravity2D& c) { c.Enable(false); }},
      {"refused by its filter",
       [](Vrell2D&, Vrell_NoGravity2D& c) { c._filterProperties()->_layerMaskFilter(0); }},
      {"field events off",
       [](Vrell2D& f, Vrell_NoGravity2D&) { f._eventProperties().EnableEvents(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vrell2D& field = Field();
    Rigidbody2D& rb = Ball("ball", Vec3f(1, 0, 0));
    rb.GravityScale(2.0f);
    c.setUp(field, CompanionOf(field));
    Step(3);
    EXPECT_EQ(rb.GravityScale(), 2.0f);
    EXPECT_TRUE(CompanionOf(field)._vrellCollection().EffectedObjects().empty());
    ClearScene();
  }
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
