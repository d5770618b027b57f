// The kit's timer and spawn pool.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "demo/gravity/spawn.hpp"
#include "demo/gravity/timer.hpp"
#include "demo/kit_scene.hpp"
#include "platform/physics2d/circle_collider2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace orbitkit::testing {
namespace {

using Vrellmoor::Spawn;
using Vrellmoor::Timer;

class TimerTest : public KitTest {};

TEST_F(TimerTest, AlarmsOnceItsTimeHasPassedAndKeepsTheAlarm) {
  Timer& timer = Add<Timer>("timer");
  timer.Time(0.1f);
  Frames(3);
  EXPECT_EQ(timer.Countdown(), 0.0f);  // not started: idle
  timer.StartTimer(true);
  // Three frames use up 0.06 of the 0.1, so 0.04 is left and the alarm stays off; four more run
  // past the end.
  Frames(3);
  EXPECT_FALSE(timer.Alarm());
  EXPECT_NEAR(timer.Countdown(), 0.04f, 1e-4);  // the start time is taken on the first frame
  Frames(4);
  EXPECT_TRUE(timer.Alarm());
  // Reaching the end also clears the start flag, so only the alarm records that the time ran out.
  EXPECT_FALSE(timer.StartTimer());
  Frames(5);
  EXPECT_TRUE(timer.Alarm());  // until cleared from outside
  EXPECT_EQ(timer.Countdown(), 0.0f);
  timer.Alarm(false);
  timer.StartTimer(true);
  // The countdown reads 0 when idle, after the alarm and on this first frame of a run, so 0 alone
  // does not mean that time is up.
  Frames();
  EXPECT_FALSE(timer.Alarm());
  EXPECT_EQ(timer.Countdown(), 0.0f);  // a fresh start
}

TEST_F(TimerTest, ATimeOfZeroAlarmsOnTheFirstFrameAfterTheStart) {
  Timer& timer = Add<Timer>("timer");
  timer.Time(0.0f);
  Frames();
  timer.StartTimer(true);
  // The frame that takes the start time also tests it, so an elapsed time of 0 already meets a
  // limit of 0.
  Frames();
  EXPECT_TRUE(timer.Alarm());
}

class SpawnTest : public KitTest {
 protected:
  // A 3D ball template, switched off.
  GameObject& Ball() {
    GameObject& t = Object("Ball", Vec3f(0, 50, 0));
    t.AddComponent<SphereCollider>();
    t.AddComponent<Rigidbody>().UseGravity(false);
    t.SetActive(false);
    return t;
  }
  // A pool of `count` copies of `templ` at (3, 1, 0), woken at once.
  Spawn& Pool(GameObject& templ, int count) {
    GameObject& o = Object("spawner", Vec3f(3, 1, 0));
    // The spawner stays off until its template and count are set, because waking builds the pool
    // from them.
    o.SetActive(false);
    Spawn& spawn = o.AddComponent<Spawn>();
    spawn.SpawnObject(templ);
    spawn.MaxObjects(count);
    o.SetActive(true);
    return spawn;
  }
};

TEST_F(SpawnTest, CopiesWaitSwitchedOffUnderTheirParentAndComeOutInTurn) {
  Spawn& spawn = Pool(Ball(), 25);
  ASSERT_EQ(spawn.SpawnedObjects().size(), 25u);
  ASSERT_TRUE(spawn.SpawnObjectParent());
  EXPECT_EQ(spawn.SpawnObjectParent()->Name(), "Spawn-Pool: Ball");
  for (const auto& copy : spawn.SpawnedObjects()) {
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->GetTransform().Parent(), &spawn.SpawnObjectParent()->GetTransform());
  }
  // Handing out all 25 copies brings the turn back to index 0. The first copy then gets a velocity
  // and a place of its own, so the 26th call has something to reset.
  for (int i = 0; i < 25; ++i)
    spawn.Spawning();
  const Ref<GameObject> first = spawn.SpawnedObjects().front();
  first->GetComponent<Rigidbody>()->Velocity(Vec3f(4, 0, 0));
  first->GetTransform().Position(Vec3f(-5, 0, 0));
  Frames();
  spawn.Spawning();  // the 26th: the first copy again, though it is in play
  EXPECT_EQ(spawn.LastSpawned(), first);
  EXPECT_NEAR(glm::distance(first->GetTransform().Position(), Vec3f(3, 1, 0)), 0, 1e-5);
  EXPECT_EQ(first->GetComponent<Rigidbody>()->Velocity(), Vec3f(0.0f));
}

TEST_F(SpawnTest, ASecondSetUpReplacesTheCopiesAndKeepsItsPlace) {
  Spawn& spawn = Pool(Ball(), 3);
  spawn.Spawning();
  spawn.Spawning();
  const Ref<GameObject> oldCopy = spawn.SpawnedObjects().front();
  spawn.SetupSpawnPool();
  // The frame lets the old copies go; a Ref to a destroyed object then tests false.
  Frames();
  EXPECT_FALSE(oldCopy);
  // Two calls came before the second set-up, so this one takes index 2 of the new copies, not
  // index 0.
  spawn.Spawning();
  EXPECT_EQ(spawn.LastSpawned(), spawn.SpawnedObjects()[2]);  // the place was kept
}

TEST_F(SpawnTest, APoolWithoutCopiesHandsOutNothing) {
  Spawn& none = Pool(Ball(), 0);
  none.Spawning();
  EXPECT_FALSE(none.LastSpawned());
  // The capture must exist before the pool, since the error is logged while Pool() sets it up.
  LogCapture log;
  EXPECT_EQ(Pool(Ball(), 2'000'000'000).SpawnedObjects().size(), 10000u);  // a slip: capped
  EXPECT_EQ(log.Count(LogLevel::Error, "more than a pool holds"), 1);
  Spawn& untemplated = Add<Spawn>("no template");
  untemplated.Spawning();
  EXPECT_FALSE(untemplated.SpawnObjectParent());
  EXPECT_FALSE(untemplated.LastSpawned());
}

TEST_F(SpawnTest, A2DCopyComesOutAtRest) {
  GameObject& t = Object("Disc");
  t.AddComponent<CircleCollider2D>();
  t.AddComponent<Rigidbody2D>();
  t.SetActive(false);
  Spawn& spawn = Pool(t, 1);
  spawn.Spawning();
  // A pool of one hands out the same copy on each call, so this reference still names the body
  // that the second Spawning() brings to rest.
  Rigidbody2D& body = *spawn.LastSpawned()->GetComponent<Rigidbody2D>();
  body.Velocity(Vec2f(2, 2));
  body.AngularVelocity(90);
  spawn.Spawning();
  EXPECT_EQ(body.Velocity(), Vec2f(0.0f));
  EXPECT_EQ(body.AngularVelocity(), 0.0f);
}

}  // namespace
}  // namespace orbitkit::testing
