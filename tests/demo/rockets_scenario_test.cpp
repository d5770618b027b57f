// "gravity_rockets" played: a look at a launch button and a click fire its rocket, which homes
// in on the target, explodes near it and leaves a field that scatters the crates for 8 s of game
// time (twice as long in real time at half speed).
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "demo/demo_scene.hpp"
#include "demo/gravity/fps_input.hpp"
#include "demo/gravity/rocket.hpp"
#include "demo/gravity/timer.hpp"
#include "gravity/vrell.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/selectable.hpp"

namespace orbitkit::testing {
namespace {

using Vrellmoor::Rocket;

class RocketsScenario : public DemoScene {
 protected:
  void SetUp() override {
    Load("gravity_rockets");
    Frames();
  }
  Rocket& RocketB() { return Get<Rocket>("Rockets/Rocket B"); }
  float DistanceToTarget() {
    return glm::distance(Find("Rockets/Rocket B").GetTransform().Position(),
                         Find("Target").GetTransform().Position());
  }
  // Clicks the button the player looks at, then plays until rocket B has exploded (at most
  // `frames` frames); returns where it was on its last frame.
  Vec3f FireAndWaitForTheBlast(int frames) {
    input.PressKey(KeyId::Mouse0);
    Frames();
    input.ReleaseKey(KeyId::Mouse0);
    Vec3f last = Find("Rockets/Rocket B").GetTransform().Position();
    for (int i = 0; i < frames && Find("Rockets/Rocket B").ActiveSelf(); ++i) {
      last = Find("Rockets/Rocket B").GetTransform().Position();
      Frames();
    }
    return last;
  }
  GameObject& Explosion() { return *RocketB().Explosion(); }
  bool ExplosionFieldOn() { return Explosion().GetComponent<Vrellmoor::Vrell>()->Enable(); }
};

TEST_F(RocketsScenario, AClickOnTheLookedAtButtonFiresItsRocketWhichExplodesAtTheTarget) {
  const auto& gaze = Get<Vrellmoor::FPSPlayerInput>("Gaze");
  ASSERT_TRUE(gaze.GazeTarget());
  EXPECT_EQ(gaze.GazeTarget()->GetGameObject().Name(), "Launch B");
  EXPECT_TRUE(Find("Launch Buttons/Launch B/Lit").ActiveSelf());
  EXPECT_TRUE(Find("Gaze Dot").ActiveSelf());
  ASSERT_FALSE(Explosion().ActiveSelf());

  const float before = DistanceToTarget();
  input.PressKey(KeyId::Mouse0);
  Frames();
  input.ReleaseKey(KeyId::Mouse0);
  EXPECT_EQ(RocketB()._rocketState(), Rocket::RocketState::LockOn);
  EXPECT_EQ(Get<Rocket>("Rockets/Rocket A")._rocketState(), Rocket::RocketState::None);
  Frames(30);
  EXPECT_LT(DistanceToTarget(), before - 2);

  const Vec3f last = FireAndWaitForTheBlast(300);
  ASSERT_FALSE(Find("Rockets/Rocket B").ActiveSelf());
  EXPECT_TRUE(Explosion().ActiveSelf());
  EXPECT_TRUE(ExplosionFieldOn());
  EXPECT_LT(glm::distance(Explosion().GetTransform().Position(), last), 1.0f);
  EXPECT_LT(glm::distance(last, Find("Target").GetTransform().Position()), 3.0f);
  Frames(10);
  float fastest = 0;
  for (int i = 1; i <= 8; ++i)
    fastest = std::max(fastest,
                       glm::length(Get<Rigidbody>("Crates/Crate " + std::to_string(i)).Velocity()));
  EXPECT_GT(fastest, 1.0f);
}

// The explosion's field stays on for the timer's 8 s of game time.
TEST_F(RocketsScenario, TheBlastFieldLastsEightSecondsOfGameTime) {
  FireAndWaitForTheBlast(300);
  ASSERT_FALSE(Find("Rockets/Rocket B").ActiveSelf());
  const float blast = engine.GetTime().GameTime();
  Frames(78, 0.1);  // 7.8 s in large frames, then 0.02 s ones
  while (engine.GetTime().GameTime() < blast + 7.9f)
    Frames();
  EXPECT_TRUE(ExplosionFieldOn());
  while (engine.GetTime().GameTime() < blast + 8.1f)
    Frames();
  EXPECT_FALSE(ExplosionFieldOn());
  EXPECT_TRUE(Explosion().GetComponent<Vrellmoor::Timer>()->Alarm());
  EXPECT_TRUE(Explosion().ActiveSelf());  // it stays, its field off, until the rocket resets
}

// The time slider in the menu halves the time scale: the blast lasts 16 s of real time.
TEST_F(RocketsScenario, AtHalfTimeTheBlastLastsTwiceAsLongInRealTime) {
  Tap(KeyId::Escape);
  Get<Slider>("Menu/Panel/Time").SetValue(0.5f);
  Frames();
  Tap(KeyId::Escape);
  ASSERT_FLOAT_EQ(engine.GetTime().TimeScale(), 0.5f);
  ASSERT_EQ(Get<Vrellmoor::FPSPlayerInput>("Gaze").GazeTarget()->GetGameObject().Name(),
            "Launch B");
  FireAndWaitForTheBlast(600);
  ASSERT_FALSE(Find("Rockets/Rocket B").ActiveSelf());
  const float blast = engine.GetTime().UnscaledTime();
  while (ExplosionFieldOn() && engine.GetTime().UnscaledTime() < blast + 20)
    Frames(1, 0.1);
  EXPECT_NEAR(engine.GetTime().UnscaledTime() - blast, 16.0f, 0.3f);
}

}  // namespace
}  // namespace orbitkit::testing
