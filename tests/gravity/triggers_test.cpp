// The enable and hover trigger companions: a field's switch and power driven by a ray; and their
// 2D twins, whose ray runs along the right axis and whose distances are measured in the plane.
#include <gtest/gtest.h>

#include "gravity/twin_scene.hpp"
#include "gravity/vrell_enable_trigger.hpp"
#include "gravity/vrell_hover_trigger.hpp"
#include "platform/scene/log.hpp"

namespace Vrellmoor {
namespace {

using orbitkit::LogLevel;

// --- What the twins share case for case ------------------------------------------------------

template <class D>
class TriggerTwinTest : public testing::TwinTest<D> {
 protected:
  // A trigger of type T at the origin, looking ahead, driving a field elsewhere.
  template <class T>
  T& Trigger() {
    auto& field = this->Field(Vec3f(0, 20, 0));
    T& trigger = this->Object("trigger").template AddComponent<T>();
    trigger.Vrell(&field);
    return trigger;
  }
};
TYPED_TEST_SUITE(TriggerTwinTest, testing::Dims, testing::DimName);

TYPED_TEST(TriggerTwinTest, NewTriggersHaveTheirDefaultsAndRequireNoField) {
  const auto& enable =
      this->Object("enable").template AddComponent<EnableTriggerCompanion<TypeParam>>();
  EXPECT_EQ(enable.Vrell(), nullptr);
  EXPECT_TRUE(enable.TripValue());
  EXPECT_EQ(enable.MaxTripDistance(), 10.0f);
  EXPECT_EQ(enable._layerMask(), orbitkit::kAllLayers);
  const auto& hover =
      this->Object("hover").template AddComponent<HoverTriggerCompanion<TypeParam>>();
  EXPECT_EQ(hover.Vrell(), nullptr);
  EXPECT_EQ(hover.ForcePower(), 30.0f);
  EXPECT_EQ(hover.HoverDistance(), 3.0f);
  EXPECT_EQ(hover.MaxDistance(), 10.0f);
  EXPECT_EQ(hover._layerMask(), orbitkit::kAllLayers);
  EXPECT_EQ(hover.GetGameObject().template GetComponent<typename TypeParam::Field>(), nullptr);
}

TYPED_TEST(TriggerTwinTest, TheEnableTriggerSwitchesItsFieldByTheTripRay) {
  for (const bool tripValue : {true, false}) {
    SCOPED_TRACE(tripValue);
    auto& trigger = this->template Trigger<EnableTriggerCompanion<TypeParam>>();
    trigger.TripValue(tripValue);
    auto& field = *trigger.Vrell();
    field.Enable(tripValue);
    this->Step();
    EXPECT_EQ(field.Enable(), !tripValue);  // clear from the first frame on
    GameObject& wall = this->WallAhead(9.5f).GetGameObject();
    this->Step();
    EXPECT_EQ(field.Enable(), tripValue);
    field.Enable(!tripValue);  // another writer is overridden at the next frame
    this->Step();
    EXPECT_EQ(field.Enable(), tripValue);
    wall.Layer(4);  // a layer outside the mask never trips the wire
    trigger._layerMask(~(1 << 4));
    this->Step();
    EXPECT_EQ(field.Enable(), !tripValue);
    this->ClearScene();
  }
}

// --- The 3D triggers -------------------------------------------------------------------------

class TriggerTest : public testing::CompanionTest {
 protected:
  // A trigger of type T at the origin, looking along +z, driving a field elsewhere.
  template <class T>
  T& Trigger() {
    Vrell& field = Field(Vec3f(0, 20, 0));
    T& trigger = Object("trigger").AddComponent<T>();
    trigger.Vrell(&field);
    return trigger;
  }
};

TEST_F(TriggerTest, TheHoverPowerFallsLinearlyWithTheHitDistance) {
  struct Case {
    float wall;  // distance of a wall ahead; negative for none
    float power;
  };
  // A ray starting on a surface does not hit it: the nearest hit is a hair ahead.
  const Case cases[] = {{0.0003f, 29.997f}, {1.5f, 15},  {3.0f, 0},
                        {6.0f, -30},        {9.0f, -60}, {-1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wall);
    Vrell_HoverTrigger& trigger = Trigger<Vrell_HoverTrigger>();
    if (c.wall >= 0) WallAhead(c.wall);
    Step();
    EXPECT_NEAR(trigger.Vrell()->ForcePower(), c.power, 1e-3f);
    ClearScene();
  }
}

TEST_F(TriggerTest, TheHoverTriggerIgnoresHitsAtTheRaysEndAndOnOtherLayers) {
  Vrell_HoverTrigger& trigger = Trigger<Vrell_HoverTrigger>();
  trigger.MaxDistance(4.0f);
  trigger._layerMask(1 << 0);
  WallAhead(1.0f, 2);  // near, on a layer the ray ignores
  WallAhead(4.0f);     // exactly at the end of the ray
  Step();
  EXPECT_EQ(trigger.Vrell()->ForcePower(), 0.0f);
}

TEST_F(TriggerTest, TriggersWithoutAFieldOrHoverDistanceDoNoHarmAndSaySoOnce) {
  orbitkit::LogCapture log;
  Object("enable").AddComponent<Vrell_EnableTrigger>();
  Object("hover").AddComponent<Vrell_HoverTrigger>();
  Step(3);
  EXPECT_EQ(log.Count(LogLevel::Error, "'enable' has no gravity field to switch"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "'hover' has no gravity field to drive"), 1);

  Vrell_HoverTrigger& flat = Trigger<Vrell_HoverTrigger>();
  flat.HoverDistance(0.0f);
  WallAhead(2.0f);
  Step(3);
  EXPECT_EQ(flat.Vrell()->ForcePower(), 0.0f);
  EXPECT_EQ(log.Count(LogLevel::Error, "hover distance of 0"), 1);
}

// --- The 2D twins -----------------------------------------------------------------------------

class Trigger2DTest : public testing::Companion2DTest {
 protected:
  // A trigger of type T at `at`, looking along +x, driving a 2D field elsewhere.
  template <class T>
  T& Trigger(const Vec3f& at = Vec3f(0.0f)) {
    Vrell2D& field = Field(Vec3f(0, 20, 0));
    T& trigger = Object("trigger", at).AddComponent<T>();
    trigger.Vrell(&field);
    return trigger;
  }
};

TEST_F(Trigger2DTest, TheHoverPowerFallsLinearlyWithThePlaneDistanceOfTheHit) {
  struct Case {
    const char* name;
    float wall;  // near face of a wall ahead along x; negative for none
    Vec3f at;    // the trigger
    float power;
  };
  const Case cases[] = {
      {"a ray starting inside a wall: a hit at 0", 0.0f, Vec3f(0.5f, 0, 0), 30},
      {"a hit at 1.5", 1.5f, Vec3f(0.0f), 15},
      {"a hit at 3", 3.0f, Vec3f(0.0f), 0},
      {"a hit at 6", 6.0f, Vec3f(0.0f), -30},
      {"a hit at 6 from off the plane", 6.0f, Vec3f(0, 0, 4), -30},
      {"nothing hit", -1, Vec3f(0.0f), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vrell_HoverTrigger2D& trigger = Trigger<Vrell_HoverTrigger2D>(c.at);
    if (c.wall >= 0) WallAhead(c.wall);
    Step();
    EXPECT_NEAR(trigger.Vrell()->ForcePower(), c.power, 1e-3f);
    ClearScene();
  }
}

TEST_F(Trigger2DTest, TheHoverTriggerCountsAHitAtTheRaysEndButNoneOnOtherLayers) {
  Vrell_HoverTrigger2D& trigger = Trigger<Vrell_HoverTrigger2D>();
  trigger.MaxDistance(4.0f);
  trigger._layerMask(1 << 0);
  WallAhead(1.0f, 2);                                   // near, on a layer the ray ignores
  GameObject& atEnd = WallAhead(4.0f).GetGameObject();  // exactly at the end of the ray
  Step();
  EXPECT_NEAR(trigger.Vrell()->ForcePower(), 30.0f * (3 - 4) / 3, 1e-3f);
  scene.Destroy(atEnd);
  WallAhead(4.01f);  // just beyond the end: nothing hit
  Step();
  EXPECT_EQ(trigger.Vrell()->ForcePower(), 0.0f);
}

}  // namespace
}  // namespace Vrellmoor
