// movex: drift along x at its speed and a bob of height one about the first frame's height, by
// the game time since the scene was loaded.
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/scene/behaviour_scene.hpp"
#include "behaviours/scene/movex.hpp"

namespace orbitkit {
namespace {

class MovexTest : public testing::BehaviourTest {};

TEST_F(MovexTest, DriftsAlongXAndBobsByTheTimeSinceTheSceneLoaded) {
  Frames(7);  // time passes before the object exists: the bob counts from the load
  GameObject& o = Object("bobber", {1, 3, -2});
  movex& m = o.AddComponent<movex>();
  EXPECT_EQ(m.Speed(), 1.0f);
  EXPECT_EQ(m.Yspeed(), 1.0f);
  m.Speed(2);
  for (int frame = 1; frame <= 200; ++frame) {
    Frames(1);
    const float t = engine.GetTime().TimeSinceSceneLoad();
    const Vec3f p = o.GetTransform().Position();
    ASSERT_NEAR(p.y, 3.0f + std::sin(t), 1e-4f) << frame;
    ASSERT_TRUE(p.y >= 2.0f && p.y <= 4.0f);
    ASSERT_NEAR(p.x, 1.0f + 2.0f * 0.02f * static_cast<float>(frame), 1e-3f);
    ASSERT_EQ(p.z, -2.0f);
  }
  EXPECT_NEAR(engine.GetTime().TimeSinceSceneLoad(), 207 * 0.02f, 1e-3f);
}

TEST_F(MovexTest, TheBobFollowsScaledTimeAndOverridesOtherHeights) {
  GameObject& o = Object("bobber", {0, 5, 0});
  movex& m = o.AddComponent<movex>();
  m.Speed(0);
  m.Yspeed(3);
  Frames(10);
  engine.GetTime().TimeScale(0);  // the game stops: so does the bob
  const float y = o.GetTransform().Position().y;
  o.GetTransform().Position({0, 100, 0});
  Frames(10);
  EXPECT_NEAR(o.GetTransform().Position().y, y, 1e-5f);
  EXPECT_NEAR(y, 5.0f + std::sin(3.0f * 0.2f), 1e-4f);
}

}  // namespace
}  // namespace orbitkit
