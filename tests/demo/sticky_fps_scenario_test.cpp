// "sticky_fps" played: the bow shoots an arrow from its spawn point that flies on and sticks in the
// wall, key 4 takes out the bare hands, and the hands carry a box while "Fire1" is held.
#include <gtest/gtest.h>

#include <functional>

#include <glm/geometric.hpp>

#include "demo/demo_scene.hpp"
#include "demo/sticky/arrow.hpp"
#include "demo/sticky/hand.hpp"
#include "demo/sticky/inventory.hpp"
#include "demo/sticky/spawn.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics3d/joint_kinds.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/graphics.hpp"
#include "sticky/quib.hpp"

namespace orbitkit::testing {
namespace {

using Quibbledorn::Quib;

class StickyFpsScenario : public DemoScene {
 protected:
  void SetUp() override {
    Load("sticky_fps");
    Frames();
  }
  // The copies of a pool that are switched on.
  std::vector<GameObject*> InPlay(const std::string& pool) {
    std::vector<GameObject*> active;
    const Transform& parent = Find("Spawn-Pool: " + pool).GetTransform();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
      if (GameObject& copy = parent.GetChild(i).GetGameObject(); copy.ActiveSelf())
        active.push_back(&copy);
    return active;
  }
  // Key 4, then the box "Grab Crate" put just in front of the hands (and put there again by
  // each call of the returned function).
  std::function<void()> CrateBeforeTheHands() {
    Tap(KeyId::Alpha4);
    GameObject& hands = Find("Player/MainCamera/Hands");
    GameObject& crate = Find("Grab Things/Grab Crate");
    const auto put = [&hands, &crate] {
      const Transform& h = hands.GetTransform();
      crate.GetTransform().SetPositionAndRotation(h.Position() + h.Forward() * 0.31f, h.Rotation());
      crate.GetComponent<Rigidbody>()->Velocity(Vec3f(0.0f));
    };
    put();
    return put;
  }
  // One shot of the tool in use: "Fire1" down in one frame, up in the next.
  GameObject& Shoot(const std::string& pool) {
    Tap(KeyId::Mouse0);
    const std::vector<GameObject*> active = InPlay(pool);
    EXPECT_EQ(active.size(), 1u);
    if (active.empty()) throw std::runtime_error("nothing was shot");
    return *active.front();
  }
};

TEST_F(StickyFpsScenario, KeyOneAndAReleaseShootOneArrowFromTheSpawnPointForward) {
  Tap(KeyId::Alpha1);
  GameObject& arrow = Shoot("Arrow");
  const Transform& spawnPoint = Find("Player/MainCamera/Bow/Spawn Point").GetTransform();
  EXPECT_NEAR(glm::distance(arrow.GetTransform().Position(), spawnPoint.Position()), 0, 1e-4);
  EXPECT_NEAR(glm::dot(arrow.GetTransform().Forward(), spawnPoint.Forward()), 1, 1e-4);
  EXPECT_TRUE(Get<Animator>("Player/MainCamera/Bow").GetCurrentAnimatorStateInfo(0).IsName("Fire"));
  Frames();
  // 800 N for one 0.02 s step on 1 kg: 16 m/s along the bow's aim, gravity aside.
  const Vec3f velocity = arrow.GetComponent<Rigidbody>()->Velocity();
  const Vec3f aim = Find("Player/MainCamera/Bow").GetTransform().Forward();
  EXPECT_NEAR(glm::dot(velocity, aim), 16, 0.3);
  EXPECT_LT(glm::length(velocity - glm::dot(velocity, aim) * aim), 0.3);
  EXPECT_EQ(InPlay("Arrow").size(), 1u);
}

TEST_F(StickyFpsScenario, AnArrowInTheWallStopsTurningAndStaysWithOneJoint) {
  GameObject& arrow = Shoot("Arrow");
  const auto& flight = *arrow.GetComponent<Quibbledorn::Arrow>();
  for (int i = 0; i < 60 && flight.InAir(); ++i)
    Frames();
  ASSERT_FALSE(flight.InAir());
  Frames(2);
  const Quib& quib = *arrow.GetComponent<Quib>();
  ASSERT_EQ(quib.ConnectedObjectDataLists().size(), 1u);
  EXPECT_EQ(quib.ConnectedObjectDataLists().front()._gameObject()->Name(), "Target Wall");
  EXPECT_EQ(arrow.GetComponents<FixedJoint>().size(), 1u);
  const Vec3f stuckAt = arrow.GetTransform().Position();
  const Vec3f nose = arrow.GetTransform().Forward();
  Frames(20);
  EXPECT_LT(glm::distance(arrow.GetTransform().Position(), stuckAt), 0.01f);
  EXPECT_GT(glm::dot(arrow.GetTransform().Forward(), nose), 0.9999f);
}

TEST_F(StickyFpsScenario, KeyFourShowsOnlyTheHandsAndTintsTheirIcon) {
  Tap(KeyId::Alpha4);
  for (const char* tool : {"Bow", "Axe", "Spear"})
    EXPECT_FALSE(Find(std::string("Player/MainCamera/") + tool).ActiveSelf()) << tool;
  EXPECT_TRUE(Find("Player/MainCamera/Hands").ActiveSelf());
  const auto& icon4 = Get<Quibbledorn::UI_WeaponIcon>("HUD/Weapon Icons/Icon 4");
  const auto& icon1 = Get<Quibbledorn::UI_WeaponIcon>("HUD/Weapon Icons/Icon 1");
  EXPECT_EQ(Get<Image>("HUD/Weapon Icons/Icon 4").Color(), icon4.SelectColor());
  EXPECT_EQ(Get<Text>("HUD/Weapon Icons/Icon 4/Caption").Color(), icon4.SelectColor());
  EXPECT_EQ(Get<Image>("HUD/Weapon Icons/Icon 1").Color(), icon1.DefaultColor());
  EXPECT_NE(icon4.SelectColor(), icon4.DefaultColor());
}

// The box is put just in front of the hands; the hint shows it can be grabbed; "Fire1" held
// joins it to the hands, a turn of the mouse carries it round, and the release drops it.
TEST_F(StickyFpsScenario, HeldFireGrabsATouchedBoxThatFollowsATurnUntilReleased) {
  const auto put = CrateBeforeTheHands();
  GameObject& hands = Find("Player/MainCamera/Hands");
  GameObject& crate = Find("Grab Things/Grab Crate");
  Frames(2);
  EXPECT_TRUE(Find("HUD/Grab Hint").ActiveSelf());
  input.PressKey(KeyId::Mouse0);
  put();
  Frames(3);
  const Quib& quib = Get<Quib>("Player/MainCamera/Hands");
  ASSERT_EQ(quib.ConnectedObjectDataLists().size(), 1u);
  EXPECT_EQ(quib.ConnectedObjectDataLists().front()._gameObject()->Name(), "Grab Crate");
  EXPECT_FALSE(Find("HUD/Grab Hint").ActiveSelf());  // holding: no hint
  const Vec3f held = hands.GetTransform().InverseTransformPoint(crate.GetTransform().Position());
  const Vec3f before = crate.GetTransform().Position();
  for (int i = 0; i < 15; ++i) {
    input.MoveMouseBy(Vec2f(20, 0));  // 3 degrees a frame to the right
    Frames();
  }
  Frames(5);  // the joint pulls the box in behind the moving hands
  const Vec3f after = crate.GetTransform().Position();
  EXPECT_GT(glm::distance(after, before), 0.4f);
  EXPECT_LT(glm::distance(hands.GetTransform().InverseTransformPoint(after), held), 0.05f);
  input.ReleaseKey(KeyId::Mouse0);
  Frames();  // the hand switches its sticky component off
  Frames();  // whose next physics step lets go
  EXPECT_TRUE(quib.ConnectedObjectDataLists().empty());
  EXPECT_TRUE(hands.GetComponents<FixedJoint>().empty());
  Frames(20);
  EXPECT_LT(crate.GetTransform().Position().y, after.y - 0.1f);  // it falls
}

// A yank too hard breaks the hands' joint, whose break list blocks the grab until "Fire1" is let
// go and pressed again.
TEST_F(StickyFpsScenario, AJointBrokenByAYankBlocksTheGrabUntilTheButtonIsLetGo) {
  const auto put = CrateBeforeTheHands();
  input.PressKey(KeyId::Mouse0);
  Frames();
  put();
  Frames(3);
  const Quib& quib = Get<Quib>("Player/MainCamera/Hands");
  ASSERT_EQ(quib.ConnectedObjectDataLists().size(), 1u);
  input.MoveMouseBy(Vec2f(1200, 0));  // half a turn in one frame
  Frames(2);
  EXPECT_TRUE(quib.ConnectedObjectDataLists().empty());
  EXPECT_TRUE(Get<Quibbledorn::Hand>("Player/MainCamera/Hands").Broke());
  put();
  Frames(3);
  EXPECT_FALSE(quib.Enable());  // still held, but blocked
  EXPECT_TRUE(quib.ConnectedObjectDataLists().empty());
  input.ReleaseKey(KeyId::Mouse0);
  Frames();
  input.PressKey(KeyId::Mouse0);
  put();
  Frames(3);
  EXPECT_EQ(quib.ConnectedObjectDataLists().size(), 1u);
}

}  // namespace
}  // namespace orbitkit::testing
