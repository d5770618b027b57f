// "gravity_gun" played: the gravity gun pushes and pulls along the aim, keys pick the mode, a
// launcher throws a bullet from its pool, T shows every field's lines, Escape opens the menu and
// R starts over.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "demo/demo_scene.hpp"
#include "demo/gravity/gun.hpp"
#include "demo/gravity/scene_settings.hpp"
#include "demo/gravity/spawn.hpp"
#include "gravity/vrell.hpp"
#include "gravity/vrell_size_by_raycast.hpp"
#include "platform/anim/animator.hpp"
#include "platform/character/first_person_controller.hpp"
#include "platform/physics3d/physics.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/graphics.hpp"
#include "platform/ui/selectable.hpp"

namespace orbitkit::testing {
namespace {

using Vrellmoor::Gun;
using Vrellmoor::Vrell;

// The tests drive the gun through posted keys and mouse buttons and read the outcome from its
// field, the crate, the bullet pool and the interface texts. SetUp loads the scene and runs one
// frame, and one test calls it again to start afresh. The helpers look their objects up by path at
// each call, so they still find the right ones after a reload. A button stays down until it is
// released, so each test decides how many frames a shot lasts.
class GunScenario : public DemoScene {
 protected:
  void SetUp() override {
    Load("gravity_gun");
    Frames();
  }
  Gun& TheGun() { return Get<Gun>("Player/MainCamera/Gun"); }
  Vrell& Field() { return Get<Vrell>("Player/MainCamera/Gun/GunField"); }
  Vec3f CratePosition() { return Find("Bodies/Crate A").GetTransform().Position(); }
};

// One button held for 25 frames at the 1 kg crate 6 m ahead: "Fire1" pushes it at least a metre
// on, "Fire2" pulls it nearer, neither leaves it (and the field's power at 0).
TEST_F(GunScenario, HoldingAButtonPushesOrPullsTheCrateAhead) {
  struct Case {
    KeyId button;  // None: no button
    // The field's power expected while the button is held; positive pushes and negative pulls.
    float power;
    // Signed bounds: the pull must end between 10 and 0.3 units nearer, so both of its limits are
    // negative.
    float minMove, maxMove;  // along z
  };
  const Case cases[] = {{KeyId::Mouse0, 30, 1.0f, 10},
                        {KeyId::Mouse1, -30, -10, -0.3f},
                        {KeyId::None, 0, -0.01f, 0.01f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.button));
    // Reloading gives each row a crate at its starting place, unmoved by the row before.
    SetUp();
    const float start = CratePosition().z;
    if (c.button != KeyId::None) input.PressKey(c.button);
    Frames(25);
    // Read while the button is still down, since the power depends on it.
    EXPECT_FLOAT_EQ(Field().ForcePower(), c.power);
    EXPECT_EQ(Get<Animator>("Player/MainCamera/Gun").GetBool("isShooting"), c.power != 0);
    const float moved = CratePosition().z - start;
    EXPECT_GE(moved, c.minMove);
    EXPECT_LE(moved, c.maxMove);
    // The input service belongs to the engine and outlives the reload, so a button left down would
    // carry over into the next row.
    if (c.button != KeyId::None) input.ReleaseKey(c.button);
    Frames();
  }
}

// The field reaches one unit past the first thing its ray meets, and the laser sits on it.
TEST_F(GunScenario, TheFieldReachesJustPastWhatItAimsAtAndTheLaserMarksIt) {
  Frames(2);
  const Transform& muzzle = Find("Player/MainCamera/Gun/GunField").GetTransform();
  RayHit3D hit;
  // The test casts its own ray from the muzzle, 30 units long and against every layer but 8, to
  // compare with what the field found.
  ASSERT_TRUE(Physics::Raycast(muzzle.Position(), muzzle.Forward(), hit, 30, ~(1 << 8)));
  EXPECT_EQ(hit.collider->GetGameObject().Name(), "Crate A");
  // A crate met at 5.5 units, for example, gives a size of 6.5.
  EXPECT_NEAR(Field().Size(), hit.distance + 1, 1e-3);
  const auto& companion = Get<Vrellmoor::Vrell_SizeByRaycast>("Player/MainCamera/Gun/GunField");
  EXPECT_NEAR(glm::distance(companion.HitPoint(), hit.point), 0, 1e-3);
  // The laser must exist before its position is read.
  ASSERT_TRUE(TheGun().GunLazer());
  EXPECT_NEAR(glm::distance(TheGun().GunLazer()->GetTransform().Position(), hit.point), 0, 1e-3);
}

TEST_F(GunScenario, KeyTwoPicksTheLauncherAndAClickThrowsOnePushBullet) {
  Tap(KeyId::Alpha2);
  EXPECT_EQ(TheGun()._gunType(), Gun::GunType::LauncherForce);
  const RgbaColor cyan{0, 1, 1, 1}, white{1, 1, 1, 1};
  for (int icon = 1; icon <= 4; ++icon) {
    const std::string path = "HUD/Gun Icons/Icon " + std::to_string(icon);
    EXPECT_EQ(Get<Image>(path).Color(), icon == 2 ? cyan : white) << icon;
    EXPECT_EQ(Get<Text>(path + "/Caption").Color(), icon == 2 ? cyan : white) << icon;
  }
  input.PressKey(KeyId::Mouse0);
  Frames();
  // The button was down for a single frame, which must throw one bullet and no more.
  input.ReleaseKey(KeyId::Mouse0);
  const GameObject& pool = Find("Spawn-Pool: Push Bullet");
  int active = 0;
  const GameObject* bullet = nullptr;
  for (std::size_t i = 0; i < pool.GetTransform().ChildCount(); ++i) {
    const GameObject& copy = pool.GetTransform().GetChild(i).GetGameObject();
    // The pool's children include inactive copies, so only active ones count. The comma keeps both
    // the count and the pointer under the condition.
    if (copy.ActiveSelf()) ++active, bullet = &copy;
  }
  // Stops the test here when no copy is active, as the pointer would then be null.
  ASSERT_EQ(active, 1);
  EXPECT_FLOAT_EQ(bullet->GetComponent<Vrell>()->ForcePower(), 30);
  // Taken before the next frames, so the flight is measured from where the spawner stood at the
  // throw.
  const Vec3f spawner = Find("Player/MainCamera/Gun/GunField/Spawn Push").GetTransform().Position();
  Frames(10);
  EXPECT_GE(glm::distance(bullet->GetTransform().Position(), spawner), 1.0f);
}

TEST_F(GunScenario, TShowsTheLinesOfEveryFieldAndTellsIt) {
  Tap(KeyId::T);
  Frames();
  int fields = 0;
  for (const Ref<Vrell>& field : ActiveScene().FindObjectsOfType<Vrell>()) {
    ++fields;
    int lines = 0;
    const Transform& t = field->GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
      if (t.GetChild(i).GetGameObject().Name() == Vrell::VrelmoorLineName) ++lines;
    // Exactly one line child per field: none would mean it is not drawn, two that it was made
    // twice.
    EXPECT_EQ(lines, 1) << field->GetGameObject().Name();
  }
  // Without this, a scene with no fields would pass the loop unnoticed.
  EXPECT_GE(fields, 1);
  EXPECT_EQ(Get<Text>("HUD/Lines/State").GetText(), "On");
  Tap(KeyId::T);
  EXPECT_EQ(Get<Text>("HUD/Lines/State").GetText(), "Off");
}

TEST_F(GunScenario, EscapeOpensTheMenuStopsTheGunAndFreesTheCursor) {
  EXPECT_EQ(input.LockState(), CursorLockMode::Locked);
  input.PressKey(KeyId::Mouse0);  // pushing while the menu opens
  Frames(3);
  Tap(KeyId::Escape);
  EXPECT_TRUE(Find("Menu/Panel").ActiveSelf());
  EXPECT_FALSE(TheGun().Enabled());
  EXPECT_FALSE(Get<FirstPersonController>("Player").Enabled());
  EXPECT_EQ(input.LockState(), CursorLockMode::None);
  EXPECT_TRUE(input.CursorVisible());
  // The mouse button is still down here, so the power drops because the gun is disabled and not
  // because of a release.
  EXPECT_FLOAT_EQ(Field().ForcePower(), 0);  // a switched-off gun pushes no more
  EXPECT_EQ(Get<Text>("HUD/Help").GetText(), "Press <b>ESC</b> to go back.");
  // ClickOn presses this same button, so it has to be up first to give a new press.
  input.ReleaseKey(KeyId::Mouse0);
  ClickOn("Menu/Panel/Resume");
  // The click's listeners run in the frame after the release, which this one provides.
  Frames();
  EXPECT_FALSE(Find("Menu/Panel").ActiveSelf());
  EXPECT_TRUE(TheGun().Enabled());
  EXPECT_EQ(input.LockState(), CursorLockMode::Locked);
  EXPECT_EQ(Get<Text>("HUD/Help").GetText(), "Press <b>ESC</b> for menu.");
}

TEST_F(GunScenario, RPutsTheBodiesBackWhereTheyStarted) {
  const Vec3f start = CratePosition();
  input.PressKey(KeyId::Mouse0);
  Frames(25);
  input.ReleaseKey(KeyId::Mouse0);
  // Makes sure the crate really moved, or the check after R would pass without any reset.
  ASSERT_GT(glm::distance(CratePosition(), start), 1.0f);
  Tap(KeyId::R);
  // The crate is looked up again here, so the check holds even if R replaced the object.
  EXPECT_NEAR(glm::distance(CratePosition(), start), 0, 0.01);
}

TEST_F(GunScenario, ThePowerSliderSetsTheGunsPowerAndShowsIt) {
  Tap(KeyId::Escape);
  // Sets the value directly instead of dragging the handle; the gun and the label must both
  // follow.
  Get<Slider>("Menu/Panel/Power").SetValue(45.0f);
  Frames();
  EXPECT_FLOAT_EQ(TheGun().VrellForcePower(), 45);
  // The label shows the value without decimals.
  EXPECT_EQ(Get<Text>("Menu/Panel/Power/Power Value").GetText(), "45");
}

}  // namespace
}  // namespace orbitkit::testing
